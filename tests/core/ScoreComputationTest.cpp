/*
 * Follows points through the scoring. Points times K values give one sum per judge, the highest
 * and lowest of five are dropped, and the section's multiplier, bonus and extra points lead to a
 * unit's result. CombineRounds turns round results into a section total, and the totals decide the
 * placings. ComputeScores works on CurrentParticipant, ComputePlacings on the stored table, and
 * RecomputeAllParticipants covers every record and then places them. Most tests change one setting
 * of a plain state from MakeState, so each expected number can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScoreComputation.h"

using namespace qm7;

namespace {

// A state with every section held once, K value 1 for every catalogue entry 1..40.
std::unique_ptr<ContestState> MakeState(int judges, int items = 1) {
    // AllocateParticipants comes first, as later steps write into the participant table.
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    c.Build.Rounds = 1;
    c.Build.Items = items;
    c.Build.Judges = judges;
    // Three rounds are configured but one is marked as flown below, so a compulsory or free total
    // is the result of round 1 until a test changes that.
    c.Compulsory.Rounds = 3;
    c.Compulsory.Items = items;
    c.Compulsory.Judges = judges;
    c.Free.Rounds = 3;
    c.Free.Items = items;
    c.Free.Judges = judges;
    for (TKFactorCatalogue* k :
         {&state->BuildCatalogue, &state->CompulsoryCatalogue, &state->FreeCatalogue}) {
        // With K 1 the points count as they are, so a test with one item can write a judge's sum
        // straight into that item.
        k->KValues.Fill(1.0);
        k->Count = 40;
    }
    // Needed by RecomputeAllParticipants, which leaves the stored scores alone while this is
    // false.
    state->CataloguesLoaded = true;
    state->SheetInput.Section = SectionBuild;
    state->SheetInput.Round = 1;
    state->SheetInput.CompulsoryRoundsFlown = 1;
    state->SheetInput.FreeRoundsFlown = 1;
    TParticipant& p = state->CurrentParticipant;
    for (int i = 1; i <= MaxItems; ++i) {
        // Every item needs an index other than 0, because index 0 counts as K 0 and would wipe out
        // its points.
        p.Build.KIndex[i] = 1;
        for (int s = 1; s <= MaxRounds; ++s) {
            p.Compulsory[s].KIndex[i] = 1;
            p.Free[s].KIndex[i] = 1;
        }
    }
    return state;
}

// Writes one value per judge into item 1, starting with judge 1. These are the judge sums only
// while that item has K 1 and is the sole item with points.
void SetBuildJudgeSums(TParticipant& p, std::initializer_list<double> sums) {
    int j = 1;
    for (double s : sums)
        p.Build.Points[1][j++] = s;
}

}  // namespace

TEST(ScoreComputation, FiveJudgesDropHighestAndLowest) {
    auto state = MakeState(5);
    TParticipant& p = state->CurrentParticipant;
    SetBuildJudgeSums(p, {50, 60, 70, 80, 90});
    ComputeScores(*state);
    // 50 and 90 are dropped, and 60 + 70 + 80 = 210 remain.
    EXPECT_EQ(p.Build.Score, 210.0);
    EXPECT_EQ(p.Build.Result, 210.0);
    // A negative sign marks a dropped judge and the amount is kept. Code that reads JudgeSums has
    // to allow for the sign; the shown sums are kept apart without it.
    EXPECT_EQ(p.Build.JudgeSums[1], -50.0);
    EXPECT_EQ(p.Build.JudgeSums[2], 60.0);
    EXPECT_EQ(p.Build.JudgeSums[5], -90.0);
    EXPECT_EQ(p.ShownLowJudge, 1);
    EXPECT_EQ(p.ShownHighJudge, 5);
    EXPECT_EQ(p.ShownJudgeSums[1], 50.0);  // shown sums keep their sign
    EXPECT_EQ(p.ShownJudgeSums[5], 90.0);

    // Running again does not accumulate the negation.
    ComputeScores(*state);
    EXPECT_EQ(p.Build.JudgeSums[1], -50.0);
    EXPECT_EQ(p.Build.Score, 210.0);
}

TEST(ScoreComputation, DroppedJudgeTies) {
    struct Case {
        std::initializer_list<double> sums;
        int low, high;
        double score;
    };
    // The two tie rules run in opposite directions, so two different judges are dropped even when
    // all sums are equal. In the second row the first 50 and the last 90 go, leaving 90 + 50 + 70
    // = 210; in the third, judges 3 and 2 go, leaving 60 + 80 + 40 = 180.
    const Case cases[] = {
        {{70, 70, 70, 70, 70}, 1, 5, 210},  // all equal: judge 1 lowest, judge 5 highest
        {{90, 50, 90, 50, 70}, 2, 3, 210},  // highest tie goes to the later judge, lowest stays
        {{60, 90, 40, 80, 40}, 3, 2, 180},
    };
    for (const auto& c : cases) {
        auto state = MakeState(5);
        TParticipant& p = state->CurrentParticipant;
        SetBuildJudgeSums(p, c.sums);
        ComputeScores(*state);
        EXPECT_EQ(p.ShownLowJudge, c.low);
        EXPECT_EQ(p.ShownHighJudge, c.high);
        EXPECT_EQ(p.Build.Score, c.score);
        EXPECT_LT(p.Build.JudgeSums[c.low], 0.0);
        EXPECT_LT(p.Build.JudgeSums[c.high], 0.0);
    }
}

TEST(ScoreComputation, FourJudgesDropNothing) {
    auto state = MakeState(4);
    TParticipant& p = state->CurrentParticipant;
    // Preset to 0, which stands for no dropped judge, and still 0 after the computation.
    p.ShownLowJudge = 0;
    p.ShownHighJudge = 0;
    SetBuildJudgeSums(p, {50, 60, 70, 80});
    ComputeScores(*state);
    // All four count: 50 + 60 + 70 + 80 = 260. No sum may carry the negative mark either.
    EXPECT_EQ(p.Build.Score, 260.0);
    for (int j = 1; j <= 4; ++j)
        EXPECT_GT(p.Build.JudgeSums[j], 0.0);
    EXPECT_EQ(p.ShownLowJudge, 0);
    EXPECT_EQ(p.ShownHighJudge, 0);
}

TEST(ScoreComputation, WeightedSumUsesTheItemsCatalogueEntry) {
    auto state = MakeState(1, 3);
    state->BuildCatalogue.KValues[2] = 8.0;
    state->BuildCatalogue.KValues[5] = 6.0;
    state->BuildMultiplier = 1.5;
    TParticipant& p = state->CurrentParticipant;
    // KIndex refers to an entry of the catalogue, not to the item's own number: item 1 takes entry
    // 2 with K 8, and item 2 takes entry 5 with K 6.
    p.Build.KIndex[1] = 2;
    p.Build.KIndex[2] = 5;
    p.Build.KIndex[3] = 0;  // no entry: counts as K 0
    p.Build.Points[1][1] = 7.0;
    p.Build.Points[2][1] = -2.0;
    p.Build.Points[3][1] = 9.0;
    p.Build.Points[4][1] = 100.0;  // beyond the configured items
    ComputeScores(*state);
    // 7 x 8 = 56 and -2 x 6 = -12, so negative points reduce the sum. Item 3 adds 9 x 0, and item
    // 4 lies beyond the three configured items. The section's multiplier goes into the score and
    // not into the judge's sum.
    EXPECT_EQ(p.Build.JudgeSums[1], 56.0 - 12.0);
    EXPECT_EQ(p.Build.Score, 44.0 * 1.5);
}

TEST(ScoreComputation, BonusExtrasAndRoundMultiplier) {
    auto state = MakeState(1);
    state->Config.Build.BonusPercent = 10;
    state->Config.Compulsory.BonusPercent = 10;
    state->RoundMultiplier = 2.0;
    TParticipant& p = state->CurrentParticipant;
    p.Build.Points[1][1] = 100;
    p.Build.BonusFlag = true;
    p.Build.ExtraPoints[1] = 2;
    p.Build.ExtraPoints[2] = 3;
    p.Compulsory[1].Points[1][1] = 100;
    p.Compulsory[1].BonusFlag = true;
    p.Compulsory[1].ExtraPoints[3] = 5;
    ComputeScores(*state);
    EXPECT_EQ(p.Build.Bonus, 10.0);
    EXPECT_EQ(p.Build.ExtraSum, 5.0);
    EXPECT_EQ(p.Build.Result, 115.0);  // no round multiplier for the build judging
    EXPECT_EQ(p.Compulsory[1].Bonus, 10.0);
    // The round multiplier covers the whole of score, bonus and extra points: (100 + 10 + 5) x 2 =
    // 230. The bonus field itself stays at 10.
    EXPECT_EQ(p.Compulsory[1].Result, 230.0);
    EXPECT_EQ(p.ShownExtraSum, 5.0);

    // The bonus is a share of the score after the section's multiplier: 100 points with
    // multiplier 1.5 give 150, a 10 % bonus of 15 and 165 in all.
    state->BuildMultiplier = 1.5;
    state->CompulsoryMultiplier = 1.5;
    state->RoundMultiplier = 1.0;
    ComputeScores(*state);
    EXPECT_EQ(p.Build.Score, 150.0);
    EXPECT_EQ(p.Build.Bonus, 15.0);
    EXPECT_EQ(p.Build.Result, 150.0 + 15.0 + 5.0);
    EXPECT_EQ(p.Compulsory[1].Score, 150.0);
    EXPECT_EQ(p.Compulsory[1].Bonus, 15.0);
    EXPECT_EQ(p.Compulsory[1].Result, 150.0 + 15.0 + 5.0);
    state->BuildMultiplier = 1.0;

    p.Build.BonusFlag = false;
    // The percentage is large on purpose: without the flag it must have no effect, and 100 + 5 =
    // 105 remains.
    state->Config.Build.BonusPercent = 150;
    ComputeScores(*state);
    EXPECT_EQ(p.Build.Bonus, 0.0);
    EXPECT_EQ(p.Build.Result, 105.0);
}

TEST(ScoreComputation, CombineRounds) {
    struct Case {
        int flown;
        double r1, r2, r3, total;
    };
    // One round flown counts round 1, two count the better one, and three count the mean of the
    // best two: (95 + 90) / 2 = 92.5. The rows with three rounds put the lowest in each position.
    // A round beyond the number flown is ignored, like the 99, and a number outside 1 to 3 gives
    // 0.
    const Case cases[] = {
        {1, 80, 95, 90, 80}, {2, 70, 75, 0, 75},    {2, 75, 70, 99, 75},   {3, 80, 95, 90, 92.5},
        {3, 80, 80, 80, 80}, {3, 95, 90, 80, 92.5}, {3, 90, 80, 95, 92.5}, {3, 80, 90, 95, 92.5},
        {0, 80, 90, 95, 0},  {4, 80, 90, 95, 0},    {-1, 80, 90, 95, 0},
    };
    for (const auto& c : cases) {
        PerRound<double> r;
        r[1] = c.r1;
        r[2] = c.r2;
        r[3] = c.r3;
        EXPECT_EQ(CombineRounds(c.flown, r), c.total)
            << c.flown << ": " << c.r1 << " " << c.r2 << " " << c.r3;
    }
}

TEST(ScoreComputation, FreeRoundsFlownZeroStillComputesRounds) {
    auto state = MakeState(1);
    // The number of rounds flown governs the total alone. Each round's own result is still
    // computed, so points already entered for round 2 give 30 while the free total stays 0.
    state->SheetInput.FreeRoundsFlown = 0;
    TParticipant& p = state->CurrentParticipant;
    p.Compulsory[1].Points[1][1] = 40;
    p.Free[2].Points[1][1] = 30;
    ComputeScores(*state);
    EXPECT_EQ(p.Free[2].Result, 30.0);
    EXPECT_EQ(p.FreeTotal, 0.0);
    EXPECT_EQ(p.FlightTotal, p.CompulsoryTotal);
    EXPECT_EQ(p.FlightTotal, 40.0);
}

TEST(ScoreComputation, ShownUnitFollowsSheetSectionAndRound) {
    auto state = MakeState(5);
    // The Shown fields describe one unit, the one picked by section and round of the sheet, here
    // free round 2 and no longer the build judging.
    state->SheetInput.Section = SectionFree;
    state->SheetInput.Round = 2;
    TParticipant& p = state->CurrentParticipant;
    const double points[] = {9, 5, 7, 6, 8};
    for (int j = 1; j <= 5; ++j)
        p.Free[2].Points[1][j] = points[j - 1];
    p.Free[2].ExtraPoints[1] = 4;
    ComputeScores(*state);
    EXPECT_EQ(p.ShownJudgeSums[1], 9.0);
    // Judge 2 has the lowest sum, 5, and judge 1 the highest, 9, which leaves 7 + 6 + 8 = 21. The
    // 4 extra points are not part of the score.
    EXPECT_EQ(p.ShownLowJudge, 2);
    EXPECT_EQ(p.ShownHighJudge, 1);
    EXPECT_EQ(p.ShownExtraSum, 4.0);
    EXPECT_EQ(p.Free[2].JudgeSums[1], -9.0);
    EXPECT_EQ(p.Free[2].Score, 21.0);
}

TEST(ScoreComputation, DisabledSectionsGiveZeroTotalsAndKeepOtherFields) {
    auto state = MakeState(1);
    state->Config.Build.Rounds = 0;
    state->Config.Compulsory.Rounds = 0;
    TParticipant& p = state->CurrentParticipant;
    p.Build.Points[1][1] = 50;
    // Stale values are planted to tell clearing from skipping: the result and the total of a
    // section that is not held are set to 0, while the other fields stay as they were.
    p.Build.Score = 12.0;  // kept: the build judging is not computed
    p.Build.Result = 99.0;
    p.CompulsoryTotal = 99.0;
    p.Free[1].Points[1][1] = 20;
    ComputeScores(*state);
    EXPECT_EQ(p.Build.Result, 0.0);
    EXPECT_EQ(p.Build.Score, 12.0);
    EXPECT_EQ(p.CompulsoryTotal, 0.0);
    EXPECT_EQ(p.FreeTotal, 20.0);
    // Free round 1 is the sole contribution left, so its 20 points pass unchanged into the overall
    // total.
    EXPECT_EQ(p.OverallTotal, 20.0);
}

TEST(ScoreComputation, PlacingsShareEqualTotals) {
    auto state = MakeState(1);
    const double totals[] = {80, 90, 70, 80};
    state->ParticipantCount = 4;
    for (int k = 1; k <= 4; ++k) {
        state->Participants[k].OverallTotal = totals[k - 1];
        state->Participants[k].Build.Result = totals[k - 1];
        // Equal totals for all, so everyone shares placing 1 in the free ranking.
        state->Participants[k].FreeTotal = 1.0;
    }
    state->Config.Compulsory.Rounds = 0;
    state->Participants[1].CompulsoryPlace = 42;  // inactive ranking keeps its value
    ComputePlacings(*state);
    // A placing is one more than the number of higher totals: 80 has only 90 above it and is 2
    // twice, and 70 has three above it and is 4.
    const int expected[] = {2, 1, 4, 2};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(state->Participants[k].OverallPlace, expected[k - 1]);
        EXPECT_EQ(state->Participants[k].BuildPlace, expected[k - 1]);
        EXPECT_EQ(state->Participants[k].FreePlace, 1);
    }
    EXPECT_EQ(state->Participants[1].CompulsoryPlace, 42);
}

TEST(ScoreComputation, WorkingCopyTakesPlacingsFromTheTable) {
    auto state = MakeState(1);
    state->ParticipantCount = 2;
    state->Participants[1].OverallTotal = 50;
    state->Participants[2].OverallTotal = 60;
    state->CurrentNumber = 1;
    // The new total of 100 would beat the stored 60. The placing is still 2, because record 1 in
    // the table holds 50 until the working copy is saved there.
    state->CurrentParticipant.Build.Points[1][1] = 100;  // computed, not yet saved
    ComputeScores(*state);
    EXPECT_EQ(state->CurrentParticipant.OverallTotal, 100.0);
    EXPECT_EQ(state->CurrentParticipant.OverallPlace, 2);  // from the stored totals

    // Number 0 means that no table record belongs to the working copy, so there is no placing to
    // take over and the 7 stays.
    state->CurrentNumber = 0;
    state->CurrentParticipant.OverallPlace = 7;
    ComputeScores(*state);
    EXPECT_EQ(state->CurrentParticipant.OverallPlace, 7);
}

TEST(ScoreComputation, RecomputeAllStoresEveryRecordAndPlacesAgain) {
    auto state = MakeState(1);
    state->ParticipantCount = 3;
    const double points[] = {70, 90, 80};
    for (int k = 1; k <= 3; ++k) {
        // A default record would have index 0 for every item, and all its points would count as K
        // 0.
        TParticipant p = state->CurrentParticipant;  // K indices set
        p.Build.Points[1][1] = points[k - 1];
        state->Participants[k] = p;
    }
    state->CurrentNumber = 3;
    RecomputeAllParticipants(*state);
    EXPECT_EQ(state->Participants[1].Build.Result, 70.0);
    EXPECT_EQ(state->Participants[2].OverallPlace, 1);
    EXPECT_EQ(state->Participants[3].OverallPlace, 2);
    EXPECT_EQ(state->Participants[1].OverallPlace, 3);
    // The working copy was given no points of its own, so 80 shows that it was refreshed from
    // record 3, the current number.
    EXPECT_EQ(state->CurrentParticipant.Build.Result, 80.0);

    // Without catalogues nothing is recomputed, but placings are still made.
    state->CataloguesLoaded = false;
    // If recomputed, record 1 would rise to 100 and take placing 1. Its result stays 70 and the
    // placing made from it stays 3.
    state->Participants[1].Build.Points[1][1] = 100;
    RecomputeAllParticipants(*state);
    EXPECT_EQ(state->Participants[1].Build.Result, 70.0);
    EXPECT_EQ(state->Participants[1].OverallPlace, 3);
}

TEST(ScoreComputation, ContestFileExampleValues) {
    // Build 2 items / 3 judges; one compulsory round 2 items / 3 judges, bonus 10 %.
    auto state = MakeState(3, 2);
    TContestConfig& c = state->Config;
    c.Compulsory.Rounds = 1;
    c.Free.Rounds = 0;
    c.Compulsory.BonusPercent = 10;
    state->SheetInput.CompulsoryRoundsFlown = 1;
    for (TKFactorCatalogue* k : {&state->BuildCatalogue, &state->CompulsoryCatalogue}) {
        // Entries that are not set afterwards stay at 0, so a wrong index loses points instead of
        // passing unnoticed. The free catalogue is left alone, as that section has no rounds here.
        k->KValues.Fill(0.0);
        k->KValues[1] = 10;
        k->KValues[2] = 8;
        k->KValues[3] = 5;
        k->KValues[5] = 6;
    }
    TParticipant& p = state->CurrentParticipant;
    p.Build.KIndex[1] = 1;
    p.Build.KIndex[2] = 3;
    const double build[2][3] = {{7.5, 8.0, 7.0}, {6.5, 7.0, 6.0}};
    const double compulsory[2][3] = {{6.0, 7.0, 8.0}, {5.0, 5.5, 6.0}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            p.Build.Points[i][j] = build[i - 1][j - 1];
            p.Compulsory[1].Points[i][j] = compulsory[i - 1][j - 1];
        }
    }
    p.Build.ExtraPoints[1] = 2.0;
    p.Compulsory[1].KIndex[1] = 2;
    p.Compulsory[1].KIndex[2] = 5;
    p.Compulsory[1].BonusFlag = true;
    p.Compulsory[1].ExtraPoints[1] = 1.0;
    p.Compulsory[1].ExtraPoints[2] = 0.5;
    ComputeScores(*state);
    // Items 1 and 2 use K 10 and K 5, so judge 1 gives 7.5 x 10 + 6.5 x 5 = 107.5. The other two
    // give 115 and 100, and with three judges nothing is dropped: 322.5, plus 2 extra points.
    EXPECT_EQ(p.Build.JudgeSums[1], 107.5);
    EXPECT_EQ(p.Build.Score, 322.5);
    EXPECT_EQ(p.Build.Result, 324.5);
    // Here the K values are 8 and 6: judge 3 gives 8 x 8 + 6 x 6 = 100, and with 78 and 89 from
    // the others the score is 267.
    EXPECT_EQ(p.Compulsory[1].JudgeSums[3], 100.0);
    EXPECT_EQ(p.Compulsory[1].Score, 267.0);
    // 10 % of 267 is 26.7, which has no exact binary form, so this and the sums built on it are
    // compared with a tolerance. The values above are halves and can be compared exactly.
    EXPECT_DOUBLE_EQ(p.Compulsory[1].Bonus, 26.7);
    EXPECT_DOUBLE_EQ(p.Compulsory[1].Result, 295.2);
    // 324.5 from the build and 267 + 26.7 + 1.5 = 295.2 from the compulsory round.
    EXPECT_DOUBLE_EQ(p.OverallTotal, 619.7);
}
