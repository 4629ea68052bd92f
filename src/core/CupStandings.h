// The season table of a cup: every contest's placings in the rule's ranking give points,
// a pilot's best results add up, and the totals give the season's placings by the rule of
// the contest lists (equal totals share a placing, the next placing is skipped).
// Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "CupRule.h"

namespace qm7 {

// One pilot's placing in one contest.
struct CupEntry {
    std::string name;
    std::string club;
    int32_t place = 0;
};

// One contest of the season: its name and its placings in the rule's ranking.
struct CupContest {
    std::string title;
    std::vector<CupEntry> entries;
};

// The points of one contest for one pilot; counts is false for a result beyond the best.
struct CupResult {
    int32_t points = 0;
    bool counts = true;
};

struct CupRow {
    int32_t place = 0;
    std::string name;
    std::string club;
    std::vector<std::optional<CupResult>> results;  // one per contest; none: not there
    int32_t total = 0;
};

struct CupTable {
    std::string title;
    std::vector<std::string> contestTitles;
    std::vector<CupRow> rows;  // in placing order; equal totals in order of first appearance
};

// The placings of the contest's ranking, in placing order. The caller recomputes the
// totals and placings first.
CupContest CupContestOf(const ContestState& state, RankingKind kind, std::string title);

// The season table of the contests, in the order given.
CupTable MakeCupTable(const CupRule& rule, const std::vector<CupContest>& contests);

}  // namespace qm7
