/*
 * Checks the basic operations on the contest state, which holds a participant table and a separate
 * working copy of one participant. The tests fill fields with recognisable values, call one
 * operation and look at what was replaced and what was left alone. They also cover the small
 * helpers for texts, K values and comparing sheets, and the bounds check of the one-based arrays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ContestModel.h"

using namespace qm7;

namespace {

// The default K entries all differ, so an expected value shows which section and item it was taken
// from.
std::unique_ptr<ContestState> ConfiguredState() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    c.Build.Rounds = 1;
    c.Build.Items = 2;
    c.Compulsory.Rounds = 2;
    c.Compulsory.Items = 3;
    c.Free.Rounds = 1;
    c.Free.Items = 1;
    c.Build.DefaultK[1] = 4;
    c.Build.DefaultK[2] = 5;
    c.Build.DefaultK[3] = 6;  // beyond Build.Items: not used
    c.Compulsory.DefaultK[1] = 7;
    c.Compulsory.DefaultK[2] = 8;
    c.Compulsory.DefaultK[3] = 9;
    c.Free.DefaultK[1] = 11;
    return state;
}

}  // namespace

TEST(ContestModel, AllocateGivesZeroRecordsAndEmptyTable) {
    auto state = std::make_unique<ContestState>();
    // The state is filled first, up to slot 50, so that the reset to zero can be seen.
    state->ParticipantCount = 3;
    state->CurrentNumber = 2;
    state->Participants[50].Name = "x";
    state->CurrentParticipant.Build.Result = 5;
    AllocateParticipants(*state);
    EXPECT_EQ(state->ParticipantCount, 0);
    EXPECT_EQ(state->CurrentNumber, 0);
    EXPECT_EQ(state->Participants[50], TParticipant{});
    EXPECT_EQ(state->CurrentParticipant, TParticipant{});
    EXPECT_EQ(state->SavedParticipant, TParticipant{});
}

TEST(ContestModel, DefaultParticipantFromConfiguration) {
    auto state = ConfiguredState();
    // A reference to the working copy, so the checks below see what the call did to it.
    TParticipant& p = state->CurrentParticipant;
    // Leftovers of an earlier participant must all go, except unused K indices.
    p.Name = "Alt";
    p.StartNumber = 9;
    p.Channel = 35;
    p.Noise = 80;
    // Item 15, judge 5 and round 3 lie outside the configuration: points, flags and extra points
    // are cleared over the whole range, while K entries are replaced only where configured.
    p.Build.Points[15][5] = 3.5;
    p.Free[3].Points[1][1] = 2.0;
    p.Compulsory[3].BonusFlag = true;
    p.Free[3].ExtraPoints[3] = 1.0;
    p.OverallPlace = 4;
    p.ShownHighJudge = 5;
    p.ShownJudgeSums[2] = 10.0;
    // A default of 6 exists for item 3, so 33 would be overwritten if the item count were ignored.
    p.Build.KIndex[3] = 33;          // item 3 not configured: kept
    p.Compulsory[3].KIndex[1] = 22;  // round 3 not configured: kept
    state->RefreshRequest = 0;

    SetDefaultParticipant(*state);

    EXPECT_EQ(p.Name, "");
    EXPECT_EQ(p.Club, "NN");
    EXPECT_EQ(p.Model, "NN");
    EXPECT_EQ(p.StartNumber, 0);
    EXPECT_EQ(p.Channel, 0);
    EXPECT_EQ(p.Noise, 0);
    EXPECT_EQ(p.Build.Points[15][5], 0.0);
    EXPECT_EQ(p.Free[3].Points[1][1], 0.0);
    EXPECT_FALSE(p.Compulsory[3].BonusFlag);
    EXPECT_EQ(p.Free[3].ExtraPoints[3], 0.0);
    EXPECT_EQ(p.OverallPlace, 0);
    EXPECT_EQ(p.ShownHighJudge, 0);
    EXPECT_EQ(p.ShownJudgeSums[2], 0.0);

    EXPECT_EQ(p.Build.KIndex[1], 4);
    EXPECT_EQ(p.Build.KIndex[2], 5);
    EXPECT_EQ(p.Build.KIndex[3], 33);
    // Every configured round of a section gets the same defaults, here 7 and 9.
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(p.Compulsory[s].KIndex[1], 7);
        EXPECT_EQ(p.Compulsory[s].KIndex[3], 9);
    }
    EXPECT_EQ(p.Compulsory[3].KIndex[1], 22);
    EXPECT_EQ(p.Free[1].KIndex[1], 11);
    // Only one free round is configured, so round 2 keeps its 0 instead of taking 11.
    EXPECT_EQ(p.Free[2].KIndex[1], 0);

    // Setting the defaults touches the working copy alone: nobody is added or selected and no
    // refresh is requested.
    EXPECT_EQ(state->ParticipantCount, 0);
    EXPECT_EQ(state->CurrentNumber, 0);
    EXPECT_EQ(state->RefreshRequest, 0);
}

TEST(ContestModel, LoadCurrentParticipantCopiesSelectedSlotWhole) {
    auto state = ConfiguredState();
    state->ParticipantCount = 2;
    state->Participants[2].Name = "Zweiter";
    // Free round 3 is not configured but is copied all the same, since the record is taken over
    // whole.
    state->Participants[2].Free[3].Result = 81.5;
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
    // Number 0 means no selection. Slot 1 has a name of its own, so loading it by mistake would
    // show.
    state->CurrentNumber = 0;
    LoadCurrentParticipant(*state);
    EXPECT_EQ(state->CurrentParticipant.Name, "Arbeitskopie");
    EXPECT_EQ(state->RefreshRequest, RefreshNothing);
}

TEST(ContestModel, IdentityTextsAreCutTo20Characters) {
    // 25 letters go in and the first 20, A to T, come out; shorter texts stay as they are.
    EXPECT_EQ(CutIdentity("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(CutIdentity("Kurz"), "Kurz");
    EXPECT_EQ(CutIdentity(""), "");
}

TEST(ContestModel, CatalogueKValueOutsideEntriesIsZero) {
    TKFactorCatalogue catalogue;
    catalogue.KValues[1] = 10.0;
    catalogue.KValues[40] = 4.0;
    // Count is the last valid entry: 40 still gives its value, while 41, 0 and negative numbers
    // give 0.0 without an error.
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
    // One case for each kind of entry, some in item 15 or round 3. The comparison gets no
    // configuration, so it covers the full arrays.
    const Change entries[] = {
        [](TParticipant& p) { p.Build.Points[15][5] = 0.5; },
        [](TParticipant& p) { p.Compulsory[3].Points[1][1] = 0.5; },
        [](TParticipant& p) { p.Free[2].Points[2][4] = -1; },
        [](TParticipant& p) { p.Build.ExtraPoints[3] = 0.5; },
        [](TParticipant& p) { p.Compulsory[1].ExtraPoints[2] = 0.5; },
        [](TParticipant& p) { p.Free[3].ExtraPoints[1] = 0.5; },
        [](TParticipant& p) { p.Build.BonusFlag = true; },
        [](TParticipant& p) { p.Compulsory[2].BonusFlag = true; },
        [](TParticipant& p) { p.Free[3].BonusFlag = true; },
        [](TParticipant& p) { p.Build.KIndex[4] = 7; },
        [](TParticipant& p) { p.Compulsory[2].KIndex[4] = 7; },
        [](TParticipant& p) { p.Free[1].KIndex[15] = 7; },
    };
    // Names, sums, results and placings may differ without the sheets counting as different.
    const Change others[] = {
        [](TParticipant& p) { p.Name = "Anna"; },
        [](TParticipant& p) { p.Build.JudgeSums[1] = 5; },
        [](TParticipant& p) { p.Compulsory[1].Result = 5; },
        [](TParticipant& p) { p.OverallTotal = 5; },
        [](TParticipant& p) { p.OverallPlace = 2; },
        [](TParticipant& p) { p.ShownExtraSum = 5; },
    };
    const TParticipant base;
    for (Change change : entries) {
        // A fresh copy per case, so exactly one field differs from the base.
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
    // In this style the child process runs the test binary again instead of going on from a plain
    // fork, which is more reliable when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PerJudge<double> sums;
    // The statement runs in a child process that must end with this message. 0 and 6 are the
    // nearest indices on either side of 1..5, so an off-by-one in the check would show.
    EXPECT_DEATH(sums[0] = 1.0, "index 0 outside 1..5");
    EXPECT_DEATH(sums[6] = 1.0, "index 6 outside 1..5");
}
