// Changes to the participant table made by the participant dialog: appending the
// working copy, deleting the selected participant, and keeping the table ordered by
// start number. Requests to the display and file writes are left to the caller.
#pragma once

#include "ContestModel.h"

namespace qm7 {

// True when the table holds no free slot.
bool ParticipantTableFull(const ContestState& state);

// True when CurrentNumber names a participant of the table.
bool ParticipantSelected(const ContestState& state);

// Appends the working copy as the last participant and selects it. A full table is
// left unchanged and false returned.
bool AppendCurrentParticipant(ContestState& state);

// Deletes the selected participant: the later ones move down one slot, and the one
// before the deleted one becomes the selected one (none after deleting the first).
// The working copy becomes the newly selected participant, or a default record when
// none is selected. Nothing happens when no participant is selected.
void DeleteCurrentParticipant(ContestState& state);

// Orders the table by ascending start number with a stable insertion sort; equal start
// numbers keep their order. CurrentNumber keeps naming the same participant, and the
// working copy becomes a copy of it.
void SortByStartNumber(ContestState& state);

}  // namespace qm7
