// The participant list ComboBox1: picking a participant, filling the list from the
// table, and renaming the selected entry after a name change.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ParticipantTable.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

void TForm1::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    // Only an entry of the table picks; anything else puts the selection back.
    if (index < 0 || index >= state_.ParticipantCount || index >= MaxParticipants ||
        !KeepOrDropUnsaved()) {
        ShowCurrentInList();
        return;
    }
    state_.CurrentNumber = index + 1;
    state_.CurrentParticipant = state_.Participants[state_.CurrentNumber];
    // A pick drops a request still pending.
    state_.RefreshRequest = RefreshNothing;
    RefreshParticipantView();
}

void TForm1::ShowCurrentInList() {
    // The list always has the selected participant's entry selected (none when nobody is
    // selected), so that its text never names another participant.
    const QSignalBlocker quiet(ComboBox1);
    const int index = state_.CurrentNumber - 1;
    if (!ParticipantSelected(state_) || index >= ComboBox1->count()) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(QString());
        return;
    }
    const QString name = FromWindows1252(state_.CurrentParticipant.Name);
    if (ComboBox1->itemText(index) != name)
        ComboBox1->setItemText(index, name);
    ComboBox1->setCurrentIndex(index);
    ComboBox1->setEditText(name);
    // A long name shows its beginning; typed text replaces it, to find a participant.
    ComboBox1->lineEdit()->setSelection(name.size(), -name.size());
}

void TForm1::FillParticipantList() {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    for (int n = 1; n <= state_.ParticipantCount; ++n)
        ComboBox1->addItem(FromWindows1252(state_.Participants[n].Name));
}

void TForm1::ReplaceSelectedName() {
    // The selected participant's entry takes the working copy's name, in its place.
    if (ParticipantSelected(state_))
        ShowCurrentInList();
}

}  // namespace qm7
