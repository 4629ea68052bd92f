// The configured item and judge counts of a section of the score sheet.
#pragma once

#include <algorithm>

#include "ContestModel.h"

namespace qm7 {

struct SectionCounts {
    int items = 0;
    int judges = 0;
};

// Clamps both counts, so a loop from 1 to the count stays inside tables sized for MaxItems and
// MaxJudges even when the configuration holds a bad number: -3 becomes 0. An unknown section gives
// 0 and 0, and such loops do nothing.
inline SectionCounts CountsOf(const TContestConfig& c, int section) {
    SectionCounts counts;
    switch (section) {
        case SectionBuild:
            counts = {c.BuildItems, c.BuildJudges};
            break;
        case SectionCompulsory:
            counts = {c.CompulsoryItems, c.CompulsoryJudges};
            break;
        case SectionFree:
            counts = {c.FreeItems, c.FreeJudges};
            break;
        default:
            return counts;
    }
    counts.items = std::clamp(counts.items, 0, MaxItems);
    counts.judges = std::clamp(counts.judges, 0, MaxJudges);
    return counts;
}

// The catalogue of a section.
inline const TKFactorCatalogue& CatalogueOf(const ContestState& state, int section) {
    // An unknown section falls back to the build catalogue, so there is a reference to return in
    // every case.
    switch (section) {
        case SectionCompulsory:
            return state.CompulsoryCatalogue;
        case SectionFree:
            return state.FreeCatalogue;
        default:
            return state.BuildCatalogue;
    }
}

}  // namespace qm7
