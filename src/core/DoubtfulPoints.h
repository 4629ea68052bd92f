// Doubtful points: a judge's point that lies far from the other judges' points of the
// same item, most likely a typing mistake. The sheet marks such a point as typed, with
// the tooltip below, and still takes it. No Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Median.h"

namespace qm7 {

// The distance a point may lie from the median of the other judges before it is marked,
// unless the user sets another; 0 turns the marking off.
inline constexpr double DefaultDoubtfulDistance = 3.0;

// One item row's points as typed, judge 1 first (nullopt: the field is empty), and the
// distance. For each judge: the deviation of its point from the median of the points
// the OTHER judges of the row have typed (positive: above it) when the deviation's
// amount is greater than the distance; nullopt otherwise. Nothing is marked with a
// distance of 0 or less, for an empty field, or when fewer than two other judges have
// typed a point (so with one or two judges never). Points are typed with one decimal:
// a deviation equal to the distance but for the binary noise of such points is not
// greater than it.
std::vector<std::optional<double>> DoubtfulPoints(const std::vector<std::optional<double>>& typed,
                                                  double distance);

// The tooltip of a marked point: "weicht um 3.5 vom Mittel der anderen Punktwerter ab",
// the deviation's amount with one decimal and a decimal point (ASCII, so the same in
// Windows-1252 and UTF-8).
std::string DoubtfulPointTooltip(double deviation);

}  // namespace qm7
