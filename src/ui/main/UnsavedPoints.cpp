// Points typed or computed on the score sheet and not yet saved: found before another
// participant is shown or the program ends, and saved or dropped as the user answers.
#include <memory>

#include "Dialogs.h"
#include "ParticipantTable.h"
#include "TForm1.h"

namespace qm7 {

bool TForm1::HasUnsavedPoints() const {
    // After a participant was added or the table reloaded, the sheet still shows the one
    // shown before until the next tick; it is no record of the selected participant.
    if (!ParticipantSelected(state_) || state_.RefreshRequest == RefreshParticipantAdded ||
        state_.RefreshRequest == RefreshTableReloaded)
        return false;
    // The sheet as "Speichern" would read it, compared with the participant as stored.
    auto sheet = std::make_unique<TParticipant>(state_.CurrentParticipant);
    QString place;
    if (ReadSheetInto(*sheet, state_.SheetInput.Section, state_.SheetInput.Round, place) != nullptr)
        return true;  // a field that is no number was typed by the user
    return !SameSheetEntries(*sheet, state_.Participants[state_.CurrentNumber]);
}

bool TForm1::KeepOrDropUnsaved() {
    if (!HasUnsavedPoints())
        return true;
    switch (dialogs_.AskYesNoCancel(this, QStringLiteral("Änderungen speichern?"))) {
        case YesNoCancel::Yes:
            return SaveSheet() == SheetSave::Saved;
        case YesNoCancel::No:
            return true;
        case YesNoCancel::Cancel:
            break;
    }
    return false;
}

}  // namespace qm7
