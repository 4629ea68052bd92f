/*
 * Tests how much each overall placing hangs on a single judge and sets out the outcome as a text
 * list. CheckPlacings recomputes a copy of the contest with the full panel, then once per judge
 * position after LeaveJudgeOut has taken that position away, and gathers the placings, their range
 * and the distance to the neighbours. PlacingFirmnessList turns the rows into two lines per
 * participant and adds a legend. Slots and judges count from 1 but the vectors from 0, so slot k
 * is read at k - 1.
 */
#include "PlacingFirmness.h"

#include <algorithm>
#include <memory>

#include "ScoreComputation.h"
#include "TextColumns.h"

namespace qm7 {

namespace {

// A participant's two lines: placing, name, points and verdict; under the name the club
// and the placings without each judge. Names and clubs are never cut.
constexpr const char* Indent = "      ";
constexpr int IdentityWidth = MaxIdentityLength;

// The most judges of a section that counts in the overall result.
int32_t MostJudges(const TContestConfig& config) {
    // Sections not held add no judges here. If none is held the result is 0, CheckPlacings makes
    // no run without a judge, and the rows come out firm because best and worst stay at the
    // placing itself.
    int32_t most = 0;
    for (const int32_t section : Sections) {
        const TSectionConfig& c = config.Section(section);
        if (c.HeldUnits(section) > 0)
            most = std::max(most, c.JudgeCount());
    }
    return most;
}

// Everybody's overall placing after recomputing the whole table.
std::vector<int32_t> OverallPlaces(ContestState& work) {
    // This overwrites totals and placings in the state passed in, so the callers hand over a
    // working copy.
    RecomputeAllParticipants(work);
    const int count = std::clamp(work.ParticipantCount, 0, MaxParticipants);
    std::vector<int32_t> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k)
        places.push_back(work.Participants[k].OverallPlace);
    return places;
}

std::string PlaceText(int32_t place) {
    return std::to_string(place) + ".";
}

// A difference in points, or a dash where there is no neighbour.
std::string DifferenceText(const std::optional<double>& points, int width) {
    // The dash takes the last of the width characters, under the last digit of the numbers. The
    // width must be at least 1, because width - 1 becomes an unsigned length.
    if (points)
        return RealToRight(*points, width, 1);
    return std::string(static_cast<std::size_t>(width - 1), ' ') + "\x96";
}

}  // namespace

void LeaveJudgeOut(ContestState& state, int32_t judge) {
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (const int32_t section : Sections) {
        TSectionConfig& c = state.Config.WritableSection(section);
        const int32_t judges = c.JudgeCount();
        // A position beyond a section's own panel leaves that section whole: with three build
        // judges and five flight judges, position 4 changes the flight sections only.
        if (judge < 1 || judge > judges)
            continue;
        for (int k = 1; k <= count; ++k) {
            for (int r = 1; r <= UnitsOf(section); ++r) {
                TJudgedUnit& u = state.Participants[k].Unit(section, r);
                for (int i = 1; i <= MaxItems; ++i) {
                    // Going upwards reads each value before it is overwritten. Points 7, 8, 9, 6,
                    // 5 without judge 2 become 7, 9, 6, 5, 0. For the last position the loop does
                    // not run and the column is just cleared.
                    for (int j = judge; j < MaxJudges; ++j)
                        u.Points[i][j] = u.Points[i][j + 1];
                    u.Points[i][MaxJudges] = 0.0;
                }
            }
        }
        // ComputeUnit drops the highest and lowest sum only when the panel has MaxJudges judges,
        // so the lower count also switches that rule off. Sums 10, 20, 30, 40, 50 count as 90;
        // without the fifth judge the other four count in full, as 100.
        c.Judges = judges - 1;
    }
}

PlacingFirmness CheckPlacings(const ContestState& state) {
    PlacingFirmness firmness;
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    // The state is large: the working copies live on the heap.
    auto work = std::make_unique<ContestState>(state);
    // The placings and totals with every judge must be read now, since the loop below reuses the
    // working copy.
    const std::vector<int32_t> places = OverallPlaces(*work);
    std::vector<double> totals;
    for (int k = 1; k <= count; ++k)
        totals.push_back(work->Participants[k].OverallTotal);

    firmness.judges = MostJudges(state.Config);
    std::vector<std::vector<int32_t>> without(static_cast<std::size_t>(firmness.judges));
    // Each run starts again from the full state. Without that, removing position 2 after position
    // 1 would take out the third judge and leave two missing.
    for (int32_t j = 1; j <= firmness.judges; ++j) {
        *work = state;
        LeaveJudgeOut(*work, j);
        without[j - 1] = OverallPlaces(*work);
    }

    // Tied participants share a placing and the next one is skipped, so with placings 1, 1, 3 the
    // pass for 2 adds no row.
    for (int32_t v = 1; v <= count; ++v) {
        for (int k = 1; k <= count; ++k) {
            if (places[k - 1] != v)
                continue;
            PlacingCheck row;
            row.slot = k;
            row.place = v;
            row.total = totals[k - 1];
            // Starting from the placing with every judge keeps it inside the range: place 3 with
            // 2, 3, 3 in the runs gives best 2 and worst 3.
            row.best = row.worst = v;
            for (const std::vector<int32_t>& placesWithout : without) {
                const int32_t place = placesWithout[k - 1];
                row.placesWithout.push_back(place);
                row.best = std::min(row.best, place);
                row.worst = std::max(row.worst, place);
            }
            firmness.rows.push_back(std::move(row));
        }
    }
    // The differences of the totals as the list shows them, so that they add up.
    const auto shown = [&](std::size_t r) { return RoundedAsWritten(firmness.rows[r].total, 1); };
    // Totals 100.04 and 99.96 both read 100.0, so the lead is 0.0, where the raw difference of
    // 0.08 would print as 0.1. A tie gives 0.0 too; an empty value means there is no neighbour.
    for (std::size_t r = 0; r < firmness.rows.size(); ++r) {
        PlacingCheck& row = firmness.rows[r];
        if (r + 1 < firmness.rows.size())
            row.lead = shown(r) - shown(r + 1);
        if (r > 0)
            row.gap = shown(r - 1) - shown(r);
    }
    return firmness;
}

RankingList PlacingFirmnessList(const ContestState& state) {
    const PlacingFirmness firmness = CheckPlacings(state);
    RankingList list;
    // The literal is split because a hex escape takes in every hex digit that follows, and "fe"
    // would be read as part of it. The legend below is split for the same reason.
    list.caption =
        "Platzierungen pr\xFC"
        "fen";
    std::string clubHeading = Indent + PadToWidth("Verein", IdentityWidth);
    // Four characters and a blank match the four characters and full stop of each placing in the
    // club line, so the columns stay in step.
    for (int32_t j = 1; j <= firmness.judges; ++j)
        clubHeading += IntToRight(j, 4) + " ";
    list.lines = {
        list.caption,
        "Platz " + PadToWidth("Name", IdentityWidth) + "  Gesamt Vorspr. Abstand  Bewertung",
        clubHeading + " Platz ohne PW"};
    for (const PlacingCheck& row : firmness.rows) {
        const TParticipant& p = state.Participants[row.slot];
        const std::string verdict =
            row.Firm() ? std::string("fest")
                       : "knapp (" + PlaceText(row.best) + "\x96" + PlaceText(row.worst) + ")";
        list.lines.push_back(IntToRight(row.place, 4) + ". " + PadToWidth(p.Name, IdentityWidth) +
                             RealToRight(row.total, 8, 1) + DifferenceText(row.lead, 8) +
                             DifferenceText(row.gap, 8) + "  " + verdict);
        // The six blanks of Indent equal the placing's four characters plus the full stop and
        // blank, which puts the club right under the name.
        std::string places = Indent + PadToWidth(p.Club, IdentityWidth);
        for (const int32_t place : row.placesWithout)
            places += IntToRight(place, 4) + ".";
        list.lines.push_back(places);
    }
    list.lines.emplace_back();
    for (const char* legend : {
             "Vorspr.: Punkte vor dem N\xE4"
             "chsten, Abstand: hinter dem Vorigen.",
             "Platz ohne PW: der Gesamtplatz, wenn die Punkte dieses",
             "Punktwerters wegfallen und die \xFC"
             "brigen nach denselben Regeln",
             "gewertet werden (von f\xFCnf bleiben vier, nichts wird gestrichen).",
             "fest: kein einzelner Punktwerter \xE4ndert den Platz;",
             "knapp: die Pl\xE4tze, die sich so ergeben k\xF6nnen.",
         })
        list.lines.push_back(legend);
    return list;
}

}  // namespace qm7
