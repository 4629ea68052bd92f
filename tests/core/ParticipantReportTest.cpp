/*
 * Checks the result report of one participant in its two forms, the lines of the on-screen list
 * and the rows for printing, which share their figures but differ in headings, blank rows and the
 * placing line. The tests take a contest from MakeState and a participant from Huber, write
 * points, sums and places into them by hand, and compare the text of ParticipantReportLines and
 * PrintedReportRows. No scoring runs in between, so a total must be set before the report can show
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ParticipantReport.h"

using namespace qm7;

namespace {

using Lines = std::vector<std::string>;

// Sections held as asked, one item and one judge each; short names "Bau", "Pflicht"
// and "Kür" (Windows-1252); every catalogue's entry 1 is "Start".
ContestState MakeState(bool build, bool compulsory, bool free) {
    ContestState state;
    TContestConfig& c = state.Config;
    // A section with 0 rounds counts as not held. Compulsory and free get more rounds than the one
    // marked as flown below, so a report that went by the configured rounds would show too many.
    c.Build.Rounds = build ? 1 : 0;
    c.Compulsory.Rounds = compulsory ? 3 : 0;
    c.Free.Rounds = free ? 2 : 0;
    c.Build.ShortName = "Bau";
    c.Compulsory.ShortName = "Pflicht";
    c.Free.ShortName = "K\xFCr";
    for (const int32_t section : Sections) {
        // The last branch takes whatever is neither build nor compulsory, so this works only while
        // Sections holds just the three sections.
        TSectionConfig& s = section == SectionBuild        ? c.Build
                            : section == SectionCompulsory ? c.Compulsory
                                                           : c.Free;
        s.Items = 1;
        s.Judges = 1;
    }
    for (TKFactorCatalogue* k :
         {&state.BuildCatalogue, &state.CompulsoryCatalogue, &state.FreeCatalogue}) {
        k->Count = 1;
        // Catalogue entries count from 1, like the items and judges; a participant's KIndex picks
        // the entry whose name is shown for an item.
        k->Names[1] = "Start";
    }
    state.SheetInput.CompulsoryRoundsFlown = 1;
    state.SheetInput.FreeRoundsFlown = 1;
    return state;
}

TParticipant Huber() {
    TParticipant p;
    p.Name = "Huber";
    p.Club = "MFC";
    p.Model = "Bf 109";
    p.StartNumber = 7;
    return p;
}

// Both forms open with these four lines. That puts the blank line at index 4, the section heading
// at 5 and the first item at 6, which later tests use as fixed indices.
const Lines Identity = {"Name    : Huber", "Verein  : MFC", "Modell  : Bf 109", "Startnr.: 7"};

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One report situation: setUp prepares the contest and the participant, list is the text expected
// from ParticipantReportLines and printed that from PrintedReportRows.
struct ReportCase {
    const char* name;
    std::function<void(ContestState&, TParticipant&)> setUp;
    Lines list;
    Lines printed;
};

}  // namespace

// Whole reports in both forms, one case per kind of section.
TEST(ParticipantReport, BothFormsOfBuildCompulsoryAndFreeReports) {
    // Amounts are right-aligned with one decimal in ten characters. The extra points line holds
    // three such amounts and their sum, parted by single blanks.
    const std::string zero10 = "       0.0";
    const std::string extraZeros =
        "Zusatzpunkte :" + zero10 + " " + zero10 + " " + zero10 + " " + zero10;
    const ReportCase cases[] = {
        {"build only, with bonus and extra points, two items and two judges",
         [](ContestState& state, TParticipant& p) {
             // MakeState replaces the whole state, so it has to come before any other change to
             // it.
             state = MakeState(true, false, false);
             TSectionConfig& b = state.Config.Build;
             b.Items = 2, b.Judges = 2, b.BonusPercent = 10, b.ExtraEnabled = 1;
             state.BuildCatalogue.Names[2] =
                 "Tragfl\xE4"
                 "che";
             // Points are indexed by item, then judge. Judge 1 gives 8 and 9, which makes the sum
             // 17; judge 2 gives 7.5 and 6, which makes 13.5. Together they are the score of 30.5,
             // and with 3.1 bonus and 3 extra points the result is 36.6.
             p.Build.KIndex[1] = 1, p.Build.KIndex[2] = 2;
             p.Build.Points[1][1] = 8, p.Build.Points[1][2] = 7.5;
             p.Build.Points[2][1] = 9, p.Build.Points[2][2] = 6;
             p.Build.JudgeSums[1] = 17, p.Build.JudgeSums[2] = 13.5;
             p.Build.Score = 30.5, p.Build.Bonus = 3.1;
             p.Build.ExtraPoints[1] = 1, p.Build.ExtraPoints[2] = 2, p.Build.ExtraSum = 3;
             p.Build.Result = p.OverallTotal = 36.6;
             p.BuildPlace = 1, p.OverallPlace = 1;
         },
         Join({Identity,
               {" ", "Ergebnis Bau:", "Start                  8.0    7.5",
                "Tragfl\xE4"
                "che             9.0    6.0",
                "Summe Punktwerter:    17.0   13.5      30.5", "Bonus :       3.1",
                "Zusatzpunkte :       1.0        2.0        0.0        3.0",
                "Summe Bau:       36.6", " ", "Summe Geamtpunkte:      36.6",
                "Platzierungen: Bau: 1.Platz Flug: 0.Platz Gesamt: 1.Platz"}}),
         Join({Identity,
               {"", "Ergebnis Bau", "Start                  8.0    7.5",
                "Tragfl\xE4"
                "che             9.0    6.0",
                std::string(69, '_'), "Summe Punktwerter:    17.0   13.5      30.5",
                "Bonus :       3.1", "Zusatzpunkte :       1.0        2.0        0.0        3.0",
                "Summe Bau      36.6", "Summe Geamtpunkte:      36.6", "",
                "Platzierungen.. Bau: 1"}})},
        {"compulsory only, 2 of 3 rounds counted: round 3 is absent though it holds points",
         [](ContestState& state, TParticipant& p) {
             state = MakeState(false, true, false);
             state.Config.Compulsory.BonusPercent = 5;
             state.Config.Compulsory.ExtraEnabled = 1;
             state.SheetInput.CompulsoryRoundsFlown = 2;
             // Round 1 gets 5 points and the result 6, round 2 gets 6 and 7. Round 3 is filled as
             // well, with 7 and 8, so that it would show if the report went past the rounds flown.
             for (int r = 1; r <= 3; ++r) {
                 TJudgedUnit& u = p.Compulsory[r];
                 u.KIndex[1] = 1;
                 u.Points[1][1] = u.JudgeSums[1] = u.Score = 4 + r;
                 u.Bonus = 1;
                 u.Result = 5 + r;
             }
             // The total is 7 and not 6 + 7 = 13, which shows that the report prints the stored
             // total and does not add up the rounds.
             p.CompulsoryTotal = p.FlightTotal = p.OverallTotal = 7;
             p.FlightPlace = 2, p.OverallPlace = 2;
         },
         Join({Identity,
               {" ", "Ergebnis Pflicht:", "Durchgang 1", "Start                  5.0",
                "Summe Punktwerter:     5.0       5.0",
                "Bonus :            " + zero10.substr(0, 7) + "1.0", extraZeros,
                "Pflicht Durchgang: 1          6.0", "Durchgang 2", "Start                  6.0",
                "Summe Punktwerter:     6.0       6.0",
                "Bonus :            " + zero10.substr(0, 7) + "1.0", extraZeros,
                "Pflicht Durchgang: 2          7.0", "Summe Pflicht:       7.0", " ",
                "Summe Geamtpunkte:       7.0",
                "Platzierungen: Bau: 0.Platz Flug: 2.Platz Gesamt: 2.Platz"}}),
         Join({Identity,
               {"",
                "Ergebnis Pflicht:",
                "Durchgang: 1",
                "Start                  5.0",
                std::string(69, '_'),
                "Summe Punktwerter:     5.0       5.0",
                "",
                "Bonus :       1.0",
                extraZeros,
                "Pflicht Durchgang: 1          6.0",
                "Durchgang: 2",
                "Start                  6.0",
                std::string(69, '_'),
                "Summe Punktwerter:     6.0       6.0",
                "",
                "Bonus :       1.0",
                extraZeros,
                "Pflicht Durchgang: 2          7.0",
                "Summe Pflicht       7.0",
                "",
                "Summe Geamtpunkte:       7.0",
                "",
                "Platzierungen.. Pflicht: 2"}})},
        {"free with no round counted: heading, no round, total",
         [](ContestState& state, TParticipant& p) {
             state = MakeState(false, false, true);
             state.SheetInput.FreeRoundsFlown = 0;
             // These points lie in a round that is not counted, so neither form may show them.
             p.Free[1].Points[1][1] = 9;
             p.FlightPlace = 1, p.OverallPlace = 1;
         },
         Join({Identity,
               {" ", "Ergebnis K\xFCr:", "Summe K\xFCr:       0.0", " ",
                "Summe Geamtpunkte:       0.0",
                "Platzierungen: Bau: 0.Platz Flug: 1.Platz Gesamt: 1.Platz"}}),
         Join({Identity,
               {"", "Ergebnis K\xFCr:", "Summe K\xFCr       0.0", "",
                "Summe Geamtpunkte:       0.0", "", "Platzierungen.. K\xFCr: 1"}})},
    };
    for (const ReportCase& c : cases) {
        // Each case starts from a new state and participant, so no points or places carry over
        // from the case before.
        ContestState state;
        TParticipant p = Huber();
        c.setUp(state, p);
        EXPECT_EQ(ParticipantReportLines(state, p), c.list) << c.name;
        EXPECT_EQ(PrintedReportRows(state, p), c.printed) << c.name;
    }
}

TEST(ParticipantReport, CaptionNamesTheParticipant) {
    EXPECT_EQ(ParticipantReportCaption(Huber()), "Ergebnis von Huber...");
}

// Five judges, the highest and the lowest dropped (their sums held negated): every sum
// is shown as an amount. A 25-character item text stays whole and moves its judges'
// columns six characters to the right.
TEST(ParticipantReport, JudgeColumnsOfLongItemTextsAndDroppedJudges) {
    ContestState state = MakeState(true, false, false);
    state.Config.Build.Items = 2;
    state.Config.Build.Judges = 5;
    state.BuildCatalogue.Names[2] = "Rolle mit Halbkreis links";
    TParticipant p = Huber();
    p.Build.KIndex[1] = 1;
    p.Build.KIndex[2] = 2;
    // The negated 9 and 5.5 are the dropped judges. The other three add up to the score set below:
    // 8 + 7.5 + 6 = 21.5.
    const double sums[] = {-9, 8, 7.5, 6, -5.5};
    for (int j = 1; j <= 5; ++j) {
        // Each judge's points equal the judge's number, so a swapped or missing column shows at
        // once.
        p.Build.Points[1][j] = p.Build.Points[2][j] = j;
        p.Build.JudgeSums[j] = sums[j - 1];
    }
    p.Build.Score = 21.5;
    const std::string judges = "    1.0    2.0    3.0    4.0    5.0";
    const std::string judgeSums =
        "Summe Punktwerter:     9.0    8.0    7.5    6.0    5.5      21.5";
    for (const Lines& report : {ParticipantReportLines(state, p), PrintedReportRows(state, p)}) {
        ASSERT_GE(report.size(), 9u);
        // An item text is padded to 19 characters and each judge takes seven more. The other text
        // has 25 characters, hence the shift of 25 - 19 = 6.
        EXPECT_EQ(report[6], "Start              " + judges);
        EXPECT_EQ(report[7], "Rolle mit Halbkreis links" + judges);
        EXPECT_EQ(report[7].size(), report[6].size() + 6);
        // In the list the judge sums follow the two items directly, at index 8. The printed form
        // has a row of underscores there, which moves the sums to index 9.
        EXPECT_EQ(report[report[8][0] == '_' ? 9 : 8], judgeSums);
    }
}

// The printed placing line names only the sections held (without build judging the
// flight part keeps its leading blank after "Platzierungen.. "); the list's line is
// always whole, and the flight total line is there only with both flight sections.
TEST(ParticipantReport, PlacingLinesOfEveryCombinationOfSections) {
    struct Case {
        bool build, compulsory, free;
        const char* printed;
    };
    // The overall place is printed only when build judging is held together with a flight section;
    // otherwise one place says it all.
    const Case cases[] = {
        {true, false, false, "Platzierungen.. Bau: 3"},
        {false, true, false, "Platzierungen.. Pflicht: 2"},
        {false, false, true, "Platzierungen.. K\xFCr: 2"},
        {true, true, false, "Platzierungen.. Bau: 3Pflicht: 2 Gesamt: 1"},
        {true, false, true, "Platzierungen.. Bau: 3K\xFCr: 2 Gesamt: 1"},
        {false, true, true, "Platzierungen..  Flug (Pflicht, K\xFCr): 2"},
        {true, true, true, "Platzierungen.. Bau: 3 Flug (Pflicht, K\xFCr): 2 Gesamt: 1"},
        {false, false, false, "Platzierungen.. "},
    };
    for (const Case& c : cases) {
        const ContestState state = MakeState(c.build, c.compulsory, c.free);
        TParticipant p = Huber();
        // Three different places, so that each figure in the line can be traced to its field.
        p.BuildPlace = 3, p.FlightPlace = 2, p.OverallPlace = 1;
        p.FlightTotal = 12.5;
        const Lines rows = PrintedReportRows(state, p);
        EXPECT_EQ(rows.back(), c.printed);
        const Lines list = ParticipantReportLines(state, p);
        EXPECT_EQ(list.back(), "Platzierungen: Bau: 3.Platz Flug: 2.Platz Gesamt: 1.Platz");
        const std::string flight = "Summe Pflicht und K\xFCr :      12.5";
        // The flight total, when present, stands just before the overall total and the placing
        // line, so it is third from the end; otherwise a blank line is there. Comparing the two
        // truth values checks both its presence and its absence.
        EXPECT_EQ(list[list.size() - 3] == flight, c.compulsory && c.free) << c.printed;
    }
}

// An item whose K index lies outside the catalogue has no text; nothing is read outside.
TEST(ParticipantReport, ItemOutsideTheCatalogueHasNoText) {
    ContestState state = MakeState(true, false, false);
    TParticipant p = Huber();
    p.Build.KIndex[1] = 41;
    // The text column stays as 19 blanks, so the judge's points keep their place even without a
    // name.
    EXPECT_EQ(ParticipantReportLines(state, p)[6], std::string(19, ' ') + "    0.0");
}
