// Reading the contest file: the block layout under the configuration, texts and flags,
// the conditional totals, the selected participant, and bad input that changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "ScoreComputation.h"

using namespace qm7;
using namespace contest_test;

namespace {

// A table that a failed load must leave exactly as it is.
std::unique_ptr<ContestState> StateWithMarker(const TContestConfig& config) {
    auto state = NewState(config);
    FillTable(*state, 2);
    state->CurrentNumber = 2;
    state->CurrentParticipant = state->Participants[2];
    state->CurrentParticipant.Name = "Arbeitskopie";
    state->RefreshRequest = RefreshNothing;
    return state;
}

void ExpectUnchanged(const ContestState& before, const ContestState& after) {
    EXPECT_EQ(after.ParticipantCount, before.ParticipantCount);
    EXPECT_EQ(after.CurrentNumber, before.CurrentNumber);
    EXPECT_TRUE(after.Participants == before.Participants);
    EXPECT_TRUE(after.CurrentParticipant == before.CurrentParticipant);
    EXPECT_EQ(after.RefreshRequest, before.RefreshRequest);
    EXPECT_EQ(after.ContestFileOpen, before.ContestFileOpen);
}

// The bytes of a contest file with count participants made by MakeParticipant.
std::string WrittenFile(const TContestConfig& config, int count) {
    auto state = NewState(config);
    FillTable(*state, count);
    std::string bytes;
    EXPECT_TRUE(FormatContestFile(*state, " QM7 - 01.02.2025 10:00:00", bytes));
    return bytes;
}

}  // namespace

TEST(ContestFileReader, ReadsTheMusterFile) {
    auto state = NewState(MusterConfig());
    ASSERT_TRUE(ParseContestFile(*state, FixtureBytes("muster.dat")));

    EXPECT_EQ(state->ParticipantCount, 1);
    EXPECT_EQ(state->RefreshRequest, RefreshTableReloaded);
    const TParticipant& p = state->Participants[1];
    EXPECT_EQ(p.Name, "Muster");
    EXPECT_EQ(p.Club, "NN");
    EXPECT_EQ(p.StartNumber, 7);
    EXPECT_EQ(p.Model, "Modell A");
    EXPECT_EQ(p.Channel, 35);
    EXPECT_EQ(p.Noise, 80);
    EXPECT_EQ(p.Build.KIndex[1], 1);
    EXPECT_EQ(p.Build.KIndex[2], 3);
    EXPECT_EQ(p.Build.Points[1][1], 7.5);
    EXPECT_EQ(p.Build.Points[2][3], 6.0);
    EXPECT_EQ(p.Build.JudgeSums[2], 115.0);
    EXPECT_EQ(p.Build.Score, 322.5);
    EXPECT_FALSE(p.Build.BonusFlag);
    EXPECT_EQ(p.Build.ExtraPoints[1], 2.0);
    EXPECT_EQ(p.Build.ExtraSum, 2.0);
    EXPECT_EQ(p.Build.Result, 324.5);
    EXPECT_EQ(p.Compulsory[1].KIndex[2], 5);
    EXPECT_EQ(p.Compulsory[1].Points[2][2], 5.5);
    EXPECT_EQ(p.Compulsory[1].JudgeSums[1], 78.0);
    EXPECT_EQ(p.Compulsory[1].Score, 267.0);
    EXPECT_TRUE(p.Compulsory[1].BonusFlag);
    EXPECT_EQ(p.Compulsory[1].Bonus, 26.7);
    EXPECT_EQ(p.Compulsory[1].ExtraPoints[2], 0.5);
    EXPECT_EQ(p.Compulsory[1].Result, 295.2);
    EXPECT_EQ(p.CompulsoryTotal, 295.2);
    // Not in the file without free rounds: derived.
    EXPECT_EQ(p.FreeTotal, 0.0);
    EXPECT_EQ(p.FlightTotal, 295.2);
    EXPECT_EQ(p.OverallTotal, 619.7);
}

TEST(ContestFileReader, TotalsLineFollowsTheSectionsHeld) {
    struct Case {
        int compulsoryRounds, freeRounds;
        const char* totals;  // Build.Result, then the totals of the sections held, Overall
        double compulsory, free, flight, overall;
    };
    const Case cases[] = {
        {2, 0, "1.00 2.00 9.00", 2.0, 0.0, 2.0, 9.0},
        {0, 2, "1.00 3.00 9.00", 0.0, 3.0, 3.0, 9.0},
        {0, 0, "1.00 9.00", 0.0, 0.0, 0.0, 9.0},
        {1, 1, "1.00 2.00 3.00 4.00 9.00", 2.0, 3.0, 4.0, 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totals);
        const TContestConfig config = Shape(1, 1, 1, c.compulsoryRounds, 1, 1, c.freeRounds, 1, 1);
        std::string file =
            "1\r\nA\r\nB\r\n1\r\nC\r\n2\r\n3\r\n 1 1.0\r\n 1.0 1.0\r\nF 0 0 0 0 0 0\r\n";
        for (int s = 0; s < c.compulsoryRounds + c.freeRounds; ++s) {
            file += " 1 1.0\r\n 1.0 1.0\r\nF 0 0 0 0 0 0\r\n";
        }
        file += std::string(c.totals) + "\r\n";
        auto state = NewState(config);
        // Totals from an earlier contest must not survive.
        state->Participants[1].FreeTotal = 77;
        ASSERT_TRUE(ParseContestFile(*state, file));
        const TParticipant& p = state->Participants[1];
        EXPECT_EQ(p.Build.Result, 1.0);
        EXPECT_EQ(p.CompulsoryTotal, c.compulsory);
        EXPECT_EQ(p.FreeTotal, c.free);
        EXPECT_EQ(p.FlightTotal, c.flight);
        EXPECT_EQ(p.OverallTotal, c.overall);
    }
}

TEST(ContestFileReader, IdentityTextsAndFlags) {
    // One build item and judge, one free round; the texts are Windows-1252.
    const TContestConfig config = Shape(1, 1, 1, 0, 1, 1, 1, 1, 1);
    const std::string name25 =
        "Sch\xFC"
        "tzenverein M\xFC"
        "nchen 12";
    ASSERT_EQ(name25.size(), 25u);
    const std::string file = "1\r\n" + name25 +
                             "\r\n"
                             "  Verein  \r\n"
                             "12\r\n"
                             "\r\n"
                             "3\r\n"
                             "4\r\n"
                             " 1   5.0\r\n"
                             "    50.0    50.0\r\n"
                             "t    0.0   0.0   0.0   0.0     0.0    50.0\r\n"
                             " 2   5.0\r\n"
                             "    40.0    40.0\r\n"
                             "     0.0   0.0   0.0   0.0     0.0    40.0\r\n"
                             "     50.00     40.00     90.00\r\n";
    auto state = NewState(config);
    ASSERT_TRUE(ParseContestFile(*state, file));
    const TParticipant& p = state->Participants[1];
    EXPECT_EQ(p.Name, name25.substr(0, 20));
    EXPECT_EQ(p.Club, "  Verein  ");
    EXPECT_EQ(p.Model, "");
    EXPECT_EQ(p.StartNumber, 12);
    EXPECT_EQ(p.Channel, 3);
    EXPECT_EQ(p.Noise, 4);
    EXPECT_TRUE(p.Build.BonusFlag);     // "t"
    EXPECT_FALSE(p.Free[1].BonusFlag);  // a blank
    EXPECT_EQ(p.Free[1].KIndex[1], 2);
    EXPECT_EQ(p.FreeTotal, 40.0);
    EXPECT_EQ(p.FlightTotal, 40.0);
    EXPECT_EQ(p.OverallTotal, 90.0);
}

TEST(ContestFileReader, EmptyContests) {
    for (const std::string file : {"", "0\r\n", "0", "-3\r\njunk\r\n", "  \r\n"}) {
        SCOPED_TRACE("file: " + file);
        auto state = StateWithMarker(MusterConfig());
        ASSERT_TRUE(ParseContestFile(*state, file));
        EXPECT_EQ(state->ParticipantCount, 0);
        EXPECT_EQ(state->CurrentNumber, 0);
        EXPECT_EQ(state->RefreshRequest, RefreshNothing);
        EXPECT_EQ(state->Participants[1].Name, "");  // the old table is gone
    }
}

TEST(ContestFileReader, SelectedParticipantIsKeptInRange) {
    const TContestConfig config = MusterConfig();
    const std::string file = WrittenFile(config, 5);
    struct Case {
        int before, after;
    };
    for (const Case c : {Case{7, 5}, Case{5, 5}, Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.before);
        auto state = NewState(config);
        state->CurrentNumber = c.before;
        state->CurrentParticipant.Name = "Arbeitskopie";
        ASSERT_TRUE(ParseContestFile(*state, file));
        EXPECT_EQ(state->CurrentNumber, c.after);
        EXPECT_EQ(state->RefreshRequest, RefreshTableReloaded);
        if (c.after >= 1) {
            EXPECT_TRUE(state->CurrentParticipant == MakeParticipant(config, c.after));
        } else {
            EXPECT_EQ(state->CurrentParticipant.Name, "Arbeitskopie");
        }
    }
}

TEST(ContestFileReader, MalformedNumberAnywhereChangesNothing) {
    // Every number of a two-participant file in turn gets a stray character appended.
    const TContestConfig config = Shape(1, 2, 5, 1, 2, 2, 1, 1, 3);
    const std::string file = WrittenFile(config, 2);
    const std::size_t trailerStart = file.rfind(" QM7 - ");
    const std::size_t blockLines = 6 + 4 + 4 + 3 + 1;
    int corrupted = 0;
    std::size_t line = 0;
    for (std::size_t pos = 0; pos < trailerStart; ++pos) {
        if (pos > 0 && file[pos - 1] == '\n')
            ++line;
        const std::size_t inBlock = line == 0 ? 99 : (line - 1) % blockLines;
        const bool textLine = inBlock == 0 || inBlock == 1 || inBlock == 3;
        const bool tokenEnd = file[pos] != ' ' && (file[pos + 1] == ' ' || file[pos + 1] == '\r');
        const bool flag =
            pos > 0 && file[pos - 1] == '\n' && (file[pos] == 'T' || file[pos] == 'F');
        if (textLine || !tokenEnd || flag || file[pos] == '\r' || file[pos] == '\n')
            continue;
        std::string broken = file;
        broken.insert(pos + 1, ",");
        auto state = StateWithMarker(config);
        const auto before = StateWithMarker(config);
        const FileStatus status = ParseContestFile(*state, broken);
        EXPECT_FALSE(status) << "at byte " << pos;
        EXPECT_EQ(status.message, "Ungültige numerische Eingabe") << "at byte " << pos;
        ExpectUnchanged(*before, *state);
        ++corrupted;
    }
    // The count, then per participant 3 identity numbers; build 2 x 6 + 6 + 6;
    // compulsory 2 x 3 + 3 + 6; free 1 x 4 + 4 + 6; 5 totals.
    EXPECT_EQ(corrupted, 1 + 2 * (3 + 24 + 15 + 14 + 5));
}

TEST(ContestFileReader, EveryTruncationLoadsOrChangesNothing) {
    const TContestConfig config = MusterConfig();
    const std::string files[] = {FixtureBytes("muster.dat"), WrittenFile(config, 2)};
    for (const std::string& file : files) {
        // A file that ends before the value before the last one has been read is refused;
        // once the last value has begun, it loads (a number at the end of the file is 0).
        const std::size_t lastValueEnd = file.rfind("\r\n", file.rfind(" QM7 - "));
        const std::size_t secondLastValueEnd =
            file.find_last_not_of(' ', file.rfind(' ', lastValueEnd)) + 1;
        for (std::size_t length = 0; length < file.size(); ++length) {
            SCOPED_TRACE(length);
            auto state = StateWithMarker(config);
            const auto before = StateWithMarker(config);
            const FileStatus status = ParseContestFile(*state, file.substr(0, length));
            if (length >= 1 && length <= secondLastValueEnd) {
                EXPECT_FALSE(status);
                // A number cut after its minus sign is malformed rather than missing.
                EXPECT_TRUE(status.message ==
                                " Die Datei ist unvollständig und wurde nicht geladen!" ||
                            status.message == "Ungültige numerische Eingabe")
                    << status.message;
                ExpectUnchanged(*before, *state);
            } else if (length >= 1 && length <= lastValueEnd && file[length - 1] == '-') {
                EXPECT_EQ(status.message, "Ungültige numerische Eingabe");
                ExpectUnchanged(*before, *state);
            } else {
                EXPECT_TRUE(status) << status.message;
                EXPECT_EQ(state->ParticipantCount, length == 0 ? 0 : file[0] - '0');
            }
        }
    }
}

TEST(ContestFileReader, CountsAboveTheTableAreRefused) {
    const TContestConfig config = MusterConfig();
    std::string file = WrittenFile(config, 50);
    {
        auto state = NewState(config);
        ASSERT_TRUE(ParseContestFile(*state, file));
        EXPECT_EQ(state->ParticipantCount, 50);
        EXPECT_TRUE(state->Participants[50] == MakeParticipant(config, 50));
    }
    for (const char* count : {"51", "2147483647"}) {
        file.replace(0, file.find('\r'), count);
        auto state = StateWithMarker(config);
        const auto before = StateWithMarker(config);
        const FileStatus status = ParseContestFile(*state, file);
        EXPECT_EQ(status.message, " Die Datei enthält mehr als 50 Teilnehmer!");
        ExpectUnchanged(*before, *state);
    }
    auto state = StateWithMarker(config);
    EXPECT_EQ(ParseContestFile(*state, "99999999999\r\n").message, "Ungültige numerische Eingabe");
}

TEST(ContestFileReader, OutOfRangeConfigurationCountsNeverLeaveTheRecord) {
    // A configuration that was not clamped is read as if it had been held to the
    // record's ranges; no count leads outside an array.
    const TContestConfig inRange = Shape(1, 15, 0, 3, 0, 5, 0, 15, 5);
    const TContestConfig outOfRange = Shape(1, 99, -1, 7, 0, 6, -4, 16, 100);
    auto state = NewState(outOfRange);
    ASSERT_TRUE(ParseContestFile(*state, WrittenFile(inRange, 1)));
    EXPECT_TRUE(state->Participants[1] == MakeParticipant(inRange, 1));
}

TEST(ContestFileReader, BlocksBeyondTheCountAreRefused) {
    const std::string two = WrittenFile(MusterConfig(), 2);
    const std::string twoWithoutTrailer = two.substr(0, two.find(" QM7 - "));
    const std::size_t secondStart = two.find("Teilnehmer 2\r\n");
    const std::string secondBlock = twoWithoutTrailer.substr(secondStart);
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;  // empty: loads
    };
    const Case cases[] = {
        {"count 1, two blocks and the trailer", "1" + two.substr(1),
         " Die erste Zeile nennt 1 Teilnehmer, die Datei enthält aber 2. Die Datei wurde "
         "nicht geladen!"},
        {"count 1, two blocks, no trailer", "1" + twoWithoutTrailer.substr(1),
         " Die erste Zeile nennt 1 Teilnehmer, die Datei enthält aber 2. Die Datei wurde "
         "nicht geladen!"},
        {"count 0, two blocks", "0" + two.substr(1),
         " Die erste Zeile nennt 0 Teilnehmer, die Datei enthält aber 2. Die Datei wurde "
         "nicht geladen!"},
        {"count 2, two blocks", two, ""},
        {"count 2, notes after the trailer", two + "Notiz\r\nnoch eine\r\n12 Punkte\r\n", ""},
        {"count 2, a whole block after the trailer", two + secondBlock,
         " Die erste Zeile nennt 2 Teilnehmer, die Datei enthält aber 3. Die Datei wurde "
         "nicht geladen!"},
        {"count 2, another contest file joined on", two + two,
         " Die erste Zeile nennt 2 Teilnehmer, die Datei enthält aber 4. Die Datei wurde "
         "nicht geladen!"},
        {"count 2, the trailer and a count line", two + "2\r\n", ""},
        {"count 1, a second block cut off", "1" + two.substr(1, two.size() / 2 + 40), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = StateWithMarker(MusterConfig());
        const auto before = StateWithMarker(MusterConfig());
        const FileStatus status = ParseContestFile(*state, c.bytes);
        if (c.message.empty()) {
            EXPECT_TRUE(status) << status.message;
        } else {
            EXPECT_EQ(status.message, c.message);
            ExpectUnchanged(*before, *state);
        }
    }
}

// Participant 2 is a copy of the muster participant named "Zweiter" with one text of its
// block replaced.
TEST(ContestFileReader, ValuesBeyondTheSheetsBoundOrMakingATotalNonFiniteAreRefused) {
    const std::string lines = FixtureBytes("muster.dat");
    struct Case {
        const char* from;
        const char* to;
        bool catalogues;
        double kValue1;         // K value of catalogue entry 1 (the first item's entry)
        const char* refusedAs;  // the participant named, or nullptr: loads
    };
    const Case cases[] = {
        // Points and extra points as the sheet takes them typed: up to 1000000.
        {" 1   7.5", " 1 1000000", true, 10, nullptr},
        {" 1   7.5", " 1 -1000000", true, 10, nullptr},
        {" 1   7.5", " 1 1000000.1", true, 10, "2 (Zweiter)"},
        {" 1   7.5", " 1 -1e20", true, 10, "2 (Zweiter)"},
        {" 1   7.5", " 1 1e300", true, 10, "2 (Zweiter)"},
        {" 1   7.5", " 1 1e308", false, 10, "2 (Zweiter)"},  // also without catalogues
        {"F    0.0   2.0", "F    0.0 1000000", true, 10, nullptr},
        {"F    0.0   2.0", "F    0.0 2e6", true, 10, "2 (Zweiter)"},
        {"T   26.7   1.0", "T   26.7 -1e7", false, 10, "2 (Zweiter)"},
        // Sums and totals are not bound, only finite.
        {"   107.5", "     1e9", false, 10, nullptr},
        {" 1   7.5", " 1   7.5", true, 1e308, "1 (Muster)"},  // points times a huge K value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + (c.catalogues ? " with catalogues" : ""));
        const std::string block = lines.substr(3, lines.find("    324.50") + 32 - 3);
        std::string faulty = block;
        faulty.replace(faulty.find(c.from), std::string(c.from).size(), c.to);
        faulty.replace(0, 6, "Zweiter");
        const std::string bytes = "2\r\n" + block + faulty + " QM7 - 14.06.1998 10:30:00\r\n";

        auto state = StateWithMarker(MusterConfig());
        auto before = StateWithMarker(MusterConfig());
        for (ContestState* s : {state.get(), before.get()}) {
            if (!c.catalogues)
                continue;
            LoadMusterCatalogues(*s);
            s->BuildCatalogue.KValues[1] = c.kValue1;
        }
        const FileStatus status = ParseContestFile(*state, bytes);
        if (c.refusedAs != nullptr) {
            EXPECT_EQ(status.message, std::string(" Teilnehmer ") + c.refusedAs +
                                          ": ein Wert ist zu groß oder ungültig. Die Datei "
                                          "wurde nicht geladen!");
            ExpectUnchanged(*before, *state);
        } else {
            ASSERT_TRUE(status) << status.message;
            EXPECT_EQ(state->ParticipantCount, 2);
            EXPECT_EQ(state->Participants[2].Name, "Zweiter");
        }
    }
}

// Round results that are finite each may add up to a total that is not once more rounds
// count; the load is refused whatever rounds count at the moment, since choosing other
// counted rounds later would make every save fail.
TEST(ContestFileReader, TotalsMustBeFiniteUnderEveryChoiceOfCountedRounds) {
    // One item and judge everywhere; every flight round's result is 1e308 (points
    // 1000000 times K 1e302), the build judging's 0.
    const auto unit = [](const char* points) {
        return std::string(" 1 ") + points + "\r\n 0 0\r\nF 0 0 0 0 0 0\r\n";
    };
    struct Case {
        const char* what;
        int compulsoryRounds, freeRounds;
        int compulsoryFlown, freeFlown;  // counted now
        const char* flightPoints;
        bool refused;
    };
    const Case cases[] = {
        {"best two of three compulsory rounds", 3, 0, 1, 0, "1000000", true},
        {"compulsory and free", 1, 1, 1, 0, "1000000", true},
        {"each alone", 1, 0, 1, 0, "1000000", false},
        {"small points, all counted", 3, 2, 3, 2, "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = "1\r\nA\r\nB\r\n1\r\nC\r\n2\r\n3\r\n" + unit("1.0");
        for (int s = 0; s < c.compulsoryRounds + c.freeRounds; ++s)
            file += unit(c.flightPoints);
        // The totals: build, those of the sections held, overall.
        file += "0 ";
        if (c.compulsoryRounds > 0)
            file += "0 ";
        if (c.freeRounds > 0)
            file += "0 ";
        if (c.compulsoryRounds > 0 && c.freeRounds > 0)
            file += "0 ";
        file += "0\r\n";
        const TContestConfig config = Shape(1, 1, 1, c.compulsoryRounds, 1, 1, c.freeRounds, 1, 1);
        auto state = NewState(config);
        auto before = NewState(config);
        for (ContestState* s : {state.get(), before.get()}) {
            LoadMusterCatalogues(*s);
            s->BuildCatalogue.KValues[1] = 0;
            s->CompulsoryCatalogue.KValues[1] = 1e302;
            s->FreeCatalogue.KValues[1] = 1e302;
            s->SheetInput.CompulsoryRoundsFlown = c.compulsoryFlown;
            s->SheetInput.FreeRoundsFlown = c.freeFlown;
        }
        const FileStatus status = ParseContestFile(*state, file);
        if (c.refused) {
            EXPECT_EQ(status.message,
                      " Teilnehmer 1 (A): ein Wert ist zu groß oder ungültig. Die Datei wurde "
                      "nicht geladen!");
            ExpectUnchanged(*before, *state);
        } else {
            EXPECT_TRUE(status) << status.message;
        }
    }
}

// A file that holds more values on a line than the settings of qm7.ini give room for
// (fewer judges or items than the file was written with) is refused: a save would drop
// the values beyond.
TEST(ContestFileReader, LinesHoldingMoreValuesThanTheSettingsAreRefused) {
    const std::string muster = FixtureBytes("muster.dat");
    TContestConfig fewerBuildJudges = MusterConfig();
    fewerBuildJudges.Build.Judges = 2;
    TContestConfig fewerCompulsoryJudges = MusterConfig();
    fewerCompulsoryJudges.Compulsory.Judges = 2;
    std::string addedValue = muster;
    addedValue.replace(addedValue.find("   322.5\r\n"), 8, "   322.5   1.0");
    std::string addedToTotals = muster;
    addedToTotals.replace(addedToTotals.find("619.70"), 6, "619.70  0.00");
    struct Case {
        const char* what;
        TContestConfig config;
        std::string bytes;
        int line;
    };
    const Case cases[] = {
        {"build judges 3 -> 2", fewerBuildJudges, muster, 8},
        {"compulsory judges 3 -> 2", fewerCompulsoryJudges, muster, 12},
        {"a value added to the judge sums", MusterConfig(), addedValue, 10},
        {"a value added to the totals", MusterConfig(), addedToTotals, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = StateWithMarker(c.config);
        const auto before = StateWithMarker(c.config);
        const FileStatus status = ParseContestFile(*state, c.bytes);
        EXPECT_EQ(status.message, " Die Datei passt nicht zu den Einstellungen in qm7.ini: Zeile " +
                                      std::to_string(c.line) +
                                      " enthält mehr Werte, als diese vorsehen. Die Datei wurde "
                                      "nicht geladen!");
        ExpectUnchanged(*before, *state);
    }
    // Blanks and control characters after the last value are no values.
    std::string blanks = muster;
    blanks.replace(blanks.find("   322.5\r\n"), 8, "   322.5  \t ");
    auto state = NewState(MusterConfig());
    EXPECT_TRUE(ParseContestFile(*state, blanks));
}

// Points, extra points, sums and totals written with more decimals than the file keeps
// (by hand) are rounded at load as the writer writes them: the totals come from the
// values stored, and a save writes back what was loaded.
TEST(ContestFileReader, ValuesWithMoreDecimalsAreRoundedAsTheWriterWritesThem) {
    const std::string muster = FixtureBytes("muster.dat");
    struct Case {
        const char* point;  // the first build point of judge 1
        double value;
    };
    const Case cases[] = {
        {"7.25", 7.3}, {"0.25", 0.3},   {"-0.25", -0.3},           {"2.675", 2.7}, {"7.249", 7.2},
        {"7.5", 7.5},  {"725e-2", 7.3}, {"1000000.04", 1000000.0}, {"-0.04", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        std::string bytes = muster;
        bytes.replace(bytes.find(" 1   7.5"), 8, std::string(" 1 ") + c.point);
        auto state = NewState(MusterConfig());
        ASSERT_TRUE(ParseContestFile(*state, bytes));
        const double read = state->Participants[1].Build.Points[1][1];
        EXPECT_EQ(read, c.value);
        EXPECT_FALSE(std::signbit(read) && read == 0.0) << "no negative zero";
    }

    // An extra point and a total with a digit too many; with the catalogues the sums
    // follow the rounded values.
    std::string bytes = muster;
    bytes.replace(bytes.find(" 1   7.5"), 8, " 1  7.25");
    bytes.replace(bytes.find("F    0.0   2.0"), 14, "F    0.0  2.25");
    bytes.replace(bytes.find("    619.70"), 10, "  619.125");
    auto state = NewState(MusterConfig());
    ASSERT_TRUE(ParseContestFile(*state, bytes));
    EXPECT_EQ(state->Participants[1].Build.ExtraPoints[1], 2.3);
    EXPECT_EQ(state->Participants[1].OverallTotal, 619.13);
    std::string written;
    ASSERT_TRUE(FormatContestFile(*state, " QM7 - 01.02.2025 10:00:00", written));
    auto again = NewState(MusterConfig());
    ASSERT_TRUE(ParseContestFile(*again, written));
    EXPECT_TRUE(again->Participants[1] == state->Participants[1]);

    LoadMusterCatalogues(*state);
    RecomputeAllParticipants(*state);
    const TParticipant& p = state->Participants[1];
    EXPECT_EQ(p.Build.JudgeSums[1], 7.3 * 10 + 6.5 * 5);
    EXPECT_EQ(p.Build.ExtraSum, 2.3 + 0.0 + 0.0);
}

// A file written by an editor in UTF-8 is read as UTF-8 when it is valid UTF-8 and
// holds characters beyond ASCII, with one notice that a save writes it in
// Windows-1252; a character Windows-1252 lacks is named there and read as "?".
TEST(ContestFileReader, Utf8FilesAreReadAsUtf8WithOneNotice) {
    const std::string muster = FixtureBytes("muster.dat");
    const std::string notice =
        " Die Datei ist in UTF-8 geschrieben und wurde so gelesen; beim Speichern wird sie in "
        "Windows-1252 geschrieben.";
    struct Case {
        const char* what;
        std::string name, model;  // as in the file
        std::string nameRead, modelRead;
        std::string message;
    };
    const Case cases[] = {
        {"UTF-8", "Jürgen Weiß", "Bölkow Bo 209 Monsun", "J\xFCrgen Wei\xDF",
         "B\xF6lkow Bo 209 Monsun", notice},
        {"UTF-8 with characters Windows-1252 lacks", "Lech Wałęsa", "Škoda € ő", "Lech Wa??sa",
         "\x8Akoda \x80 ?",
         notice + " Windows-1252 kennt die Zeichen „ł“, „ę“, „ő“ nicht; sie werden als „?“ "
                  "gespeichert."},
        {"UTF-8 with one character Windows-1252 lacks", "Łukasz", "Modell A", "?ukasz", "Modell A",
         notice + " Windows-1252 kennt das Zeichen „Ł“ nicht; es wird als „?“ gespeichert."},
        {"UTF-8 after a byte order mark", "\xEF\xBB\xBFMüller", "Modell A", "M\xFCller", "Modell A",
         notice},
        {"Windows-1252", "J\xFCrgen Wei\xDF", "B\xF6lkow Bo 209 Monsun", "J\xFCrgen Wei\xDF",
         "B\xF6lkow Bo 209 Monsun", ""},
        {"ASCII", "Muster", "Modell A", "Muster", "Modell A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = muster;
        bytes.replace(bytes.find("Modell A"), 8, c.model);
        bytes.replace(bytes.find("Muster"), 6, c.name);
        if (c.name.rfind("\xEF\xBB\xBF", 0) == 0) {  // the mark opens the file
            bytes.erase(bytes.find(c.name), 3);
            bytes.insert(0, "\xEF\xBB\xBF");
        }
        auto state = NewState(MusterConfig());
        const FileStatus status = ParseContestFile(*state, bytes);
        ASSERT_TRUE(status) << status.message;
        EXPECT_EQ(status.message, c.message);
        EXPECT_EQ(state->Participants[1].Name, c.nameRead);
        EXPECT_EQ(state->Participants[1].Model, c.modelRead);
        EXPECT_EQ(state->Participants[1].Build.Points[1][1], 7.5);
    }
    // Not valid UTF-8 after all (a Windows-1252 "ü" among UTF-8 letters): read as it is.
    std::string mixed = muster;
    mixed.replace(mixed.find("Muster"), 6, "Bölkow M\xFCller");
    auto state = NewState(MusterConfig());
    const FileStatus status = ParseContestFile(*state, mixed);
    ASSERT_TRUE(status);
    EXPECT_EQ(status.message, "");
    EXPECT_EQ(state->Participants[1].Name, "B\xC3\xB6lkow M\xFCller");
}
