/*
 * Basic operations on the shared contest state: emptying the table, filling the working copy with
 * defaults or from the selected slot, comparing sheet entries and finding a section's catalogue.
 * The working copy is a separate record, so changes to it do not reach the table here.
 */
#include "ContestModel.h"

namespace qm7 {

// Resets the records and both counters; configuration, catalogues and sheet input stay as they
// are.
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
    const TParticipant previous = p;
    // p refers to the working copy itself, so its K indices are lost here unless copied
    // beforehand.
    p = TParticipant{};
    for (const int32_t section : Sections) {
        const TSectionConfig& c = config.Section(section);
        const int rounds = section == SectionBuild ? 1 : MaxRounds;
        for (int s = 1; s <= rounds; ++s) {
            TJudgedUnit& unit = p.Unit(section, s);
            unit.KIndex = previous.Unit(section, s).KIndex;
            // The build judging's K entries are set whether it is held or not.
            if (section != SectionBuild && s > c.Rounds)
                continue;
            // With 10 items configured, entries 1..10 get the defaults and 11..15 keep the values
            // copied above.
            for (int i = 1; i <= c.Items && i <= MaxItems; ++i)
                unit.KIndex[i] = c.DefaultK[i];
        }
    }
    p.Club = "NN";
    p.Model = "NN";
}

void LoadCurrentParticipant(ContestState& state) {
    // Number 0 means no selection; the working copy then stays and no refresh is requested.
    if (state.CurrentNumber < 1 || state.CurrentNumber > state.ParticipantCount)
        return;
    state.CurrentParticipant = state.Participants[state.CurrentNumber];
    state.RefreshRequest = RefreshCurrentChanged;
}

bool SameSheetEntries(const TParticipant& a, const TParticipant& b) {
    const auto same = [](const TJudgedUnit& x, const TJudgedUnit& y) {
        return x.Points == y.Points && x.ExtraPoints == y.ExtraPoints &&
               x.BonusFlag == y.BonusFlag && x.KIndex == y.KIndex;
    };
    if (!same(a.Build, b.Build))
        return false;
    for (int s = 1; s <= MaxRounds; ++s) {
        if (!same(a.Compulsory[s], b.Compulsory[s]) || !same(a.Free[s], b.Free[s]))
            return false;
    }
    return true;
}

SectionCatalogue CatalogueOf(const ContestState& state, int32_t section) {
    if (section == SectionCompulsory)
        return {state.CompulsoryCatalogue, state.CompulsoryMultiplier};
    if (section == SectionFree)
        return {state.FreeCatalogue, state.FreeMultiplier};
    // Any other section value, 0 included, gets the build catalogue. The result refers into state
    // and must not outlive it.
    return {state.BuildCatalogue, state.BuildMultiplier};
}

std::string CutIdentity(const std::string& text) {
    return text.size() > MaxIdentityLength ? text.substr(0, MaxIdentityLength) : text;
}

}  // namespace qm7
