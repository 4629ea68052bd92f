/*
 * Builds small judged contests and one of full size, then checks what CheckPlacings reports when
 * each judge in turn is left out. A state is filled, the points are turned into totals and
 * placings, and CheckPlacings returns one row per participant in placing order, which
 * PlacingFirmnessList turns into text. LeaveJudgeOut is also tried directly on copies of a state,
 * where the scores have to be recomputed before they are read. The expected texts are Windows-1252
 * bytes, so umlauts and dashes appear as hex escapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FullSizeContest.h"
#include "PlacingFirmness.h"
#include "ScoreComputation.h"
#include "SmallPanel.h"
#include "TextColumns.h"

using namespace qm7;
using qm7::testing::AddJudged;
using qm7::testing::MakePanel;

// A is ahead of B only through the third judge; C and D are far apart from everybody.
TEST(PlacingFirmness, AJudgeWhoAloneDecidesAPlacingMakesItClose) {
    // Participants get their slots in the order they are added, so D is 1, B is 2, A is 3 and C is
    // 4. Adding them out of placing order makes a row that is sorted by slot instead of by place
    // show up.
    auto state = MakePanel(3, 1);
    AddJudged(*state, "D", {1, 1, 1});
    AddJudged(*state, "B", {8, 8, 6});
    AddJudged(*state, "A", {7, 7, 10});
    AddJudged(*state, "C", {3, 3, 3});
    const PlacingFirmness firmness = CheckPlacings(*state);
    EXPECT_EQ(firmness.judges, 3);
    struct Row {
        int32_t slot;
        int32_t place;
        std::vector<int32_t> without;
        bool firm;
        int32_t best, worst;
    };
    // With all judges A has 24 and B has 22. Without judge 1 or judge 2 it is 17 to 14 and A stays
    // ahead, but without judge 3 it is 14 to 16 and the two change places. C and D keep theirs,
    // with 6 and 2 left in each case.
    const Row expected[] = {
        {3, 1, {1, 1, 2}, false, 1, 2},
        {2, 2, {2, 2, 1}, false, 1, 2},
        {4, 3, {3, 3, 3}, true, 3, 3},
        {1, 4, {4, 4, 4}, true, 4, 4},
    };
    // Must stop the test on a mismatch, because the loop below indexes four rows.
    ASSERT_EQ(firmness.rows.size(), 4u);
    for (std::size_t r = 0; r < 4; ++r) {
        const PlacingCheck& row = firmness.rows[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(row.slot, expected[r].slot);
        EXPECT_EQ(row.place, expected[r].place);
        EXPECT_EQ(row.placesWithout, expected[r].without);
        EXPECT_EQ(row.Firm(), expected[r].firm);
        EXPECT_EQ(row.best, expected[r].best);
        EXPECT_EQ(row.worst, expected[r].worst);
    }
    // Totals 24, 22, 9, 3.
    EXPECT_FALSE(firmness.rows[0].gap);
    EXPECT_EQ(firmness.rows[0].lead, 2.0);
    // C is 22 - 9 = 13 points behind B and 9 - 3 = 6 ahead of D. The first row has no gap and the
    // last has no lead, as there is no neighbour on that side.
    EXPECT_EQ(firmness.rows[2].gap, 13.0);
    EXPECT_EQ(firmness.rows[2].lead, 6.0);
    EXPECT_FALSE(firmness.rows[3].lead);

    const RankingList list = PlacingFirmnessList(*state);
    // The literal is split after the escape because f and e are hex digits and would otherwise be
    // read as part of it. The dash before "2.)" further down is split for the same reason.
    EXPECT_EQ(list.caption,
              "Platzierungen pr\xFC"
              "fen");
    // Eleven lines are the title, two heading lines and two lines for each of the four
    // participants.
    const std::vector<std::string> head(list.lines.begin(), list.lines.begin() + 11);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "Platzierungen pr\xFC"
                        "fen",
                        "Platz Name                  Gesamt Vorspr. Abstand  Bewertung",
                        "      Verein                 1    2    3  Platz ohne PW",
                        "   1. A                       24.0     2.0       \x96  knapp (1.\x96"
                        "2.)",
                        "      MFC A                  1.   1.   2.",
                        "   2. B                       22.0    13.0     2.0  knapp (1.\x96"
                        "2.)",
                        "      MFC B                  2.   2.   1.",
                        "   3. C                        9.0     6.0    13.0  fest",
                        "      MFC C                  3.   3.   3.",
                        "   4. D                        3.0       \x96     6.0  fest",
                        "      MFC D                  4.   4.   4.",
                    }));
}

// Leaving out one of five leaves four, and of four nothing is dropped; a section with
// fewer judges than the position left out keeps its judges.
TEST(PlacingFirmness, LeavingOneOfFiveOutCountsTheOtherFour) {
    auto state = MakePanel(5, 1, true);
    state->Config.Free.Judges = 3;
    // The 100 from judge 5 makes it visible who is counted: with five judges it is dropped as the
    // highest, and with four it goes into the sum.
    TParticipant& p = AddJudged(*state, "A", {1, 2, 3, 4, 100});
    RecomputeAllParticipants(*state);
    EXPECT_EQ(p.Build.Result, 9.0);  // 2 + 3 + 4
    EXPECT_EQ(p.FreeTotal, 6.0);

    struct Case {
        int32_t judge;
        double build;  // the four remaining, nothing dropped
        double free;   // three judges: the same unless one of them is left out
    };
    // Leaving out judge 1 gives 2 + 3 + 4 + 100 = 109 for the build and 2 + 3 = 5 for the free
    // section. Judges 4 and 5 lie beyond the free section's three, so its 1 + 2 + 3 = 6 stays.
    for (const Case c : {Case{1, 109, 5}, Case{3, 107, 3}, Case{4, 106, 6}, Case{5, 10, 6}}) {
        SCOPED_TRACE(c.judge);
        // Each case works on a fresh copy, since leaving a judge out changes the judge counts in
        // the configuration.
        auto copy = std::make_unique<ContestState>(*state);
        LeaveJudgeOut(*copy, c.judge);
        EXPECT_EQ(copy->Config.Build.Judges, 4);
        EXPECT_EQ(copy->Config.Free.Judges, c.judge <= 3 ? 2 : 3);
        RecomputeAllParticipants(*copy);
        EXPECT_EQ(copy->Participants[1].Build.Result, c.build);
        EXPECT_EQ(copy->Participants[1].FreeTotal, c.free);
    }
}

// A wide lead is firm; checking leaves the table as it is.
TEST(PlacingFirmness, AWideLeadIsFirmAndTheStateIsLeftAlone) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    fullsize::SetConfiguration(state->Config);
    fullsize::SetCatalogues(*state);
    state->SheetInput.CompulsoryRoundsFlown = 3;
    state->SheetInput.FreeRoundsFlown = 3;
    fullsize::FillParticipants(*state);
    // The first participant gets full points from every judge.
    for (const int32_t section : Sections)
        for (int r = 1; r <= UnitsOf(section); ++r)
            for (int i = 1; i <= MaxItems; ++i)
                state->Participants[1].Unit(section, r).Points[i].Fill(10.0);
    RecomputeAllParticipants(*state);
    // Taken after the recomputation, so that a difference found later can come only from
    // CheckPlacings.
    const auto before = state->Participants;

    const PlacingFirmness firmness = CheckPlacings(*state);
    EXPECT_TRUE(state->Participants == before);
    ASSERT_EQ(firmness.rows.size(), 50u);
    EXPECT_EQ(firmness.judges, 5);
    EXPECT_EQ(firmness.rows[0].slot, 1);
    EXPECT_TRUE(firmness.rows[0].Firm());
    EXPECT_EQ(firmness.rows[0].placesWithout, (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(PlacingFirmnessList(*state).lines[3].ends_with("  fest"));
}

// The points to the neighbours are the differences of the totals as the list shows them:
// 20.26 and 10.14 are shown as 20.3 and 10.1, ten point two apart (not 10.12 -> 10.1).
TEST(PlacingFirmness, DifferencesAreTakenBetweenTheTotalsAsShown) {
    auto state = MakePanel(3, 1);
    AddJudged(*state, "B", {10.14, 0, 0});
    AddJudged(*state, "A", {20.26, 0, 0});
    const PlacingFirmness firmness = CheckPlacings(*state);
    ASSERT_EQ(firmness.rows.size(), 2u);
    // Compared as text because 20.3 - 10.1 need not equal the literal 10.2 exactly in binary.
    EXPECT_EQ(FormatFixed(*firmness.rows[0].lead, 1), "10.2");
    EXPECT_EQ(FormatFixed(*firmness.rows[1].gap, 1), "10.2");
    const RankingList list = PlacingFirmnessList(*state);
    EXPECT_EQ(list.lines[3].substr(0, 50), "   1. A                       20.3    10.2       \x96");
    EXPECT_EQ(list.lines[5].substr(0, 50), "   2. B                       10.1       \x96    10.2");
}
