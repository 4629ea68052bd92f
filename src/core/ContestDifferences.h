// What differs between two participant tables of one contest, in German for the user:
// participants added or removed, and per participant the changed identity fields and the
// judged units whose entries changed ("Jürgen Weiß: Pflicht 2, 3 Punkte geändert").
#pragma once

#include <string>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

// The differences from `before` to `after` (UTF-8, one text per participant), compared
// within the units, items and judges of `config`. Participants are matched by name and
// club, else by start number (other than 0). Texts of participants of `after` come in its
// table order, then those removed in the order of `before`. Empty when nothing differs.
std::vector<std::string> ContestDifferences(const TContestConfig& config,
                                            const ContestState& before, const ContestState& after);

}  // namespace qm7
