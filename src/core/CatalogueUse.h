// Who uses the entries of a K-factor catalogue, and moving those uses when entries move. A
// K index is the position (1..Count) of an entry in its catalogue, not the entry's number;
// the build judging uses the build catalogue, the compulsory and free rounds the flight one.
#pragma once

#include <string>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

enum class CatalogueKind { Build, Flight };

// Who uses the entry at position `entry`: the default entries of the configuration's items
// ("Vorgabe Pflicht, Figur 3"), the participants' units that the configuration holds
// ("Jürgen Weiß: Kür 2, Figur 5") and the working copy where it differs unsaved ("… (nicht
// gespeichert): …"); texts in UTF-8.
std::vector<std::string> CatalogueEntryUsers(const ContestState& state, CatalogueKind kind,
                                             int entry);

// Moves every reference to the catalogue (config default entries; K indices of every
// participant of the table, of the working copy and its snapshot) from position p to
// newPositions[p] (index 0 unused; a position not in the vector or mapped to 0 stays).
void RenumberCatalogueReferences(ContestState& state, CatalogueKind kind,
                                 const std::vector<int>& newPositions);

}  // namespace qm7
