/*
 * Checks the structured ranking tables against the text lists made from the same state.
 * HeldRankings is tested on configurations alone, while MakeRankingTable is run beside
 * MakeRankingList for each of the five kinds and compared row by row. The helper functions fill a
 * state by hand with finished totals and placings, so no scores are computed here. Totals differ
 * between the lists but placings do not, which lets one expected order serve all kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankingTables.h"
#include "TextColumns.h"

using namespace qm7;

namespace {

// Goes through the kinds directly and not through HeldRankings, so the comparison of tables and
// lists does not depend on that function.
constexpr RankingKind AllKinds[] = {RankingKind::Build, RankingKind::Compulsory, RankingKind::Free,
                                    RankingKind::Flight, RankingKind::Overall};

ContestState MakeState() {
    ContestState state;
    // Every section gets at least one round, so that all of them count as held.
    state.Config.Build.Rounds = 1;
    state.Config.Compulsory.Rounds = 2;
    state.Config.Free.Rounds = 1;
    state.Config.Build.ShortName = "Bau";
    state.Config.Compulsory.ShortName = "Pflicht";
    state.Config.Free.ShortName = "K\xFCr";
    return state;
}

// Each list gets its own totals and placings from the slot number, so a table that
// read another list's fields would show.
void AddParticipant(ContestState& state, const char* name, int32_t place) {
    // Slots are counted from 1: the count is raised first and the new count is the slot.
    const int slot = ++state.ParticipantCount;
    TParticipant& p = state.Participants[slot];
    p.Name = name;
    p.Club = "Verein " + std::to_string(slot);
    p.Model = "Modell " + std::to_string(slot);
    // The tens digit tells the list and the units digit the slot. In slot 3 the build result is 13
    // and the overall total 53, so a value from the wrong list or the wrong participant cannot
    // match.
    p.Build.Result = 10 + slot, p.CompulsoryTotal = 20 + slot, p.FreeTotal = 30 + slot;
    p.FlightTotal = 40 + slot, p.OverallTotal = 50 + slot;
    p.BuildPlace = p.CompulsoryPlace = p.FreePlace = p.FlightPlace = p.OverallPlace = place;
}

}  // namespace

TEST(RankingTables, HeldListsFollowTheConfiguredSections) {
    struct Case {
        int32_t build, compulsory, free;
        std::vector<RankingKind> kinds;
    };
    using K = RankingKind;
    // The overall ranking comes first and is there even with no section held. The flight ranking
    // needs both compulsory and free rounds: with {1, 2, 0} it would merely repeat the compulsory
    // list, and it is absent.
    const Case cases[] = {
        {1, 3, 2, {K::Overall, K::Build, K::Compulsory, K::Free, K::Flight}},
        {0, 2, 1, {K::Overall, K::Compulsory, K::Free, K::Flight}},
        {1, 2, 0, {K::Overall, K::Build, K::Compulsory}},
        {1, 0, 3, {K::Overall, K::Build, K::Free}},
        {0, 0, 0, {K::Overall}},
    };
    for (const Case& c : cases) {
        TContestConfig config;
        config.Build.Rounds = c.build;
        config.Compulsory.Rounds = c.compulsory;
        config.Free.Rounds = c.free;
        // The three round counts are printed without separators, so a failure in the third case
        // ends in 120.
        EXPECT_EQ(HeldRankings(config), c.kinds) << c.build << c.compulsory << c.free;
    }
}

// The table holds the rows of the result window's list, in the same order, with the
// same placings (ties shared, the gap after them, placings outside 1..count left out),
// whole names (the list cuts them) and each list's own totals.
TEST(RankingTables, RowsAreTheListsParticipantsWithTheirValues) {
    ContestState state = MakeState();
    // Slot order differs from placing order, and the two on placing 2 are slots 2 and 4. The
    // expected order of slots is therefore 3, 2, 4, 1, with slot 5 left out for its placing 0.
    AddParticipant(state, "Vierter", 4);
    AddParticipant(state, "Zweiter A mit langem Namen", 2);
    AddParticipant(state, "Erster", 1);
    AddParticipant(state, "Zweiter B", 2);
    AddParticipant(state, "Ohne Platz", 0);

    for (RankingKind kind : AllKinds) {
        const RankingTable table = MakeRankingTable(state, kind);
        const RankingList list = MakeRankingList(state, kind);
        EXPECT_EQ(table.kind, kind);
        EXPECT_EQ(table.title, list.caption);
        // The list has two heading lines before its participants. A mismatch has to end the test
        // here, because the loop reads line i + 2 for each row.
        ASSERT_EQ(table.rows.size(), list.lines.size() - 2) << list.caption;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const RankingRow& row = table.rows[i];
            const std::string& line = list.lines[i + 2];
            EXPECT_EQ(line.substr(0, 4), IntToRight(row.place, 3) + ".");
            // Searched for instead of compared at a fixed column, because the build list starts
            // its names one column further right. Fifteen characters also fit the overall list,
            // which shows sixteen.
            EXPECT_NE(line.find(PadToWidth(row.name, 15)), std::string::npos) << line;
        }
        std::vector<std::string> names;
        std::vector<int32_t> places;
        for (const RankingRow& row : table.rows) {
            names.push_back(row.name);
            places.push_back(row.place);
        }
        // The 26 characters of the long name must arrive uncut, unlike in the list line checked
        // above.
        EXPECT_EQ(names, (std::vector<std::string>{"Erster", "Zweiter A mit langem Namen",
                                                   "Zweiter B", "Vierter"}));
        EXPECT_EQ(places, (std::vector<int32_t>{1, 2, 2, 4}));
    }

    // Slot 3 ("Erster"): its club, model and the values of each list.
    const struct {
        RankingKind kind;
        std::vector<std::string> headings;
        std::vector<double> values;
    } values[] = {
        {RankingKind::Build, {"Bau"}, {13}},
        {RankingKind::Compulsory, {"Pflicht"}, {23}},
        {RankingKind::Free, {"K\xFCr"}, {33}},
        {RankingKind::Flight, {"Pflicht, K\xFCr"}, {43}},
        {RankingKind::Overall, {"Gesamt", "Bau", "Flug"}, {53, 13, 43}},
    };
    // Headings and values run in parallel, one each for a single list and three for the overall
    // one. Row 0 is slot 3, as it holds placing 1.
    for (const auto& v : values) {
        const RankingTable table = MakeRankingTable(state, v.kind);
        EXPECT_EQ(table.valueHeadings, v.headings);
        EXPECT_EQ(table.rows[0].club, "Verein 3");
        EXPECT_EQ(table.rows[0].model, "Modell 3");
        EXPECT_EQ(table.rows[0].values, v.values);
    }
}
