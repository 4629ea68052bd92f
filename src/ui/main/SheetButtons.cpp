// The score sheet's buttons "&Berechnen", "&Speichern", "&Abbruch", "&Löschen" and the
// "Bonus" box.
#include <QCheckBox>
#include <QPushButton>

#include "ButtonIcons.h"
#include "ContestFile.h"
#include "Dialogs.h"
#include "ParticipantTable.h"
#include "ScoreComputation.h"
#include "ScoreSheet.h"
#include "SheetGeometry.h"
#include "TForm1.h"

namespace qm7 {

void TForm1::CreateSheetButtons() {
    const auto button = [this](const char* name, const QString& caption, int top,
                               ButtonPicture picture, void (TForm1::*handler)()) {
        auto* b = new QPushButton(DrawButtonIcon(picture), caption, client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(ButtonFont());
        b->setGeometry(640, top, 100, 23);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    BitBtn2 = button("BitBtn2", QStringLiteral("&Speichern"), 56, ButtonPicture::Save,
                     &TForm1::BitBtn2Click);
    BitBtn4 = button("BitBtn4", QStringLiteral("&Berechnen"), 79, ButtonPicture::Compute,
                     &TForm1::BitBtn4Click);
    BitBtn1 = button("BitBtn1", QStringLiteral("&Löschen"), 104, ButtonPicture::Clear,
                     &TForm1::BitBtn1Click);
    BitBtn3 = button("BitBtn3", QStringLiteral("&Abbruch"), 128, ButtonPicture::Abort,
                     &TForm1::BitBtn3Click);
}

void TForm1::BitBtn4Click() {
    if (!ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, QStringLiteral(" kein Teilnehmer ausgewaehlt!"));
        return;
    }
    SnapshotShownUnit(state_);
    Compute();
}

// Reads the sheet and computes the shown unit (the snapshot is taken by the caller).
void TForm1::Compute() {
    const TInput& input = state_.SheetInput;
    const bool failed = ReadSheet(input.Section, input.Round);
    calculationPending_ = true;
    if (failed)
        return;  // ReadSheet has named the faulty field and put the focus there
    if (!state_.CataloguesLoaded)
        return;
    ComputeScores(state_);
    ShowTotals(input.Section, input.Round);
    ShowStatusLine();
}

void TForm1::BitBtn2Click() {
    SaveSheet();
}

SheetSave TForm1::SaveSheet() {
    const TInput& input = state_.SheetInput;
    SheetSave result = SheetSave::Saved;
    if (!ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, QStringLiteral(" bitbtn2 kein Teilnehmer ausgewaehlt!"));
        result = SheetSave::NoParticipant;
    } else if (ReadSheet(input.Section, input.Round)) {
        result = SheetSave::FaultyData;  // named and focused by ReadSheet
    } else {
        if (state_.CataloguesLoaded)
            ComputeScores(state_);
        ShowTotals(input.Section, input.Round);
        ShowStatusLine();
        state_.Participants[state_.CurrentNumber] = state_.CurrentParticipant;
        const FileStatus written = SaveContestFile(state_);
        if (!written) {
            ShowFileStatusMessage(written.message);
            result = SheetSave::NotWritten;
        }
    }
    calculationPending_ = false;
    return result;
}

void TForm1::BitBtn3Click() {
    if (!ParticipantSelected(state_))
        return;
    const TInput& input = state_.SheetInput;
    // Put back the whole unit as it was before the last "Berechnen" of the shown round.
    if (calculationPending_)
        RestoreShownUnit(state_);
    ComputeScores(state_);
    ShowItemRows();
    ShowRound(input.Section, input.Round);
    if (state_.CataloguesLoaded)
        ShowStatusLine();
}

void TForm1::BitBtn1Click() {
    ClearSheet();
}

void TForm1::CheckBox1Click() {
    if (!ParticipantSelected(state_)) {
        dialogs_.ShowMessage(this, QStringLiteral(" kein Teilnehmer ausgewaehlt!"));
        return;
    }
    const TInput& input = state_.SheetInput;
    // The snapshot holds the flag as it was before the click, so "Abbruch" restores it.
    SnapshotShownUnit(state_);
    state_.CurrentParticipant.Unit(input.Section, input.Round).BonusFlag = CheckBox1->isChecked();
    Compute();
}

}  // namespace qm7
