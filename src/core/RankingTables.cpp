/*
 * Turns a ranking into a table of plain values and supplies the fixed names and identifiers of the
 * lists. HeldRankings says which lists a contest has, and MakeRankingTable fills one of them from
 * the placings and totals stored in the state, which must therefore be up to date. ValueHeadings
 * and ValuesIn run in parallel: a value added to one needs its counterpart in the other at the
 * same position.
 */
#include "RankingTables.h"

#include <algorithm>

namespace qm7 {

namespace {

std::vector<double> ValuesIn(const TParticipant& p, RankingKind kind) {
    switch (kind) {
        case RankingKind::Build:
            return {p.Build.Result};
        case RankingKind::Compulsory:
            return {p.CompulsoryTotal};
        case RankingKind::Free:
            return {p.FreeTotal};
        case RankingKind::Flight:
            return {p.FlightTotal};
        case RankingKind::Overall:
            break;
    }
    return {p.OverallTotal, p.Build.Result, p.FlightTotal};
}

// The flight list joins both short names into one heading, because its rows carry the single
// flight total.
std::vector<std::string> ValueHeadings(const TContestConfig& c, RankingKind kind) {
    switch (kind) {
        case RankingKind::Build:
            return {c.Build.ShortName};
        case RankingKind::Compulsory:
            return {c.Compulsory.ShortName};
        case RankingKind::Free:
            return {c.Free.ShortName};
        case RankingKind::Flight:
            return {c.Compulsory.ShortName + ", " + c.Free.ShortName};
        case RankingKind::Overall:
            break;
    }
    return {"Gesamt", "Bau", "Flug"};
}

}  // namespace

std::vector<RankingKind> HeldRankings(const TContestConfig& config) {
    std::vector<RankingKind> kinds = {RankingKind::Overall};
    const bool compulsory = config.Compulsory.Rounds >= 1;
    const bool free = config.Free.Rounds >= 1;
    if (config.Build.Rounds >= 1)
        kinds.push_back(RankingKind::Build);
    if (compulsory)
        kinds.push_back(RankingKind::Compulsory);
    if (free)
        kinds.push_back(RankingKind::Free);
    // With only one flight section held, the other adds 0 to the flight total, so this list would
    // just repeat that section's own.
    if (compulsory && free)
        kinds.push_back(RankingKind::Flight);
    return kinds;
}

RankingTable MakeRankingTable(const ContestState& state, RankingKind kind) {
    RankingTable table;
    table.kind = kind;
    // Builds the whole text list for its caption alone, so that the title cannot drift from the
    // one in the result window.
    table.title = MakeRankingList(state, kind).caption;
    table.valueHeadings = ValueHeadings(state.Config, kind);
    // The order of the result window's list: every placing from 1 to the participant
    // count, its holders in table order; placings outside that range are not listed.
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    // These loops must keep the order of SlotsInPlacingOrder, which the text lists use. The values
    // go in unrounded, while the text lists print one decimal.
    for (int v = 1; v <= count; ++v) {
        for (int k = 1; k <= count; ++k) {
            const TParticipant& p = state.Participants[k];
            if (PlaceIn(p, kind) == v)
                table.rows.push_back({v, p.Name, p.Club, p.Model, ValuesIn(p, kind)});
        }
    }
    return table;
}

std::string RankingFileTitle(RankingKind kind) {
    switch (kind) {
        case RankingKind::Build:
            return "Baubewertung";
        case RankingKind::Compulsory:
            return "Pflichtwertung";
        case RankingKind::Free:
            return "K\xFCrwertung";
        case RankingKind::Flight:
            return "Gesamtflugwertung";
        case RankingKind::Overall:
            break;
    }
    return "Gesamtergebnis";
}

// The pointers refer to string literals, so they stay valid and the caller must not free them. The
// identifiers are plain ASCII, hence "kuer" without the umlaut.
const char* RankingId(RankingKind kind) {
    switch (kind) {
        case RankingKind::Build:
            return "bau";
        case RankingKind::Compulsory:
            return "pflicht";
        case RankingKind::Free:
            return "kuer";
        case RankingKind::Flight:
            return "flug";
        case RankingKind::Overall:
            break;
    }
    return "gesamt";
}

}  // namespace qm7
