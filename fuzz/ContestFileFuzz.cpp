// Fuzz target of the contest file reader. The first byte picks the configuration, the
// second the selected participant and the end a written text is cut from; the rest is
// the file. A failed parse must change nothing. A successful one must give a table that
// the writer writes and the reader reads back with the same count. The reader rounds
// values to the file's decimals as the writer writes them, so a written text read as
// Windows-1252 gives the same table and is written again byte for byte; one that reads
// as UTF-8 (names whose bytes happen to form UTF-8) holds fewer bytes beyond ASCII at
// each rewrite until it settles. Reading the settled text twice must give the same
// table, whatever follows the trailer. The text cut short must not load until its last
// value has begun.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ContestFile.h"
#include "FuzzCheck.h"

using namespace qm7;

namespace {

TContestConfig ConfigNumber(int number) {
    TContestConfig c;
    auto set = [&c](int build, int bi, int bj, int cr, int ci, int cj, int fr, int fi, int fj) {
        c.Build.Rounds = build;
        c.Build.Items = bi;
        c.Build.Judges = bj;
        c.Compulsory.Rounds = cr;
        c.Compulsory.Items = ci;
        c.Compulsory.Judges = cj;
        c.Free.Rounds = fr;
        c.Free.Items = fi;
        c.Free.Judges = fj;
    };
    // Small without free rounds, full size, smallest, free rounds only.
    switch (number % 4) {
        case 0:
            set(1, 2, 3, 1, 2, 3, 0, 1, 1);
            break;
        case 1:
            set(1, 15, 5, 3, 15, 5, 3, 15, 5);
            break;
        case 2:
            set(0, 1, 1, 0, 1, 1, 0, 1, 1);
            break;
        default:
            set(1, 3, 5, 0, 1, 1, 2, 2, 4);
            break;
    }
    return c;
}

// Puts a state into the same known condition before every input. The states are kept
// between inputs, so that no run pays for fresh pages of a large allocation.
void Reset(ContestState& state, int configNumber, int currentNumber) {
    AllocateParticipants(state);
    state.Config = ConfigNumber(configNumber);
    state.ParticipantCount = 1;
    state.Participants[1].Name = "vorher";
    state.CurrentNumber = currentNumber;
    state.CurrentParticipant.Name = "Arbeitskopie";
    state.RefreshRequest = RefreshNothing;
}

ContestState& KeptState(int which) {
    static const std::unique_ptr<ContestState[]> states(new ContestState[3]);
    return states[which];
}

const std::string Trailer = " QM7 - fuzz";

// Reads a written text into a reset state; it must load with the count written. True
// when it was read as Windows-1252 (no notice of UTF-8).
bool ReadBack(ContestState& state, int configNumber, const std::string& text, int count) {
    Reset(state, configNumber, 0);
    const FileStatus status = ParseContestFile(state, text);
    FUZZ_CHECK(status);
    FUZZ_CHECK(state.ParticipantCount == count);
    return status.message.empty();
}

std::size_t BytesBeyondAscii(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
}

// Where the last two values of the last block end: the last value ends at the line end
// before the trailer line, the one before it at the blanks in front of the last value.
struct LastValueEnds {
    std::size_t beforeLast;
    std::size_t last;
};

LastValueEnds FindLastValueEnds(const std::string& text) {
    const std::size_t last = text.size() - Trailer.size() - 4;
    std::size_t beforeLast = last;
    while (text[beforeLast - 1] != ' ')
        --beforeLast;
    while (text[beforeLast - 1] == ' ')
        --beforeLast;
    return {beforeLast, last};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int configNumber = data[0];
    const int currentNumber = static_cast<int>(data[1] % 64) - 4;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    ContestState& state = KeptState(0);
    Reset(state, configNumber, currentNumber);
    const FileStatus status = ParseContestFile(state, bytes);
    if (!status) {
        FUZZ_CHECK(!status.message.empty());
        ContestState& untouched = KeptState(1);
        Reset(untouched, configNumber, currentNumber);
        FUZZ_CHECK(state.ParticipantCount == 1);
        FUZZ_CHECK(state.CurrentNumber == currentNumber);
        FUZZ_CHECK(state.RefreshRequest == RefreshNothing);
        // Slot 1 held a participant, slot 2 was empty; a partly taken over table shows there.
        for (int slot : {1, 2, MaxParticipants}) {
            FUZZ_CHECK(state.Participants[slot] == untouched.Participants[slot]);
        }
        FUZZ_CHECK(state.CurrentParticipant == untouched.CurrentParticipant);
        return 0;
    }
    const int count = state.ParticipantCount;
    FUZZ_CHECK(count >= 0 && count <= MaxParticipants);
    FUZZ_CHECK(state.CurrentNumber >= 0 && state.CurrentNumber <= count);
    // A selection within the new table stays; one beyond it moves to the last participant.
    if (currentNumber >= 0)
        FUZZ_CHECK(state.CurrentNumber == std::min(currentNumber, count));
    // The table read replaces the old one whole, and the working copy follows the selection.
    static const TParticipant empty{};
    for (int slot = count + 1; slot <= MaxParticipants; ++slot) {
        FUZZ_CHECK(state.Participants[slot] == empty);
    }
    if (state.CurrentNumber >= 1) {
        FUZZ_CHECK(state.CurrentParticipant == state.Participants[state.CurrentNumber]);
    } else {
        FUZZ_CHECK(state.CurrentParticipant.Name == "Arbeitskopie");
    }
    FUZZ_CHECK(state.RefreshRequest == (count > 0 ? RefreshTableReloaded : RefreshNothing));

    // Write, read back and write again until the text settles; each read must succeed
    // with the count that was written.
    ContestState& first = KeptState(1);
    ContestState& second = KeptState(2);
    std::string firstWritten;
    FUZZ_CHECK(FormatContestFile(state, Trailer, firstWritten));
    std::string text = firstWritten;
    for (int rewrites = 0;; ++rewrites) {
        FUZZ_CHECK(rewrites < 8);
        const bool windows1252 = ReadBack(first, configNumber, text, count);
        std::string again;
        FUZZ_CHECK(FormatContestFile(first, Trailer, again));
        if (windows1252) {
            FUZZ_CHECK(again == text);
            // What was loaded is what the file holds: the first read back is the table.
            if (rewrites == 0) {
                for (int slot = 1; slot <= count; ++slot)
                    FUZZ_CHECK(first.Participants[slot] == state.Participants[slot]);
            }
            break;
        }
        FUZZ_CHECK(BytesBeyondAscii(again) < BytesBeyondAscii(text));
        text = again;
    }

    // The settled text read again, into the state that still holds the table read back,
    // must give the same table: memory the reader leaves unset shows here. The input's
    // bytes follow the trailer; only what reads as whole participant blocks there (also
    // behind a trailer line or the count line of another file) refuses the file (they
    // would be lost at the next save), and the text alone then loads.
    ReadBack(second, configNumber, text, count);
    const FileStatus withTail = ParseContestFile(first, text + bytes);
    if (!withTail) {
        FUZZ_CHECK(withTail.message.rfind(" Die erste Zeile nennt ", 0) == 0);
        FUZZ_CHECK(ParseContestFile(first, text));
    }
    FUZZ_CHECK(first.ParticipantCount == second.ParticipantCount);
    for (int slot = 1; slot <= MaxParticipants; ++slot) {
        FUZZ_CHECK(first.Participants[slot] == second.Participants[slot]);
    }

    // A written file cut short: up to the end of the value before the last one it is
    // incomplete, and so is a last value cut after its minus sign; such a file must not
    // load and leaves the table as it was. Once the last value has begun it loads (a
    // number at the end of the file is 0).
    if (count > 0) {
        // The top bit of the second byte counts the cut from the end, where the last
        // values lie; the length of the input gives its distance.
        const std::size_t distance = bytes.size() % (text.size() - 1);
        const std::size_t cut = (data[1] & 0x80) != 0 ? text.size() - 1 - distance : 1 + distance;
        const LastValueEnds ends = FindLastValueEnds(text);
        const bool refused = cut <= ends.beforeLast || (cut <= ends.last && text[cut - 1] == '-');
        const FileStatus cutStatus = ParseContestFile(state, std::string_view(text).substr(0, cut));
        FUZZ_CHECK(static_cast<bool>(cutStatus) == !refused);
        if (refused) {
            std::string unchanged;
            FUZZ_CHECK(FormatContestFile(state, Trailer, unchanged));
            FUZZ_CHECK(unchanged == firstWritten);
        } else {
            FUZZ_CHECK(state.ParticipantCount == count);
        }
    }
    return 0;
}
