/*
 * Moves entries between the contest state and the score sheet. A section's settings go into
 * SheetInput, whose Section and Round then select the unit copied between CurrentParticipant and
 * SavedParticipant. A snapshot must come before its restore, with Section and Round unchanged in
 * between, or the restore brings back another unit's entries.
 */
#include "ScoreSheet.h"

namespace qm7 {

namespace {

constexpr RoundChoice Choices[RoundChoiceCount] = {{1, 0}, {2, 0}, {3, 0}, {1, 1},
                                                   {2, 1}, {2, 2}, {3, 1}, {3, 2}};

}  // namespace

void FillSheetInput(ContestState& state, int32_t section) {
    const TSectionConfig& c = state.Config.Section(section);
    TInput& input = state.SheetInput;
    input.Judges = c.JudgeCount();
    input.Items = c.ItemCount();
    input.BonusPercent = c.BonusPercent;
    input.ExtraEnabled = c.ExtraEnabled;
    const TKFactorCatalogue& catalogue = CatalogueOf(state, section).Catalogue;
    input.Numbers = catalogue.Numbers;
    input.Names = catalogue.Names;
    input.KValues = catalogue.KValues;
}

void CopyUnitEntries(const TContestConfig& config, const TParticipant& from, TParticipant& to,
                     int32_t section, int32_t round) {
    const TSectionConfig& c = config.Section(section);
    const TJudgedUnit& source = from.Unit(section, round);
    TJudgedUnit& target = to.Unit(section, round);
    // Items and judges count from 1; entries beyond the configured counts keep the target's
    // values.
    for (int i = 1; i <= c.ItemCount(); ++i) {
        target.KIndex[i] = source.KIndex[i];
        for (int j = 1; j <= c.JudgeCount(); ++j)
            target.Points[i][j] = source.Points[i][j];
    }
    target.ExtraPoints = source.ExtraPoints;
    target.BonusFlag = source.BonusFlag;
}

void SnapshotShownUnit(ContestState& state) {
    const TInput& input = state.SheetInput;
    CopyUnitEntries(state.Config, state.CurrentParticipant, state.SavedParticipant, input.Section,
                    input.Round);
}

void RestoreShownUnit(ContestState& state) {
    const TInput& input = state.SheetInput;
    CopyUnitEntries(state.Config, state.SavedParticipant, state.CurrentParticipant, input.Section,
                    input.Round);
}

RoundChoice RoundChoiceAt(int choice) {
    // The choice indexes the table directly, so it must lie in 1..8: 6 reads Choices[5], the pair
    // 2/2.
    return Choices[choice - 1];
}

int RoundChoiceFor(int32_t compulsory, int32_t free) {
    if (free == 0)
        return compulsory;
    // Compulsory 1 and 2 give 4 and 5, but 3 gives 7, because 6 belongs to 2/2.
    if (free == 1)
        return (compulsory == 1 || compulsory == 2) ? compulsory + 3 : compulsory == 3 ? 7 : 0;
    // 2/2 gives 6 and 3/2 gives 8.
    if (free == 2)
        return 2 * compulsory + 2;
    return 0;
}

}  // namespace qm7
