/*
 * Keeps the participant table, its count, the selected slot and the working copy in step when a
 * record is appended, deleted or sorted. Slots run from 1 to ParticipantCount, and CurrentNumber 0
 * means that nobody is selected. Appending stores the working copy, while deleting and sorting may
 * overwrite it, so edits not yet stored are lost.
 */
#include "ParticipantTable.h"

#include <algorithm>
#include <utility>

namespace qm7 {

bool ParticipantTableFull(const ContestState& state) {
    return state.ParticipantCount >= MaxParticipants;
}

bool ParticipantSelected(const ContestState& state) {
    return state.CurrentNumber >= 1 && state.CurrentNumber <= state.ParticipantCount &&
           state.CurrentNumber <= MaxParticipants;
}

bool AppendCurrentParticipant(ContestState& state) {
    // A negative count is refused because the new record would land in slot 0 or below.
    if (ParticipantTableFull(state) || state.ParticipantCount < 0)
        return false;
    state.ParticipantCount += 1;
    state.CurrentNumber = state.ParticipantCount;
    state.Participants[state.ParticipantCount] = state.CurrentParticipant;
    return true;
}

void DeleteCurrentParticipant(ContestState& state) {
    if (!ParticipantSelected(state))
        return;
    for (int k = state.CurrentNumber; k < state.ParticipantCount; ++k)
        state.Participants[k] = state.Participants[k + 1];
    state.ParticipantCount -= 1;
    state.CurrentNumber -= 1;
    if (state.CurrentNumber >= 1)
        state.CurrentParticipant = state.Participants[state.CurrentNumber];
    else
        SetDefaultParticipant(state);  // nobody is selected: show no deleted data
}

void SortByStartNumber(ContestState& state) {
    auto& table = state.Participants;
    const int count = std::min(state.ParticipantCount, MaxParticipants);
    for (int i = 2; i <= count; ++i) {
        if (table[i].StartNumber >= table[i - 1].StartNumber)
            continue;
        int j = 1;
        // Stops at slot i - 1 at the latest, whose number is greater. Passing equal numbers keeps
        // the sort stable: in 3, 5, 7, 5 the last goes to slot 3, and a selection on slot 3
        // becomes 4.
        while (table[j].StartNumber <= table[i].StartNumber)
            ++j;
        TParticipant moved = std::move(table[i]);
        for (int k = i; k > j; --k)
            table[k] = std::move(table[k - 1]);
        table[j] = std::move(moved);
        if (state.CurrentNumber == i)
            state.CurrentNumber = j;
        else if (state.CurrentNumber >= j && state.CurrentNumber < i)
            state.CurrentNumber += 1;
    }
    if (ParticipantSelected(state))
        state.CurrentParticipant = table[state.CurrentNumber];
}

}  // namespace qm7
