// A change of the contest's shape (the items, judges and rounds of its sections, the build
// judging held or not) applied to the participant table: which changes are one, how many
// points one drops, and the table taken over to the new shape.
#pragma once

#include "ContestModel.h"

namespace qm7 {

// Whether going from `from` to `to` changes the shape of the contest: the items, judges or
// rounds of a section, or the build judging held or not.
bool ChangesContestShape(const TContestConfig& from, const TContestConfig& to);

// How many points (judges' points and extra points that are not 0) of the table that `to`
// drops: items, judges and rounds it no longer has. The build judging switched off drops
// nothing (its lines stay in the file, it only stops counting).
int DroppedPointCount(const ContestState& state, const TContestConfig& to);

// Takes the table, the working copy and its snapshot to `to`: every point of an item,
// judge and round that stays keeps its value, a dropped one becomes 0 (so that it cannot
// come back when the shape grows again), a new item gets `to`'s default K entry; then
// state.Config = to and the scores are computed again.
void ConvertTableShape(ContestState& state, const TContestConfig& to);

}  // namespace qm7
