// The dialog's two buttons: saving a new or changed participant, deleting the selected
// one after a question, and leaving without saving.
#include <QLineEdit>
#include <QPushButton>

#include "ContestFile.h"
#include "Dialogs.h"
#include "ParticipantTable.h"
#include "TForm2.h"
#include "Windows1252.h"

namespace qm7 {

void TForm2::BitBtn1Click() {
    if (DialogMode == DeleteMode) {
        DeleteParticipant();
        accept();
    } else if (SaveParticipant()) {
        accept();
    }
}

void TForm2::BitBtn2Click() {
    reject();
}

// False when the dialog has to stay open: nothing is stored then.
bool TForm2::SaveParticipant() {
    const bool adding = DialogMode == NewMode;
    const QLineEdit* name = Fields[1];
    if ((adding && !name->isModified()) || name->text().size() < 2) {
        dialogs_.ShowMessage(this, MissingNameMessage());
        return false;
    }
    if (adding && ParticipantTableFull(state_)) {
        dialogs_.ShowMessage(this, TableFullMessage());
        return false;
    }
    if (!adding && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, NoParticipantSelectedMessage());
        return false;
    }
    if (!ReadFields())
        return false;

    if (adding) {
        AppendCurrentParticipant(state_);
        state_.RefreshRequest = RefreshParticipantAdded;
    } else {
        state_.Participants[state_.CurrentNumber] = state_.CurrentParticipant;
        state_.NameChanged = true;
        state_.RefreshRequest = RefreshCurrentChanged;
    }
    ShowFileResult(SaveContestFile(state_));
    return true;
}

void TForm2::DeleteParticipant() {
    const QString question = QStringLiteral(" Soll der Teilnehmer ") +
                             FromWindows1252(state_.CurrentParticipant.Name) +
                             QStringLiteral(" wirklich gelöscht werden?");
    if (dialogs_.AskYesNo(this, question)) {
        if (state_.CurrentNumber >= 1) {
            DeleteCurrentParticipant(state_);
            if (state_.ParticipantCount == 0)
                ClearFields();
        }
        ShowFileResult(SaveContestFile(state_));
        // With nobody selected left, the main window must not show a participant.
        if (!ParticipantSelected(state_))
            SetDefaultParticipant(state_);
    }
    ShowButtonCaption(false);
    state_.RefreshRequest = RefreshTableReloaded;
}

void TForm2::ShowFileResult(const FileStatus& status) {
    if (!status)
        dialogs_.ShowMessage(this, QString::fromStdString(status.message));
}

}  // namespace qm7
