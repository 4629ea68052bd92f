#include "ContestModel.h"

namespace qm7 {

void AllocateParticipants(ContestState& state) {
    const TParticipant zero{};
    state.Participants.Fill(zero);
    state.CurrentParticipant = zero;
    state.SavedParticipant = zero;
    state.ParticipantCount = 0;
    state.CurrentNumber = 0;
}

void SetDefaultParticipant(ContestState& state) {
    const TContestConfig& config = state.Config;
    TParticipant& p = state.CurrentParticipant;

    // Everything but the K indices starts from zero; K indices of unconfigured
    // items and rounds are kept as they are.
    const auto buildK = p.BuildKIndex;
    const auto compulsoryK = p.CompulsoryKIndex;
    const auto freeK = p.FreeKIndex;
    p = TParticipant{};
    p.BuildKIndex = buildK;
    p.CompulsoryKIndex = compulsoryK;
    p.FreeKIndex = freeK;

    p.Club = "NN";
    p.Model = "NN";

    for (int i = 1; i <= config.BuildItems && i <= MaxItems; ++i) {
        p.BuildKIndex[i] = config.BuildDefaultK[i];
    }
    for (int i = 1; i <= config.CompulsoryItems && i <= MaxItems; ++i) {
        for (int s = 1; s <= config.CompulsoryRounds && s <= MaxRounds; ++s) {
            p.CompulsoryKIndex[i][s] = config.CompulsoryDefaultK[i];
        }
    }
    for (int i = 1; i <= config.FreeItems && i <= MaxItems; ++i) {
        for (int s = 1; s <= config.FreeRounds && s <= MaxRounds; ++s) {
            p.FreeKIndex[i][s] = config.FreeDefaultK[i];
        }
    }
}

void LoadCurrentParticipant(ContestState& state) {
    if (state.CurrentNumber < 1 || state.CurrentNumber > state.ParticipantCount)
        return;
    state.CurrentParticipant = state.Participants[state.CurrentNumber];
    state.RefreshRequest = RefreshCurrentChanged;
}

bool SameSheetEntries(const TParticipant& a, const TParticipant& b) {
    return a.BuildPoints == b.BuildPoints && a.CompulsoryPoints == b.CompulsoryPoints &&
           a.FreePoints == b.FreePoints && a.BuildExtraPoints == b.BuildExtraPoints &&
           a.CompulsoryExtraPoints == b.CompulsoryExtraPoints &&
           a.FreeExtraPoints == b.FreeExtraPoints && a.BuildBonusFlag == b.BuildBonusFlag &&
           a.CompulsoryBonusFlag == b.CompulsoryBonusFlag && a.FreeBonusFlag == b.FreeBonusFlag &&
           a.BuildKIndex == b.BuildKIndex && a.CompulsoryKIndex == b.CompulsoryKIndex &&
           a.FreeKIndex == b.FreeKIndex;
}

std::string CutIdentity(const std::string& text) {
    return text.size() > MaxIdentityLength ? text.substr(0, MaxIdentityLength) : text;
}

}  // namespace qm7
