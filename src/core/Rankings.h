// The five ranking lists (build judging, compulsory, free, flight total, overall): the
// result window's caption and lines in placing order, and the lines of "gesamt.txt".
// Pure functions of the state; the caller recomputes the totals and placings first.
// Texts are Windows-1252 bytes, as the state holds them.
#pragma once

#include <string>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

enum class RankingKind { Build, Compulsory, Free, Flight, Overall };

struct RankingList {
    std::string caption;             // the result window's caption
    std::vector<std::string> lines;  // title line, header line, participant lines
};

// The participant's placing in a ranking.
int32_t PlaceIn(const TParticipant& p, RankingKind kind);

// The table slots (1..count) in placing order: for every placing v = 1..count, the
// participants holding it in table order. Slots with a placing outside 1..count are left out.
std::vector<int> SlotsInPlacingOrder(const ContestState& state, RankingKind kind);

// "Gesamtergebnis ( A, C, F )" with the sections that are present.
std::string OverallTitle(const TContestConfig& config);

// The caption and the list lines of the result window for one ranking.
RankingList MakeRankingList(const ContestState& state, RankingKind kind);

// The lines of the overall result file: title, header, participant lines.
std::vector<std::string> GesamtFileLines(const ContestState& state);

}  // namespace qm7
