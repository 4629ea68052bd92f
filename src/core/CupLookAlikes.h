// Pilots of a season that look like one pilot spelt two ways: the same club and names one
// letter apart (one letter changed, added or left out, case ignored). They are offered for
// an alias before the table is made. Texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <vector>

#include "CupStandings.h"

namespace qm7 {

struct CupLookAlike {
    std::string name;  // as first seen
    std::string club;
    std::string otherName;  // the spelling seen later
    std::string otherClub;
};

// True when the two texts differ in exactly one letter changed, added or left out.
bool OneLetterApart(const std::string& a, const std::string& b);

// The pairs of pilots, after the rule's aliases, in order of first appearance.
std::vector<CupLookAlike> FindLookAlikes(const CupRule& rule,
                                         const std::vector<CupContest>& contests);

// The rule with the alias that lists the later spelling under the first one.
void AddAlias(CupRule& rule, const CupLookAlike& pair);

}  // namespace qm7
