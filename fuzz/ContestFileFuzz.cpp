// Fuzz target of the contest file reader. The first byte picks the configuration, the
// second the selected participant; the rest is the file. A failed parse must change
// nothing; a successful one must give a table that the writer writes and the reader
// reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ContestFile.h"
#include "FuzzCheck.h"

using namespace qm7;

namespace {

TContestConfig ConfigNumber(int number) {
    TContestConfig c;
    auto set = [&c](int build, int bi, int bj, int cr, int ci, int cj, int fr, int fi, int fj) {
        c.BuildEnabled = build;
        c.BuildItems = bi;
        c.BuildJudges = bj;
        c.CompulsoryRounds = cr;
        c.CompulsoryItems = ci;
        c.CompulsoryJudges = cj;
        c.FreeRounds = fr;
        c.FreeItems = fi;
        c.FreeJudges = fj;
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
    FUZZ_CHECK(state.ParticipantCount >= 0 && state.ParticipantCount <= MaxParticipants);
    FUZZ_CHECK(state.CurrentNumber >= 0 && state.CurrentNumber <= state.ParticipantCount);

    std::string written;
    FUZZ_CHECK(FormatContestFile(state, " QM7 - fuzz", written));
    ContestState& reread = KeptState(2);
    Reset(reread, configNumber, 0);
    FUZZ_CHECK(ParseContestFile(reread, written));
    FUZZ_CHECK(reread.ParticipantCount == state.ParticipantCount);
    std::string rewritten;
    FUZZ_CHECK(FormatContestFile(reread, " QM7 - fuzz", rewritten));
    FUZZ_CHECK(rewritten == written);
    return 0;
}
