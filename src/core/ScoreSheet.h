// The score sheet's logic apart from its window: the input a section choice sets, the
// snapshot of the shown unit that "Abbruch" puts back, and the menu's eight choices of
// counted rounds.
#pragma once

#include "ContestModel.h"

namespace qm7 {

// Sets the sheet input's item and judge counts, bonus percentage, extra points switch and
// catalogue to those of a section.
void FillSheetInput(ContestState& state, int32_t section);

// Copies the entries of one unit (K indices and points of the configured items and
// judges, extra points, bonus flag) from one record to another.
void CopyUnitEntries(const TContestConfig& config, const TParticipant& from, TParticipant& to,
                     int32_t section, int32_t round);

// Takes the working copy's shown unit into the snapshot.
void SnapshotShownUnit(ContestState& state);

// Puts the snapshot's shown unit back into the working copy.
void RestoreShownUnit(ContestState& state);

// A choice of the menu of counted rounds.
struct RoundChoice {
    int32_t compulsory;
    int32_t free;
};
inline constexpr int RoundChoiceCount = 8;

// Choice 1..8 of the menu: the counted compulsory and free rounds.
RoundChoice RoundChoiceAt(int choice);

// The menu choice that a pair of counted rounds selects; outside 1..8 none.
int RoundChoiceFor(int32_t compulsory, int32_t free);

}  // namespace qm7
