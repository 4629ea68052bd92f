// The season table as text lines, for the window, the printout and qm7-cli: the title,
// a heading, one line per pilot (placing, name, club, the points of each contest, the
// total last) and below a blank line the contests the column numbers stand for.
// A result that does not count is shown in brackets, a contest without the pilot as "–".
// Texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <vector>

#include "CupStandings.h"

namespace qm7 {

// The cell of one contest: "25", "(13)" or "–".
std::string CupResultText(const std::optional<CupResult>& result);

// "1. club.dat": the contest the column number stands for.
std::string CupContestLegend(const CupTable& table, std::size_t contest);

std::vector<std::string> CupTableLines(const CupTable& table);

}  // namespace qm7
