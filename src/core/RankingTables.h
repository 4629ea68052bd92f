// The ranking lists as tables of values rather than text lines, for publishing them
// (HTML page, CSV files): per list its title, column headings and one row per
// participant in the same placing order as the result window's list, ties included.
// Texts are Windows-1252 bytes, as the state holds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "Rankings.h"

namespace qm7 {

struct RankingRow {
    int32_t place = 0;
    std::string name;
    std::string club;
    std::string model;
    std::vector<double> values;  // one per value heading
};

struct RankingTable {
    RankingKind kind = RankingKind::Overall;
    std::string title;                       // the list's title, as the window's caption
    std::vector<std::string> valueHeadings;  // e.g. "Gesamt", "Bau", "Flug"
    std::vector<RankingRow> rows;            // in placing order
};

// Headings of the columns before the values.
inline constexpr const char* PlaceHeading = "Platz";
inline constexpr const char* NameHeading = "Name";
inline constexpr const char* ClubHeading = "Verein";
inline constexpr const char* ModelHeading = "Modell";

// The lists the contest has, as its result menu offers them, the overall result first:
// overall, build (when held), compulsory, free, and the flight total when both flight
// sections are held.
std::vector<RankingKind> HeldRankings(const TContestConfig& config);

// One list as a table. The caller recomputes the totals and placings first.
RankingTable MakeRankingTable(const ContestState& state, RankingKind kind);

// A fixed name of each list that does not depend on the configured short names
// ("Gesamtergebnis", "Baubewertung", "Pflichtwertung", "Kürwertung",
// "Gesamtflugwertung"), so that files named after the lists never collide.
std::string RankingFileTitle(RankingKind kind);

// A short fixed identifier of each list ("gesamt", "bau", "pflicht", "kuer", "flug").
const char* RankingId(RankingKind kind);

}  // namespace qm7
