#include <gtest/gtest.h>

#include <memory>

#include "ContestModel.h"

using namespace qm7;

namespace {

std::unique_ptr<ContestState> ConfiguredState() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    c.BuildEnabled = 1;
    c.BuildItems = 2;
    c.CompulsoryRounds = 2;
    c.CompulsoryItems = 3;
    c.FreeRounds = 1;
    c.FreeItems = 1;
    c.BuildDefaultK[1] = 4;
    c.BuildDefaultK[2] = 5;
    c.BuildDefaultK[3] = 6;  // beyond BuildItems: not used
    c.CompulsoryDefaultK[1] = 7;
    c.CompulsoryDefaultK[2] = 8;
    c.CompulsoryDefaultK[3] = 9;
    c.FreeDefaultK[1] = 11;
    return state;
}

}  // namespace

TEST(ContestModel, AllocateGivesZeroRecordsAndEmptyTable) {
    auto state = std::make_unique<ContestState>();
    state->ParticipantCount = 3;
    state->CurrentNumber = 2;
    state->Participants[50].Name = "x";
    state->CurrentParticipant.BuildTotal = 5;
    AllocateParticipants(*state);
    EXPECT_EQ(state->ParticipantCount, 0);
    EXPECT_EQ(state->CurrentNumber, 0);
    EXPECT_EQ(state->Participants[50], TParticipant{});
    EXPECT_EQ(state->CurrentParticipant, TParticipant{});
    EXPECT_EQ(state->SavedParticipant, TParticipant{});
}

TEST(ContestModel, DefaultParticipantFromConfiguration) {
    auto state = ConfiguredState();
    TParticipant& p = state->CurrentParticipant;
    // Leftovers of an earlier participant must all go, except unused K indices.
    p.Name = "Alt";
    p.StartNumber = 9;
    p.Channel = 35;
    p.Noise = 80;
    p.BuildPoints[15][5] = 3.5;
    p.FreePoints[1][1][3] = 2.0;
    p.CompulsoryBonusFlag[3] = true;
    p.FreeExtraPoints[3][3] = 1.0;
    p.OverallPlace = 4;
    p.ShownHighJudge = 5;
    p.ShownJudgeSums[2] = 10.0;
    p.BuildKIndex[3] = 33;          // item 3 not configured: kept
    p.CompulsoryKIndex[1][3] = 22;  // round 3 not configured: kept
    state->RefreshRequest = 0;

    SetDefaultParticipant(*state);

    EXPECT_EQ(p.Name, "");
    EXPECT_EQ(p.Club, "NN");
    EXPECT_EQ(p.Model, "NN");
    EXPECT_EQ(p.StartNumber, 0);
    EXPECT_EQ(p.Channel, 0);
    EXPECT_EQ(p.Noise, 0);
    EXPECT_EQ(p.BuildPoints[15][5], 0.0);
    EXPECT_EQ(p.FreePoints[1][1][3], 0.0);
    EXPECT_FALSE(p.CompulsoryBonusFlag[3]);
    EXPECT_EQ(p.FreeExtraPoints[3][3], 0.0);
    EXPECT_EQ(p.OverallPlace, 0);
    EXPECT_EQ(p.ShownHighJudge, 0);
    EXPECT_EQ(p.ShownJudgeSums[2], 0.0);

    EXPECT_EQ(p.BuildKIndex[1], 4);
    EXPECT_EQ(p.BuildKIndex[2], 5);
    EXPECT_EQ(p.BuildKIndex[3], 33);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(p.CompulsoryKIndex[1][s], 7);
        EXPECT_EQ(p.CompulsoryKIndex[3][s], 9);
    }
    EXPECT_EQ(p.CompulsoryKIndex[1][3], 22);
    EXPECT_EQ(p.FreeKIndex[1][1], 11);
    EXPECT_EQ(p.FreeKIndex[1][2], 0);

    EXPECT_EQ(state->ParticipantCount, 0);
    EXPECT_EQ(state->CurrentNumber, 0);
    EXPECT_EQ(state->RefreshRequest, 0);
}

TEST(ContestModel, LoadCurrentParticipantCopiesSelectedSlotWhole) {
    auto state = ConfiguredState();
    state->ParticipantCount = 2;
    state->Participants[2].Name = "Zweiter";
    state->Participants[2].FreeRoundTotal[3] = 81.5;
    state->Participants[2].FlightPlace = 2;
    state->CurrentNumber = 2;
    LoadCurrentParticipant(*state);
    EXPECT_EQ(state->CurrentParticipant, state->Participants[2]);
    EXPECT_EQ(state->RefreshRequest, RefreshCurrentChanged);
}

TEST(ContestModel, LoadCurrentParticipantWithoutSelectionChangesNothing) {
    auto state = ConfiguredState();
    state->ParticipantCount = 2;
    state->Participants[1].Name = "Erster";
    state->CurrentParticipant.Name = "Arbeitskopie";
    state->CurrentNumber = 0;
    LoadCurrentParticipant(*state);
    EXPECT_EQ(state->CurrentParticipant.Name, "Arbeitskopie");
    EXPECT_EQ(state->RefreshRequest, RefreshNothing);
}

TEST(ContestModel, IdentityTextsAreCutTo20Characters) {
    EXPECT_EQ(CutIdentity("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(CutIdentity("Kurz"), "Kurz");
    EXPECT_EQ(CutIdentity(""), "");
}

TEST(ContestModel, CatalogueKValueOutsideEntriesIsZero) {
    TKFactorCatalogue catalogue;
    catalogue.KValues[1] = 10.0;
    catalogue.KValues[40] = 4.0;
    catalogue.Count = 40;
    EXPECT_EQ(catalogue.KValueOf(1), 10.0);
    EXPECT_EQ(catalogue.KValueOf(40), 4.0);
    EXPECT_EQ(catalogue.KValueOf(0), 0.0);
    EXPECT_EQ(catalogue.KValueOf(41), 0.0);
    EXPECT_EQ(catalogue.KValueOf(-7), 0.0);
}

// What the score sheet enters counts as a change; what is derived or held elsewhere does not.
TEST(ContestModel, SameSheetEntriesComparesWhatTheSheetEnters) {
    using Change = void (*)(TParticipant&);
    const Change entries[] = {
        [](TParticipant& p) { p.BuildPoints[15][5] = 0.5; },
        [](TParticipant& p) { p.CompulsoryPoints[1][1][3] = 0.5; },
        [](TParticipant& p) { p.FreePoints[2][4][2] = -1; },
        [](TParticipant& p) { p.BuildExtraPoints[3] = 0.5; },
        [](TParticipant& p) { p.CompulsoryExtraPoints[2][1] = 0.5; },
        [](TParticipant& p) { p.FreeExtraPoints[1][3] = 0.5; },
        [](TParticipant& p) { p.BuildBonusFlag = true; },
        [](TParticipant& p) { p.CompulsoryBonusFlag[2] = true; },
        [](TParticipant& p) { p.FreeBonusFlag[3] = true; },
        [](TParticipant& p) { p.BuildKIndex[4] = 7; },
        [](TParticipant& p) { p.CompulsoryKIndex[4][2] = 7; },
        [](TParticipant& p) { p.FreeKIndex[15][1] = 7; },
    };
    const Change others[] = {
        [](TParticipant& p) { p.Name = "Anna"; },
        [](TParticipant& p) { p.BuildJudgeSums[1] = 5; },
        [](TParticipant& p) { p.CompulsoryRoundTotal[1] = 5; },
        [](TParticipant& p) { p.OverallTotal = 5; },
        [](TParticipant& p) { p.OverallPlace = 2; },
        [](TParticipant& p) { p.ShownExtraSum = 5; },
    };
    const TParticipant base;
    for (Change change : entries) {
        TParticipant changed = base;
        change(changed);
        EXPECT_FALSE(SameSheetEntries(base, changed));
    }
    for (Change change : others) {
        TParticipant changed = base;
        change(changed);
        EXPECT_TRUE(SameSheetEntries(base, changed));
    }
}

TEST(ContestModelDeathTest, OneBasedIndexOutsideRangeIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PerJudge<double> sums;
    EXPECT_DEATH(sums[0] = 1.0, "index 0 outside 1..5");
    EXPECT_DEATH(sums[6] = 1.0, "index 6 outside 1..5");
}
