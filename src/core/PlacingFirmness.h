// How firm each overall placing is: the placing recomputed with each judge's points left
// out in turn (the rules applied as they are to the remaining judges), the range of
// placings that results, and the points to the neighbours in the list. Pure functions of
// the state; texts are Windows-1252 bytes, as the state holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ContestModel.h"
#include "Rankings.h"

namespace qm7 {

struct PlacingCheck {
    int32_t slot = 0;   // table slot
    int32_t place = 0;  // the overall placing with every judge
    // The overall total; lead and gap below are differences of totals as the list shows
    // them, with one decimal.
    double total = 0.0;
    // Index j - 1: the overall placing with judge j's points left out.
    std::vector<int32_t> placesWithout;
    int32_t best = 0;            // the smallest of place and placesWithout
    int32_t worst = 0;           // the largest of them
    std::optional<double> lead;  // over the next participant in placing order; none for the last
    std::optional<double> gap;   // to the one before; none for the first
    bool Firm() const { return best == worst; }
};

struct PlacingFirmness {
    int32_t judges = 0;              // the most judges of a held section
    std::vector<PlacingCheck> rows;  // in placing order, ties in table order
};

// Takes the points of judge position `judge` out of every section that has that many
// judges: the later judges' points move up one place and the section counts one judge
// less. Nothing is recomputed.
void LeaveJudgeOut(ContestState& state, int32_t judge);

// Recomputes the table with every judge and with each judge left out in turn, on copies;
// the state itself is left alone.
PlacingFirmness CheckPlacings(const ContestState& state);

// The caption and lines of the list "Platzierungen prüfen".
RankingList PlacingFirmnessList(const ContestState& state);

}  // namespace qm7
