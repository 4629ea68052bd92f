// The contests of a cup's season read from their files, each with the files beside it
// (configuration, catalogues, counted rounds of its qm7save.txt), as placings in the
// rule's ranking. Shared by qm7-cli cup and the cup's window.
#pragma once

#include <string>
#include <vector>

#include "CupStandings.h"

namespace qm7 {

struct CupSeasonRead {
    bool ok = false;
    std::vector<CupContest> contests;  // in the order given
    std::vector<std::string> notices;  // each a line as the user sees it (UTF-8); on
                                       // failure the last one says which contest failed
};

// The contest's column title: its folder's name and its file name ("mai/adler.dat"),
// so that contests of the same file name in different folders stay apart.
std::string CupContestTitle(const std::string& contestFile);

// Reads every contest; one that cannot be read stops the season, as a table without it
// would be wrong.
CupSeasonRead ReadCupSeason(const std::vector<std::string>& contestFiles, RankingKind kind);

}  // namespace qm7
