// The participant commands of the menu "Datei/Teilnehmer": new participant, change and
// delete the selected one through the participant dialog, and SortParticipants, which
// keeps the table ordered by start number after the dialog has closed.
#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>

#include "ContestFile.h"
#include "Dialogs.h"
#include "ParticipantDialog.h"
#include "ParticipantTable.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

void TForm1::ConnectParticipantMenus() {
    if (form2_ == nullptr)
        return;
    // The dialog's changes show the participant anew, which rewrites the sheet: unsaved
    // points are saved or dropped first.
    const auto guarded = [this](void (TForm1::*command)()) {
        return [this, command] {
            if (KeepOrDropUnsaved())
                (this->*command)();
        };
    };
    connect(Neu1, &QAction::triggered, this, guarded(&TForm1::Neu1Click));
    connect(ndern1, &QAction::triggered, this, guarded(&TForm1::ndern1Click));
    connect(Lschen1, &QAction::triggered, this, guarded(&TForm1::Lschen1Click));
}

void TForm1::Neu1Click() {
    if (ParticipantTableFull(state_)) {
        dialogs_.ShowMessage(this, ParticipantDialog::tableFullMessage());
        return;
    }
    form2_->setMode(ParticipantDialog::NewMode);
    dialogs_.ShowModal(*form2_);
    SortParticipants();
}

void TForm1::ndern1Click() {
    // With an empty table the dialog opens for a new participant.
    if (state_.ParticipantCount > 0 && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, ParticipantDialog::noParticipantSelectedMessage());
        return;
    }
    form2_->setMode(ParticipantDialog::ChangeMode);
    dialogs_.ShowModal(*form2_);
    SortParticipants();
}

void TForm1::Lschen1Click() {
    if (state_.ParticipantCount > 0 && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, ParticipantDialog::noParticipantSelectedMessage());
        return;
    }
    form2_->setMode(ParticipantDialog::DeleteMode);
    dialogs_.ShowModal(*form2_);
}

void TForm1::SortParticipants() {
    SortByStartNumber(state_);
    if (state_.ParticipantCount <= 1)
        return;

    const FileStatus written = SaveContestFile(state_);
    if (!written)
        ShowFileStatusMessage(written.message);

    // Filled by the program, not picked by the user: no change event.
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    for (int n = 1; n <= state_.ParticipantCount; ++n)
        ComboBox1->addItem(FromWindows1252(state_.Participants[n].Name));
    ComboBox1->setCurrentIndex(state_.CurrentNumber - 1);

    // The list holds the new name already.
    if (state_.RefreshRequest == RefreshParticipantAdded)
        state_.RefreshRequest = RefreshCurrentChanged;
}

}  // namespace qm7
