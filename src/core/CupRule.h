// The rule of a cup (a season of contests): which ranking of each contest counts, the
// points per placing, how many best results count, and which spellings name the same
// pilot. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rankings.h"

namespace qm7 {

// One spelling variant of a pilot, taken as the pilot named after the arrow.
struct CupAlias {
    std::string name;
    std::string club;
    std::string asName;
    std::string asClub;
};

struct CupRule {
    std::string title = "Cup-Wertung";
    RankingKind ranking = RankingKind::Overall;
    std::vector<int32_t> pointsPerPlace = DefaultCupPoints();
    int32_t bestCount = 0;  // the number of best results that count; 0: all
    std::vector<CupAlias> aliases;

    static std::vector<int32_t> DefaultCupPoints() {
        return {25, 20, 16, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    }
};

// The points of a placing: the list's entry for it, 0 beyond the list (and for no placing).
int32_t PointsForPlace(const CupRule& rule, int32_t place);

// How a pilot is recognised across contests: name and club with blanks trimmed at both
// ends and letters in lower case (umlauts included), joined by a separator no text holds.
std::string PilotKey(const std::string& name, const std::string& club);

// The text with blanks and control characters trimmed at both ends.
std::string TrimmedText(const std::string& text);

// The Windows-1252 text with every capital letter in lower case.
std::string LowerCaseText(const std::string& text);

}  // namespace qm7
