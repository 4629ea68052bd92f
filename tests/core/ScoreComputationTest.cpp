#include <gtest/gtest.h>

#include <memory>

#include "ScoreComputation.h"

using namespace qm7;

namespace {

// A state with every section held once, K value 1 for every catalogue entry 1..40.
std::unique_ptr<ContestState> MakeState(int judges, int items = 1) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    c.BuildEnabled = 1;
    c.BuildItems = items;
    c.BuildJudges = judges;
    c.CompulsoryRounds = 3;
    c.CompulsoryItems = items;
    c.CompulsoryJudges = judges;
    c.FreeRounds = 3;
    c.FreeItems = items;
    c.FreeJudges = judges;
    for (TKFactorCatalogue* k :
         {&state->BuildCatalogue, &state->CompulsoryCatalogue, &state->FreeCatalogue}) {
        k->KValues.Fill(1.0);
        k->Count = 40;
    }
    state->CataloguesLoaded = true;
    state->SheetInput.Section = SectionBuild;
    state->SheetInput.Round = 1;
    state->SheetInput.CompulsoryRoundsFlown = 1;
    state->SheetInput.FreeRoundsFlown = 1;
    TParticipant& p = state->CurrentParticipant;
    for (int i = 1; i <= MaxItems; ++i) {
        p.BuildKIndex[i] = 1;
        for (int s = 1; s <= MaxRounds; ++s) {
            p.CompulsoryKIndex[i][s] = 1;
            p.FreeKIndex[i][s] = 1;
        }
    }
    return state;
}

void SetBuildJudgeSums(TParticipant& p, std::initializer_list<double> sums) {
    int j = 1;
    for (double s : sums)
        p.BuildPoints[1][j++] = s;
}

}  // namespace

TEST(ScoreComputation, FiveJudgesDropHighestAndLowest) {
    auto state = MakeState(5);
    TParticipant& p = state->CurrentParticipant;
    SetBuildJudgeSums(p, {50, 60, 70, 80, 90});
    ComputeScores(*state);
    EXPECT_EQ(p.BuildScore, 210.0);
    EXPECT_EQ(p.BuildTotal, 210.0);
    EXPECT_EQ(p.BuildJudgeSums[1], -50.0);
    EXPECT_EQ(p.BuildJudgeSums[2], 60.0);
    EXPECT_EQ(p.BuildJudgeSums[5], -90.0);
    EXPECT_EQ(p.ShownLowJudge, 1);
    EXPECT_EQ(p.ShownHighJudge, 5);
    EXPECT_EQ(p.ShownJudgeSums[1], 50.0);  // shown sums keep their sign
    EXPECT_EQ(p.ShownJudgeSums[5], 90.0);

    // Running again does not accumulate the negation.
    ComputeScores(*state);
    EXPECT_EQ(p.BuildJudgeSums[1], -50.0);
    EXPECT_EQ(p.BuildScore, 210.0);
}

TEST(ScoreComputation, DroppedJudgeTies) {
    struct Case {
        std::initializer_list<double> sums;
        int low, high;
        double score;
    };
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
        EXPECT_EQ(p.BuildScore, c.score);
        EXPECT_LT(p.BuildJudgeSums[c.low], 0.0);
        EXPECT_LT(p.BuildJudgeSums[c.high], 0.0);
    }
}

TEST(ScoreComputation, FourJudgesDropNothing) {
    auto state = MakeState(4);
    TParticipant& p = state->CurrentParticipant;
    p.ShownLowJudge = 0;
    p.ShownHighJudge = 0;
    SetBuildJudgeSums(p, {50, 60, 70, 80});
    ComputeScores(*state);
    EXPECT_EQ(p.BuildScore, 260.0);
    for (int j = 1; j <= 4; ++j)
        EXPECT_GT(p.BuildJudgeSums[j], 0.0);
    EXPECT_EQ(p.ShownLowJudge, 0);
    EXPECT_EQ(p.ShownHighJudge, 0);
}

TEST(ScoreComputation, WeightedSumUsesTheItemsCatalogueEntry) {
    auto state = MakeState(1, 3);
    state->BuildCatalogue.KValues[2] = 8.0;
    state->BuildCatalogue.KValues[5] = 6.0;
    state->BuildMultiplier = 1.5;
    TParticipant& p = state->CurrentParticipant;
    p.BuildKIndex[1] = 2;
    p.BuildKIndex[2] = 5;
    p.BuildKIndex[3] = 0;  // no entry: counts as K 0
    p.BuildPoints[1][1] = 7.0;
    p.BuildPoints[2][1] = -2.0;
    p.BuildPoints[3][1] = 9.0;
    p.BuildPoints[4][1] = 100.0;  // beyond the configured items
    ComputeScores(*state);
    EXPECT_EQ(p.BuildJudgeSums[1], 56.0 - 12.0);
    EXPECT_EQ(p.BuildScore, 44.0 * 1.5);
}

TEST(ScoreComputation, BonusExtrasAndRoundMultiplier) {
    auto state = MakeState(1);
    state->Config.BuildBonusPercent = 10;
    state->Config.CompulsoryBonusPercent = 10;
    state->RoundMultiplier = 2.0;
    TParticipant& p = state->CurrentParticipant;
    p.BuildPoints[1][1] = 100;
    p.BuildBonusFlag = true;
    p.BuildExtraPoints[1] = 2;
    p.BuildExtraPoints[2] = 3;
    p.CompulsoryPoints[1][1][1] = 100;
    p.CompulsoryBonusFlag[1] = true;
    p.CompulsoryExtraPoints[3][1] = 5;
    ComputeScores(*state);
    EXPECT_EQ(p.BuildBonus, 10.0);
    EXPECT_EQ(p.BuildExtraSum, 5.0);
    EXPECT_EQ(p.BuildTotal, 115.0);  // no round multiplier for the build judging
    EXPECT_EQ(p.CompulsoryBonus[1], 10.0);
    EXPECT_EQ(p.CompulsoryRoundTotal[1], 230.0);
    EXPECT_EQ(p.ShownExtraSum, 5.0);

    // The bonus is a share of the score after the section's multiplier: 100 points with
    // multiplier 1.5 give 150, a 10 % bonus of 15 and 165 in all.
    state->BuildMultiplier = 1.5;
    state->CompulsoryMultiplier = 1.5;
    state->RoundMultiplier = 1.0;
    ComputeScores(*state);
    EXPECT_EQ(p.BuildScore, 150.0);
    EXPECT_EQ(p.BuildBonus, 15.0);
    EXPECT_EQ(p.BuildTotal, 150.0 + 15.0 + 5.0);
    EXPECT_EQ(p.CompulsoryRoundScore[1], 150.0);
    EXPECT_EQ(p.CompulsoryBonus[1], 15.0);
    EXPECT_EQ(p.CompulsoryRoundTotal[1], 150.0 + 15.0 + 5.0);
    state->BuildMultiplier = 1.0;

    p.BuildBonusFlag = false;
    state->Config.BuildBonusPercent = 150;
    ComputeScores(*state);
    EXPECT_EQ(p.BuildBonus, 0.0);
    EXPECT_EQ(p.BuildTotal, 105.0);
}

TEST(ScoreComputation, CombineRounds) {
    struct Case {
        int flown;
        double r1, r2, r3, total;
    };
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
    state->SheetInput.FreeRoundsFlown = 0;
    TParticipant& p = state->CurrentParticipant;
    p.CompulsoryPoints[1][1][1] = 40;
    p.FreePoints[1][1][2] = 30;
    ComputeScores(*state);
    EXPECT_EQ(p.FreeRoundTotal[2], 30.0);
    EXPECT_EQ(p.FreeTotal, 0.0);
    EXPECT_EQ(p.FlightTotal, p.CompulsoryTotal);
    EXPECT_EQ(p.FlightTotal, 40.0);
}

TEST(ScoreComputation, ShownUnitFollowsSheetSectionAndRound) {
    auto state = MakeState(5);
    state->SheetInput.Section = SectionFree;
    state->SheetInput.Round = 2;
    TParticipant& p = state->CurrentParticipant;
    const double points[] = {9, 5, 7, 6, 8};
    for (int j = 1; j <= 5; ++j)
        p.FreePoints[1][j][2] = points[j - 1];
    p.FreeExtraPoints[1][2] = 4;
    ComputeScores(*state);
    EXPECT_EQ(p.ShownJudgeSums[1], 9.0);
    EXPECT_EQ(p.ShownLowJudge, 2);
    EXPECT_EQ(p.ShownHighJudge, 1);
    EXPECT_EQ(p.ShownExtraSum, 4.0);
    EXPECT_EQ(p.FreeJudgeSums[1][2], -9.0);
    EXPECT_EQ(p.FreeRoundScore[2], 21.0);
}

TEST(ScoreComputation, DisabledSectionsGiveZeroTotalsAndKeepOtherFields) {
    auto state = MakeState(1);
    state->Config.BuildEnabled = 0;
    state->Config.CompulsoryRounds = 0;
    TParticipant& p = state->CurrentParticipant;
    p.BuildPoints[1][1] = 50;
    p.BuildScore = 12.0;  // kept: the build judging is not computed
    p.BuildTotal = 99.0;
    p.CompulsoryTotal = 99.0;
    p.FreePoints[1][1][1] = 20;
    ComputeScores(*state);
    EXPECT_EQ(p.BuildTotal, 0.0);
    EXPECT_EQ(p.BuildScore, 12.0);
    EXPECT_EQ(p.CompulsoryTotal, 0.0);
    EXPECT_EQ(p.FreeTotal, 20.0);
    EXPECT_EQ(p.OverallTotal, 20.0);
}

TEST(ScoreComputation, PlacingsShareEqualTotals) {
    auto state = MakeState(1);
    const double totals[] = {80, 90, 70, 80};
    state->ParticipantCount = 4;
    for (int k = 1; k <= 4; ++k) {
        state->Participants[k].OverallTotal = totals[k - 1];
        state->Participants[k].BuildTotal = totals[k - 1];
        state->Participants[k].FreeTotal = 1.0;
    }
    state->Config.CompulsoryRounds = 0;
    state->Participants[1].CompulsoryPlace = 42;  // inactive ranking keeps its value
    ComputePlacings(*state);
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
    state->CurrentParticipant.BuildPoints[1][1] = 100;  // computed, not yet saved
    ComputeScores(*state);
    EXPECT_EQ(state->CurrentParticipant.OverallTotal, 100.0);
    EXPECT_EQ(state->CurrentParticipant.OverallPlace, 2);  // from the stored totals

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
        TParticipant p = state->CurrentParticipant;  // K indices set
        p.BuildPoints[1][1] = points[k - 1];
        state->Participants[k] = p;
    }
    state->CurrentNumber = 3;
    RecomputeAllParticipants(*state);
    EXPECT_EQ(state->Participants[1].BuildTotal, 70.0);
    EXPECT_EQ(state->Participants[2].OverallPlace, 1);
    EXPECT_EQ(state->Participants[3].OverallPlace, 2);
    EXPECT_EQ(state->Participants[1].OverallPlace, 3);
    EXPECT_EQ(state->CurrentParticipant.BuildTotal, 80.0);

    // Without catalogues nothing is recomputed, but placings are still made.
    state->CataloguesLoaded = false;
    state->Participants[1].BuildPoints[1][1] = 100;
    RecomputeAllParticipants(*state);
    EXPECT_EQ(state->Participants[1].BuildTotal, 70.0);
    EXPECT_EQ(state->Participants[1].OverallPlace, 3);
}

TEST(ScoreComputation, ContestFileExampleValues) {
    // Build 2 items / 3 judges; one compulsory round 2 items / 3 judges, bonus 10 %.
    auto state = MakeState(3, 2);
    TContestConfig& c = state->Config;
    c.CompulsoryRounds = 1;
    c.FreeRounds = 0;
    c.CompulsoryBonusPercent = 10;
    state->SheetInput.CompulsoryRoundsFlown = 1;
    for (TKFactorCatalogue* k : {&state->BuildCatalogue, &state->CompulsoryCatalogue}) {
        k->KValues.Fill(0.0);
        k->KValues[1] = 10;
        k->KValues[2] = 8;
        k->KValues[3] = 5;
        k->KValues[5] = 6;
    }
    TParticipant& p = state->CurrentParticipant;
    p.BuildKIndex[1] = 1;
    p.BuildKIndex[2] = 3;
    const double build[2][3] = {{7.5, 8.0, 7.0}, {6.5, 7.0, 6.0}};
    const double compulsory[2][3] = {{6.0, 7.0, 8.0}, {5.0, 5.5, 6.0}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            p.BuildPoints[i][j] = build[i - 1][j - 1];
            p.CompulsoryPoints[i][j][1] = compulsory[i - 1][j - 1];
        }
    }
    p.BuildExtraPoints[1] = 2.0;
    p.CompulsoryKIndex[1][1] = 2;
    p.CompulsoryKIndex[2][1] = 5;
    p.CompulsoryBonusFlag[1] = true;
    p.CompulsoryExtraPoints[1][1] = 1.0;
    p.CompulsoryExtraPoints[2][1] = 0.5;
    ComputeScores(*state);
    EXPECT_EQ(p.BuildJudgeSums[1], 107.5);
    EXPECT_EQ(p.BuildScore, 322.5);
    EXPECT_EQ(p.BuildTotal, 324.5);
    EXPECT_EQ(p.CompulsoryJudgeSums[3][1], 100.0);
    EXPECT_EQ(p.CompulsoryRoundScore[1], 267.0);
    EXPECT_DOUBLE_EQ(p.CompulsoryBonus[1], 26.7);
    EXPECT_DOUBLE_EQ(p.CompulsoryRoundTotal[1], 295.2);
    EXPECT_DOUBLE_EQ(p.OverallTotal, 619.7);
}
