// The judged unit of a participant that the score sheet's (section, round) pair
// addresses: the build judging, or one compulsory or free round.
#pragma once

#include "ContestModel.h"

namespace qm7 {

// A view on one participant, not a copy: each call picks the field by section, and a write through
// a returned reference changes the participant at once. Any section other than compulsory or free
// falls to the build fields. Item, judge, k and round are used as indices without a check, so the
// caller must keep them in range.
class SheetUnit {
public:
    // section 1 build, 2 compulsory, 3 free; round 1..3 (not used for the build judging).
    SheetUnit(TParticipant& participant, int section, int round)
        : p_(participant), section_(section), round_(section == SectionBuild ? 1 : round) {}

    // The round is the last index: section 2, round 3, item 4, judge 1 is
    // CompulsoryPoints[4][1][3].
    double& Points(int item, int judge) {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryPoints[item][judge][round_];
            case SectionFree:
                return p_.FreePoints[item][judge][round_];
            default:
                return p_.BuildPoints[item][judge];
        }
    }
    double& ExtraPoints(int k) {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryExtraPoints[k][round_];
            case SectionFree:
                return p_.FreeExtraPoints[k][round_];
            default:
                return p_.BuildExtraPoints[k];
        }
    }
    bool& BonusFlag() {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryBonusFlag[round_];
            case SectionFree:
                return p_.FreeBonusFlag[round_];
            default:
                return p_.BuildBonusFlag;
        }
    }
    // The catalogue entry number of an item's row.
    int32_t& KIndex(int item) {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryKIndex[item][round_];
            case SectionFree:
                return p_.FreeKIndex[item][round_];
            default:
                return p_.BuildKIndex[item];
        }
    }
    // Score, Bonus and Result return the stored values by copy and calculate nothing, so they show
    // a change of points only after the participant's own score fields have been updated.
    double Score() const {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryRoundScore[round_];
            case SectionFree:
                return p_.FreeRoundScore[round_];
            default:
                return p_.BuildScore;
        }
    }
    double Bonus() const {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryBonus[round_];
            case SectionFree:
                return p_.FreeBonus[round_];
            default:
                return p_.BuildBonus;
        }
    }
    double Result() const {
        switch (section_) {
            case SectionCompulsory:
                return p_.CompulsoryRoundTotal[round_];
            case SectionFree:
                return p_.FreeRoundTotal[round_];
            default:
                return p_.BuildTotal;
        }
    }

private:
    // The participant must outlive this object. As a reference member it also rules out assigning
    // one SheetUnit to another.
    TParticipant& p_;
    int section_;
    // Fixed at 1 for the build judging, whose fields have no round index.
    int round_;
};

}  // namespace qm7
