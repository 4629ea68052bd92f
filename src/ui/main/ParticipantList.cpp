// The participant list ComboBox1: picking a participant, filling the list from the
// table, and renaming the selected entry after a name change.
#include <QComboBox>

#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

void TForm1::ComboBox1Change() {
    if (state_.ParticipantCount <= 0)
        return;
    const int index = ComboBox1->currentIndex();
    if (index >= 0) {
        // Entry k is slot k + 1; the list is never longer than the table.
        if (index >= state_.ParticipantCount)
            return;
        state_.CurrentNumber = index + 1;
    } else if (state_.CurrentNumber <= 0 || state_.CurrentNumber > state_.ParticipantCount) {
        return;  // typed, with no participant of the table selected
    }
    // Points computed or typed and not saved are dropped without a question.
    state_.CurrentParticipant = state_.Participants[state_.CurrentNumber];
    ComboBox1->setEditText(FromWindows1252(state_.CurrentParticipant.Name));
    // A pick drops a request still pending.
    state_.RefreshRequest = RefreshNothing;
    RefreshParticipantView();
}

void TForm1::FillParticipantList() {
    ComboBox1->clear();
    for (int n = 1; n <= state_.ParticipantCount; ++n)
        ComboBox1->addItem(FromWindows1252(state_.Participants[n].Name));
    // No entry selected until the user picks one.
    ComboBox1->setCurrentIndex(-1);
}

void TForm1::ReplaceSelectedName() {
    int index = ComboBox1->currentIndex();
    if (index < 0 && state_.ParticipantCount > 0 && ComboBox1->count() > 0) {
        // With no entry selected, the entry of the selected participant is the one renamed
        // (the first one when there is none), so no other participant's name is lost.
        const int selected = state_.CurrentNumber - 1;
        index = selected >= 0 && selected < ComboBox1->count() ? selected : 0;
    }
    if (index < 0 || index >= ComboBox1->count())
        return;
    const QString name = FromWindows1252(state_.CurrentParticipant.Name);
    ComboBox1->removeItem(index);
    ComboBox1->insertItem(index, name);
    ComboBox1->setCurrentIndex(index);
    ComboBox1->setEditText(name);
}

}  // namespace qm7
