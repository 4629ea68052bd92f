// Who uses a catalogue entry, and the references moved when entries move.
#include <gtest/gtest.h>

#include <memory>

#include "CatalogueUse.h"

using namespace qm7;

namespace {

// Rounds and items of a section, with one judge.
void SetShape(TSectionConfig& s, int rounds, int items) {
    s.Rounds = rounds;
    s.Items = items;
    s.Judges = 1;
}

// Build judging held with 2 items, two compulsory rounds of 3 items, no free round (its
// 2 items still have default entries); two participants, the first with an umlaut.
std::unique_ptr<ContestState> SmallTable() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    SetShape(c.Build, 1, 2);
    SetShape(c.Compulsory, 2, 3);
    SetShape(c.Free, 0, 2);
    c.Build.DefaultK[1] = 1;
    c.Build.DefaultK[2] = 2;
    c.Compulsory.DefaultK[1] = 1;
    c.Compulsory.DefaultK[2] = 2;
    c.Compulsory.DefaultK[3] = 3;
    c.Free.DefaultK[1] = 4;
    c.Free.DefaultK[2] = 5;
    state->ParticipantCount = 2;
    state->Participants[1].Name = "J\xFCrgen Wei\xDF";
    state->Participants[2].Name = "Anna";
    for (int n = 1; n <= 2; ++n) {
        TParticipant& p = state->Participants[n];
        p.Build.KIndex[1] = 1;
        p.Build.KIndex[2] = 2;
        for (int s = 1; s <= MaxRounds; ++s) {
            for (int i = 1; i <= 3; ++i) {
                p.Compulsory[s].KIndex[i] = i;
                p.Free[s].KIndex[i] = i;
            }
        }
    }
    state->Participants[1].Compulsory[2].KIndex[3] = 6;
    // Units the configuration does not hold: the third compulsory round, the free rounds.
    state->Participants[2].Compulsory[3].KIndex[1] = 6;
    state->Participants[2].Free[1].KIndex[1] = 6;
    state->CurrentNumber = 1;
    state->CurrentParticipant = state->Participants[1];
    state->SavedParticipant = state->Participants[1];
    return state;
}

using Users = std::vector<std::string>;

}  // namespace

TEST(CatalogueUse, UsersOfAnEntryNameDefaultsAndHeldUnits) {
    const auto state = SmallTable();
    const struct {
        CatalogueKind kind;
        int entry;
        Users users;
    } cases[] = {
        {CatalogueKind::Build,
         2,
         {"Vorgabe Baubewertung, Wertungspunkt 2",
          "J\xC3\xBCrgen Wei\xC3\x9F: Baubewertung, Wertungspunkt 2",
          "Anna: Baubewertung, Wertungspunkt 2"}},
        {CatalogueKind::Build, 3, {}},
        // Only the second round of the first participant uses entry 6; the third
        // compulsory round and the free rounds are not held.
        {CatalogueKind::Flight, 6, {"J\xC3\xBCrgen Wei\xC3\x9F: Pflicht 2, Figur 3"}},
        {CatalogueKind::Flight, 4, {"Vorgabe K\xC3\xBCr, Figur 1"}},
        {CatalogueKind::Flight,
         3,
         {"Vorgabe Pflicht, Figur 3", "J\xC3\xBCrgen Wei\xC3\x9F: Pflicht 1, Figur 3",
          "Anna: Pflicht 1, Figur 3", "Anna: Pflicht 2, Figur 3"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CatalogueEntryUsers(*state, c.kind, c.entry), c.users) << "entry " << c.entry;
    }
}

TEST(CatalogueUse, WorkingCopyCountsOnlyWhereItDiffersUnsaved) {
    auto state = SmallTable();
    state->CurrentParticipant.Build.KIndex[1] = 7;
    EXPECT_EQ(
        CatalogueEntryUsers(*state, CatalogueKind::Build, 7),
        Users{"J\xC3\xBCrgen Wei\xC3\x9F (nicht gespeichert): Baubewertung, Wertungspunkt 1"});

    // A new participant, not in the table: compared with the default entries.
    state->CurrentNumber = 0;
    state->CurrentParticipant = TParticipant{};
    state->CurrentParticipant.Compulsory[2].KIndex[3] = 3;  // the default: no unsaved use
    state->CurrentParticipant.Compulsory[1].KIndex[2] = 8;  // not the default
    EXPECT_EQ(CatalogueEntryUsers(*state, CatalogueKind::Flight, 3).size(), 4u);
    EXPECT_EQ(CatalogueEntryUsers(*state, CatalogueKind::Flight, 8),
              Users{"Teilnehmer ohne Namen (nicht gespeichert): Pflicht 1, Figur 2"});
}

TEST(CatalogueUse, RenumberMovesEveryReferenceOfTheKindOnly) {
    auto state = SmallTable();
    state->CurrentParticipant.Compulsory[1].KIndex[3] = 5;
    // Entry 2 removed: 3 -> 2, 4 -> 3, 5 -> 4, 6 -> 5; position 7 lies beyond the vector.
    const std::vector<int> moved{0, 1, 0, 2, 3, 4, 5};
    const auto before = std::make_unique<ContestState>(*state);
    RenumberCatalogueReferences(*state, CatalogueKind::Flight, moved);

    EXPECT_EQ(state->Config.Build, before->Config.Build);
    EXPECT_EQ(state->Participants[1].Build, before->Participants[1].Build);
    const TSectionConfig& compulsory = state->Config.Compulsory;
    EXPECT_EQ(compulsory.DefaultK[1], 1);
    EXPECT_EQ(compulsory.DefaultK[2], 2);  // a removed position stays
    EXPECT_EQ(compulsory.DefaultK[3], 2);
    EXPECT_EQ(state->Config.Free.DefaultK[1], 3);
    EXPECT_EQ(state->Config.Free.DefaultK[2], 4);
    EXPECT_EQ(state->Participants[1].Compulsory[2].KIndex[3], 5);
    // Units the configuration does not hold move too, so nothing points elsewhere later.
    EXPECT_EQ(state->Participants[2].Compulsory[3].KIndex[1], 5);
    EXPECT_EQ(state->Participants[2].Free[1].KIndex[3], 2);
    EXPECT_EQ(state->CurrentParticipant.Compulsory[1].KIndex[3], 4);
    EXPECT_EQ(state->SavedParticipant.Compulsory[2].KIndex[3], 5);
    EXPECT_EQ(state->SavedParticipant.Compulsory[1].KIndex[3], 2);
    // Positions 0 and beyond the vector stay.
    state->Participants[1].Free[3].KIndex[4] = 9;
    RenumberCatalogueReferences(*state, CatalogueKind::Flight, moved);
    EXPECT_EQ(state->Participants[1].Free[3].KIndex[4], 9);
    EXPECT_EQ(state->Participants[1].Free[3].KIndex[5], 0);
}

TEST(CatalogueUse, BuildRenumberLeavesFlightReferences) {
    auto state = SmallTable();
    RenumberCatalogueReferences(*state, CatalogueKind::Build, {0, 2, 1});
    EXPECT_EQ(state->Config.Build.DefaultK[1], 2);
    EXPECT_EQ(state->Config.Build.DefaultK[2], 1);
    EXPECT_EQ(state->Participants[2].Build.KIndex[1], 2);
    EXPECT_EQ(state->Config.Compulsory.DefaultK[1], 1);
    EXPECT_EQ(state->Participants[2].Compulsory[1].KIndex[2], 2);
}
