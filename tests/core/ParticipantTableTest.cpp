/*
 * Checks adding, deleting and sorting in the participant table. The records fill the slots from 1
 * to ParticipantCount, CurrentNumber names the selected slot, with 0 for nobody, and
 * CurrentParticipant is a working copy of the selected record. Each operation has to keep these in
 * step, so the tests set a selection, make one change and then compare the order, the selection
 * and whole records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ParticipantTable.h"

using namespace qm7;

namespace {

// A table of participants named by their start numbers in the order given, each with a
// distinguishing point value, so that a record moved whole can be told apart.
std::unique_ptr<ContestState> TableOf(const std::vector<std::pair<std::string, int>>& entries) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config.Build.Items = 1;
    // A default record takes over this K index, which is how the delete test recognises one.
    state->Config.Build.DefaultK[1] = 3;
    for (const auto& [name, start] : entries) {
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.Name = name;
        p.StartNumber = start;
        // The slot number is added so that equal start numbers still give different records: with
        // start number 5, slot 1 gets 51 and slot 3 gets 53.
        p.Build.Points[1][1] = start * 10 + state->ParticipantCount;
        p.Club = name + " club";
    }
    return state;
}

std::vector<std::string> Names(const ContestState& state) {
    std::vector<std::string> names;
    for (int n = 1; n <= state.ParticipantCount; ++n)
        names.push_back(state.Participants[n].Name);
    return names;
}

}  // namespace

TEST(ParticipantTable, AppendSelectsTheNewLastParticipant) {
    auto state = TableOf({{"A", 1}, {"B", 2}});
    // The selection is put on the first participant, so the test shows that the new one goes to
    // the end, not behind the selected one, and that the selection moves there.
    state->CurrentNumber = 1;
    state->CurrentParticipant.Name = "Neu";
    ASSERT_TRUE(AppendCurrentParticipant(*state));
    EXPECT_EQ(state->ParticipantCount, 3);
    EXPECT_EQ(state->CurrentNumber, 3);
    EXPECT_EQ(state->Participants[3], state->CurrentParticipant);
    EXPECT_EQ(Names(*state), (std::vector<std::string>{"A", "B", "Neu"}));
}

TEST(ParticipantTable, AppendRefusesTheFiftyFirst) {
    auto state = TableOf({});
    for (int n = 1; n <= MaxParticipants; ++n) {
        state->CurrentParticipant.Name = "P" + std::to_string(n);
        // This must hold for every slot, or the table would not be full for the refusal tested
        // below.
        ASSERT_TRUE(AppendCurrentParticipant(*state));
    }
    EXPECT_TRUE(ParticipantTableFull(*state));
    const auto before = state->Participants;
    // A selection away from the last slot shows that a refused append leaves it alone; the working
    // copy keeps the new name.
    state->CurrentNumber = 7;
    state->CurrentParticipant.Name = "Zu viel";
    EXPECT_FALSE(AppendCurrentParticipant(*state));
    EXPECT_EQ(state->ParticipantCount, MaxParticipants);
    EXPECT_EQ(state->CurrentNumber, 7);
    EXPECT_EQ(state->Participants, before);
}

TEST(ParticipantTable, DeleteMovesLaterOnesDownAndSelectsThePreviousOne) {
    // The selection ends one below the deleted slot, so deleting 3 selects 2 and deleting 1 gives
    // 0, which stands for nobody.
    const struct {
        int count;
        int deleted;
        std::vector<std::string> left;
        int selected;
    } cases[] = {
        {5, 3, {"A", "B", "D", "E"}, 2},  // from the middle
        {5, 5, {"A", "B", "C", "D"}, 4},  // the last one
        {3, 1, {"B", "C"}, 0},            // the first one: nobody is selected
        {1, 1, {}, 0},                    // the only one
    };
    const std::vector<std::pair<std::string, int>> all = {
        {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("delete " + std::to_string(c.deleted) + " of " + std::to_string(c.count));
        auto state = TableOf({all.begin(), all.begin() + c.count});
        // Kept to compare the records after the move: when 3 of 5 is deleted, slot 3 must hold the
        // old slot 4 and slot 4 the old slot 5, while slots 1 and 2 stay as they were.
        const auto original = state->Participants;
        state->CurrentNumber = c.deleted;
        state->CurrentParticipant = state->Participants[c.deleted];
        DeleteCurrentParticipant(*state);
        EXPECT_EQ(Names(*state), c.left);
        EXPECT_EQ(state->ParticipantCount, c.count - 1);
        EXPECT_EQ(state->CurrentNumber, c.selected);
        // Whole records moved, not only names.
        for (int n = 1; n <= state->ParticipantCount; ++n)
            EXPECT_EQ(state->Participants[n], original[n < c.deleted ? n : n + 1]);
        if (c.selected >= 1) {
            EXPECT_EQ(state->CurrentParticipant, state->Participants[c.selected]);
        } else {
            // A default record, never the deleted participant.
            EXPECT_EQ(state->CurrentParticipant.Name, "");
            EXPECT_EQ(state->CurrentParticipant.Club, "NN");
            EXPECT_EQ(state->CurrentParticipant.Build.KIndex[1], 3);
            EXPECT_EQ(state->CurrentParticipant.Build.Points[1][1], 0.0);
        }
    }
}

TEST(ParticipantTable, DeleteWithoutSelectionChangesNothing) {
    auto state = TableOf({{"A", 1}, {"B", 2}});
    state->CurrentNumber = 0;
    // This name is in no slot, so it would be lost if the working copy were reloaded or reset.
    state->CurrentParticipant.Name = "Arbeitskopie";
    const auto before = state->Participants;
    DeleteCurrentParticipant(*state);
    EXPECT_EQ(state->ParticipantCount, 2);
    EXPECT_EQ(state->Participants, before);
    EXPECT_EQ(state->CurrentParticipant.Name, "Arbeitskopie");
}

TEST(ParticipantTable, SortIsStableByStartNumberAndFollowsTheSelection) {
    // The selected number is a slot before sorting, and selectedName is who must be selected
    // afterwards. In the second case N moves from slot 4 to 2, B and C each go up by one, and the
    // selection follows C from 3 to 4.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, int>> table;
        int selected;
        std::vector<std::string> sorted;
        std::string selectedName;  // empty: nobody selected
    } cases[] = {
        {"new last one goes to slot 1", {{"B", 5}, {"C", 9}, {"N", 2}}, 3, {"N", "B", "C"}, "N"},
        {"selection between j and i moves up",
         {{"A", 1}, {"B", 5}, {"C", 9}, {"N", 2}},
         3,
         {"A", "N", "B", "C"},
         "C"},
        {"selection before j stays", {{"A", 1}, {"B", 5}, {"N", 2}}, 1, {"A", "N", "B"}, "A"},
        {"equal start numbers keep their order",
         {{"E1", 5}, {"X", 7}, {"E2", 5}, {"E3", 5}},
         3,
         {"E1", "E2", "E3", "X"},
         "E2"},
        {"reversed", {{"D", 4}, {"C", 3}, {"B", 2}, {"A", 1}}, 4, {"A", "B", "C", "D"}, "A"},
        {"negative numbers first", {{"A", 0}, {"M", -3}}, 1, {"M", "A"}, "A"},
        {"already sorted", {{"A", 1}, {"B", 1}, {"C", 2}}, 2, {"A", "B", "C"}, "B"},
        {"nobody selected", {{"B", 2}, {"A", 1}}, 0, {"A", "B"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = TableOf(c.table);
        std::vector<TParticipant> records;
        for (int n = 1; n <= state->ParticipantCount; ++n)
            records.push_back(state->Participants[n]);
        state->CurrentNumber = c.selected;
        // The working copy is made to differ from its slot on purpose. With somebody selected,
        // sorting must load it again from the table, which discards this name; with nobody
        // selected, it must survive.
        state->CurrentParticipant.Name = "Arbeitskopie";
        SortByStartNumber(*state);
        EXPECT_EQ(Names(*state), c.sorted);
        if (c.selectedName.empty()) {
            EXPECT_EQ(state->CurrentNumber, 0);
            EXPECT_EQ(state->CurrentParticipant.Name, "Arbeitskopie");
        } else {
            // Stops here if the selection was lost, since the number is used as an index next.
            ASSERT_GE(state->CurrentNumber, 1);
            EXPECT_EQ(state->Participants[state->CurrentNumber].Name, c.selectedName);
            EXPECT_EQ(state->CurrentParticipant, state->Participants[state->CurrentNumber]);
        }
        // Every record is moved whole.
        for (int n = 1; n <= state->ParticipantCount; ++n) {
            // The order of the names is checked above, but names alone would not show a club or
            // points left behind in the old slot. So every slot must equal one of the records from
            // before the sort in full.
            bool found = false;
            for (const auto& r : records)
                found = found || r == state->Participants[n];
            EXPECT_TRUE(found) << "slot " << n;
        }
    }
}

TEST(ParticipantTable, SortRestoresTheWorkingCopyOfASingleParticipant) {
    auto state = TableOf({{"A", 4}});
    state->CurrentNumber = 1;
    // The working copy no longer matches slot 1. With one participant there is nothing to move,
    // yet the sort still has to reload the copy.
    SetDefaultParticipant(*state);  // as an aborted new-participant dialog leaves it
    SortByStartNumber(*state);
    EXPECT_EQ(state->CurrentParticipant, state->Participants[1]);
}
