// The dialog's two buttons: saving a new or changed participant, deleting the selected
// one after a question, and leaving without saving.
#include <QLineEdit>
#include <QPushButton>

#include "ContestFile.h"
#include "Dialogs.h"
#include "ParticipantDialog.h"
#include "ParticipantTable.h"
#include "Windows1252.h"

namespace qm7 {

void ParticipantDialog::okClicked() {
    if (mode_ == DeleteMode) {
        deleteParticipant();
        accept();
    } else if (saveParticipant()) {
        accept();
    }
}

void ParticipantDialog::cancelClicked() {
    reject();
}

// False when the dialog has to stay open: nothing is stored then.
bool ParticipantDialog::saveParticipant() {
    const bool adding = mode_ == NewMode;
    const QLineEdit* name = fields_[1];
    if ((adding && !name->isModified()) || name->text().size() < 2) {
        dialogs_.ShowMessage(this, missingNameMessage());
        return false;
    }
    if (adding && ParticipantTableFull(state_)) {
        dialogs_.ShowMessage(this, tableFullMessage());
        return false;
    }
    if (!adding && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, noParticipantSelectedMessage());
        return false;
    }
    if (!readFields())
        return false;

    if (adding) {
        AppendCurrentParticipant(state_);
        state_.RefreshRequest = RefreshParticipantAdded;
    } else {
        state_.Participants[state_.CurrentNumber] = state_.CurrentParticipant;
        state_.NameChanged = true;
        state_.RefreshRequest = RefreshCurrentChanged;
    }
    showFileResult(SaveContestFile(state_));
    return true;
}

void ParticipantDialog::deleteParticipant() {
    const QString question = QStringLiteral(" Soll der Teilnehmer ") +
                             FromWindows1252(state_.CurrentParticipant.Name) +
                             QStringLiteral(" wirklich gelöscht werden?");
    if (dialogs_.AskYesNo(this, question)) {
        if (state_.CurrentNumber >= 1) {
            DeleteCurrentParticipant(state_);
            if (state_.ParticipantCount == 0)
                clearFields();
        }
        showFileResult(SaveContestFile(state_));
        // With nobody selected left, the main window must not show a participant.
        if (!ParticipantSelected(state_))
            SetDefaultParticipant(state_);
    }
    showButtonCaption(false);
    state_.RefreshRequest = RefreshTableReloaded;
}

void ParticipantDialog::showFileResult(const FileStatus& status) {
    if (!status)
        dialogs_.ShowMessage(this, QString::fromStdString(status.message));
}

}  // namespace qm7
