#include "ParticipantCommands.h"

#include <QWidget>

#include "ContestFile.h"
#include "ContestModel.h"
#include "Dialogs.h"
#include "ParticipantDialog.h"
#include "ParticipantTable.h"

namespace qm7 {

ParticipantCommands::ParticipantCommands(ContestState& state, Dialogs& dialogs, QWidget* window)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window) {
    setObjectName(QStringLiteral("ParticipantCommands"));
}

void ParticipantCommands::newParticipant() {
    if (ParticipantTableFull(state_)) {
        dialogs_.ShowMessage(window_, ParticipantDialog::tableFullMessage());
        return;
    }
    ParticipantDialog& dialog = dialog_();
    dialog.setMode(ParticipantDialog::NewMode);
    dialogs_.ShowModal(dialog);
    sortParticipants();
}

void ParticipantCommands::changeParticipant() {
    // With an empty table the dialog opens for a new participant.
    if (state_.ParticipantCount > 0 && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(window_, ParticipantDialog::noParticipantSelectedMessage());
        return;
    }
    ParticipantDialog& dialog = dialog_();
    dialog.setMode(ParticipantDialog::ChangeMode);
    dialogs_.ShowModal(dialog);
    sortParticipants();
}

void ParticipantCommands::deleteParticipant() {
    if (state_.ParticipantCount > 0 && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(window_, ParticipantDialog::noParticipantSelectedMessage());
        return;
    }
    ParticipantDialog& dialog = dialog_();
    dialog.setMode(ParticipantDialog::DeleteMode);
    dialogs_.ShowModal(dialog);
}

void ParticipantCommands::sortParticipants() {
    SortByStartNumber(state_);
    if (state_.ParticipantCount <= 1)
        return;

    const FileStatus written = SaveContestFile(state_);
    if (!written)
        dialogs_.ShowMessage(window_, QString::fromStdString(written.message));
    emit tableSorted();

    // The list holds the new name already.
    if (state_.RefreshRequest == RefreshParticipantAdded)
        state_.RefreshRequest = RefreshCurrentChanged;
}

}  // namespace qm7
