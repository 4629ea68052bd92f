/*
 * Checks how the score sheet follows the chosen section and round. FillSheetInput copies a
 * section's configuration and catalogue into SheetInput, while SnapshotShownUnit and
 * RestoreShownUnit read the section and round from SheetInput to find the unit of
 * CurrentParticipant they save and put back. A restore therefore needs an earlier snapshot. The
 * last test checks that round choice numbers and their compulsory/free pairs convert both ways.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScoreSheet.h"

using namespace qm7;

namespace {

// Each section gets its own counts and first catalogue number (101, 201, 301), so values taken
// from the wrong section show up as a mismatch.
std::unique_ptr<ContestState> SheetState() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    // The values are positional: after the first come items, judges, bonus percent and the extra
    // flag, here 4, 3, 10 and 1.
    c.Build = {1, 4, 3, 10, 1, "Bau", "B", {}};
    c.Compulsory = {3, 20, 9, 5, 0, "Pflicht", "P", {}};  // counts beyond the record's
    c.Free = {2, 2, 5, 0, 1, "Kür", "K", {}};
    state->BuildCatalogue.Numbers[1] = 101;
    state->BuildCatalogue.Names[1] = "Rumpf";
    state->BuildCatalogue.KValues[1] = 2.5;
    state->CompulsoryCatalogue.Numbers[1] = 201;
    // The compulsory K value stays unset, which is why its case expects 0.0.
    state->FreeCatalogue.Numbers[1] = 301;
    state->FreeCatalogue.KValues[1] = 7.0;
    return state;
}

}  // namespace

TEST(ScoreSheet, SectionChoiceSetsTheSheetInputOfThatSection) {
    struct Case {
        int32_t section;
        int32_t items, judges, bonusPercent, extraEnabled, firstNumber;
        double firstKValue;
    };
    const Case cases[] = {
        {SectionBuild, 4, 3, 10, 1, 101, 2.5},
        {SectionCompulsory, MaxItems, MaxJudges, 5, 0, 201, 0.0},
        {SectionFree, 2, 5, 0, 1, 301, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // A fresh state for each case, so nothing filled in for the previous section can satisfy
        // the checks.
        auto state = SheetState();
        FillSheetInput(*state, c.section);
        const TInput& input = state->SheetInput;
        EXPECT_EQ(input.Items, c.items);
        EXPECT_EQ(input.Judges, c.judges);
        EXPECT_EQ(input.BonusPercent, c.bonusPercent);
        EXPECT_EQ(input.ExtraEnabled, c.extraEnabled);
        EXPECT_EQ(input.Numbers[1], c.firstNumber);
        EXPECT_EQ(input.KValues[1], c.firstKValue);
    }
    auto state = SheetState();
    FillSheetInput(*state, SectionBuild);
    EXPECT_EQ(state->SheetInput.Names[1], "Rumpf");
}

// "Abbruch" puts back exactly the shown unit's entries of the configured items and
// judges; other rounds, sections and computed values keep what they hold.
TEST(ScoreSheet, RestorePutsBackOnlyTheShownUnitsEntries) {
    auto state = SheetState();
    state->SheetInput.Section = SectionFree;
    state->SheetInput.Round = 2;
    TParticipant& p = state->CurrentParticipant;
    p.Free[2].Points[1][1] = 6.0;
    // Item 2 and judge 5 are the last ones configured for this section, so a loop ending one short
    // would miss this entry.
    p.Free[2].Points[2][5] = 7.0;
    p.Free[2].KIndex[2] = 4;
    // Index 3 lies beyond the 2 items but within the 5 judges; a restore bounded by the item count
    // would lose it.
    p.Free[2].ExtraPoints[3] = 1.5;
    p.Free[2].BonusFlag = true;
    SnapshotShownUnit(*state);

    p.Free[2].Points[1][1] = 1.0;
    p.Free[2].Points[2][5] = 2.0;
    p.Free[2].KIndex[2] = 9;
    p.Free[2].ExtraPoints[3] = 0.0;
    p.Free[2].BonusFlag = false;
    p.Free[2].Points[3][1] = 8.0;  // beyond the configured items
    p.Free[2].Score = 99.0;
    p.Free[1].Points[1][1] = 5.0;
    p.Compulsory[2].Points[1][1] = 4.0;
    p.Build.BonusFlag = true;
    RestoreShownUnit(*state);

    EXPECT_EQ(p.Free[2].Points[1][1], 6.0);
    EXPECT_EQ(p.Free[2].Points[2][5], 7.0);
    EXPECT_EQ(p.Free[2].KIndex[2], 4);
    EXPECT_EQ(p.Free[2].ExtraPoints[3], 1.5);
    EXPECT_TRUE(p.Free[2].BonusFlag);
    EXPECT_EQ(p.Free[2].Points[3][1], 8.0);
    EXPECT_EQ(p.Free[2].Score, 99.0);
    EXPECT_EQ(p.Free[1].Points[1][1], 5.0);
    EXPECT_EQ(p.Compulsory[2].Points[1][1], 4.0);
    EXPECT_TRUE(p.Build.BonusFlag);
}

TEST(ScoreSheet, TheBuildJudgingIsOneUnitWhateverTheRound) {
    auto state = SheetState();
    state->SheetInput.Section = SectionBuild;
    // Round 3 must lead to the same single build unit as round 1.
    state->SheetInput.Round = 3;
    state->CurrentParticipant.Build.Points[4][3] = 9.0;
    SnapshotShownUnit(*state);
    state->CurrentParticipant.Build.Points[4][3] = 0.0;
    RestoreShownUnit(*state);
    EXPECT_EQ(state->CurrentParticipant.Build.Points[4][3], 9.0);
    // Compares addresses: Unit must return the build record itself, not an equal one.
    EXPECT_EQ(&state->CurrentParticipant.Unit(SectionBuild, 3), &state->CurrentParticipant.Build);
}

TEST(ScoreSheet, EveryRoundChoiceIsFoundFromItsPair) {
    for (int n = 1; n <= RoundChoiceCount; ++n) {
        const RoundChoice choice = RoundChoiceAt(n);
        EXPECT_EQ(RoundChoiceFor(choice.compulsory, choice.free), n) << n;
    }
    EXPECT_EQ(RoundChoiceAt(1).compulsory, 1);
    EXPECT_EQ(RoundChoiceAt(1).free, 0);
    EXPECT_EQ(RoundChoiceAt(8).compulsory, 3);
    EXPECT_EQ(RoundChoiceAt(8).free, 2);
    // Pairs the menu does not offer select none of its choices.
    for (const RoundChoice pair :
         {RoundChoice{0, 0}, RoundChoice{0, 1}, RoundChoice{1, 3}, RoundChoice{3, 3}}) {
        const int n = RoundChoiceFor(pair.compulsory, pair.free);
        // Any number outside 1 to RoundChoiceCount passes; no particular value is required for an
        // unknown pair.
        EXPECT_TRUE(n < 1 || n > RoundChoiceCount) << pair.compulsory << "," << pair.free;
    }
}
