// Fuzz target of the configuration reader. Any bytes give a configuration whose counts
// lie in their ranges, whose texts hold no line end and whose default K entries beyond
// the item counts stay 0. The same bytes always give the same configuration, whatever
// the configuration held before. Written back by the program's writer and read again,
// the configuration comes back unchanged, whatever follows the last line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "FuzzCheck.h"

using namespace qm7;

namespace {

// A configuration with every field set, to parse into: nothing of it may survive.
TContestConfig Scribbled() {
    TContestConfig c;
    c.Description = "vorher";
    for (int32_t* value :
         {&c.Build.Rounds, &c.Build.Items, &c.Build.Judges, &c.Build.BonusPercent,
          &c.Build.ExtraEnabled, &c.Compulsory.Rounds, &c.Compulsory.Items, &c.Compulsory.Judges,
          &c.Compulsory.BonusPercent, &c.Compulsory.ExtraEnabled, &c.Free.Rounds, &c.Free.Items,
          &c.Free.Judges, &c.Free.BonusPercent, &c.Free.ExtraEnabled}) {
        *value = 7;
    }
    for (std::string* text : {&c.Build.Title, &c.Build.ShortName, &c.Compulsory.Title,
                              &c.Compulsory.ShortName, &c.Free.Title, &c.Free.ShortName}) {
        *text = "vorher";
    }
    for (PerItem<int32_t>* defaults : {&c.Build.DefaultK, &c.Compulsory.DefaultK, &c.Free.DefaultK})
        defaults->Fill(7);
    return c;
}

bool HasLineEnd(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Entries from index `from` on were never read and must still be 0.
bool ZeroFrom(const PerItem<int32_t>& defaults, int from) {
    for (int i = std::max(from, 1); i <= MaxItems; ++i) {
        if (defaults[i] != 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TContestConfig config;
    config = ParseContestConfig(bytes);

    const TContestConfig& c = config;
    FUZZ_CHECK(c.Build.Rounds >= 0 && c.Build.Rounds <= 1);
    for (int rounds : {c.Compulsory.Rounds, c.Free.Rounds}) {
        FUZZ_CHECK(rounds >= 0 && rounds <= MaxRounds);
    }
    for (int items : {c.Build.Items, c.Compulsory.Items, c.Free.Items}) {
        FUZZ_CHECK(items >= 1 && items <= MaxItems);
    }
    for (int judges : {c.Build.Judges, c.Compulsory.Judges, c.Free.Judges}) {
        FUZZ_CHECK(judges >= 1 && judges <= MaxJudges);
    }
    FUZZ_CHECK(!HasLineEnd(c.Description));
    for (const std::string* text : {&c.Build.Title, &c.Build.ShortName, &c.Compulsory.Title,
                                    &c.Compulsory.ShortName, &c.Free.Title, &c.Free.ShortName}) {
        FUZZ_CHECK(!HasLineEnd(*text));
    }
    FUZZ_CHECK(ZeroFrom(c.Build.DefaultK, c.Build.Items + 1));
    FUZZ_CHECK(ZeroFrom(c.Compulsory.DefaultK, c.Compulsory.Items + 1));
    // Without free rounds the free default line is not read at all.
    FUZZ_CHECK(ZeroFrom(c.Free.DefaultK, c.Free.Rounds > 0 ? c.Free.Items + 1 : 1));

    TContestConfig again = Scribbled();
    again = ParseContestConfig(bytes);
    FUZZ_CHECK(again == config);

    const std::string written = FormatContestConfig(config);
    TContestConfig reread;
    reread = ParseContestConfig(written);
    FUZZ_CHECK(reread == config);
    // Nothing after the default K lines is read: the input's bytes there change nothing.
    const std::string followed = written + bytes;
    reread = ParseContestConfig(followed);
    FUZZ_CHECK(reread == config);
    return 0;
}
