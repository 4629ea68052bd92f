// Turns judges' points into every derived value of a participant record and places
// the whole table in the five rankings.
#pragma once

#include "ContestModel.h"

namespace qm7 {

// Computes every derived value of one record (sums, scores, bonuses, totals and the
// shown fields) under the configuration, catalogues and counted rounds of state; the
// placings are left alone.
void ComputeRecord(const ContestState& state, TParticipant& p);

// Computes the working copy CurrentParticipant, places the table, and takes over the
// placings of the selected participant's slot into the working copy.
void ComputeScores(ContestState& state);

// Gives every participant of the table its placings in the active rankings.
void ComputePlacings(ContestState& state);

// Recomputes every table record (while the catalogues are loaded), each taking the
// selected slot's placings as a computation of the working copy does; the working copy
// is left holding the last record. The rankings are placed once afterwards by the caller.
void RecomputeTable(ContestState& state);

// Recomputes and stores every table record (while the catalogues are loaded), places
// everybody once on the final totals and reloads the working copy from the selected slot.
void RecomputeAllParticipants(ContestState& state);

// Brings the table up to date for a save: recomputes every record and places everybody
// on the final totals (while the catalogues are loaded); the working copy keeps its
// participant.
void RecomputeForSave(ContestState& state);

// True when every total of the record (its units as they stand) is finite under every
// choice of counted rounds, so that no later choice can make a total infinite.
bool TotalsFiniteUnderEveryRoundChoice(const TContestConfig& config, const TParticipant& p);

// The section total of the counted rounds: one round, the better of two, or the mean
// of the best two of three; 0 for any other count.
double CombineRounds(int roundsFlown, const PerRound<double>& roundTotals);

}  // namespace qm7
