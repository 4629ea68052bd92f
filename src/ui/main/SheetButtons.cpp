// The score sheet's buttons "&Berechnen", "&Speichern", "&Abbruch", "&Löschen" and the
// "Bonus" box.
#include <QCheckBox>
#include <QPushButton>

#include "ButtonIcons.h"
#include "ContestFile.h"
#include "Dialogs.h"
#include "ScoreComputation.h"
#include "SectionCounts.h"
#include "SheetGeometry.h"
#include "SheetUnit.h"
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
    if (state_.CurrentNumber <= 0) {
        dialogs_.ShowMessage(this, QStringLiteral(" kein Teilnehmer ausgewaehlt!"));
        return;
    }
    const TInput& input = state_.SheetInput;
    SnapshotRoundPoints(input.Section, input.Round);
    const bool failed = ReadSheet(input.Section, input.Round);
    calculationPending_ = true;
    if (failed) {
        dialogs_.ShowMessage(this, QStringLiteral(" fehlerhafte Daten!"));
        return;
    }
    if (!state_.CataloguesLoaded)
        return;
    ComputeScores(state_);
    ShowTotals(input.Section, input.Round);
    ShowStatusLine();
}

void TForm1::BitBtn2Click() {
    const TInput& input = state_.SheetInput;
    if (state_.CurrentNumber <= 0 || state_.CurrentNumber > MaxParticipants) {
        dialogs_.ShowMessage(this, QStringLiteral(" bitbtn2 kein Teilnehmer ausgewaehlt!"));
    } else if (ReadSheet(input.Section, input.Round)) {
        dialogs_.ShowMessage(this, QStringLiteral(" fehlerhafte Daten!"));
    } else {
        if (state_.CataloguesLoaded)
            ComputeScores(state_);
        ShowTotals(input.Section, input.Round);
        ShowStatusLine();
        state_.Participants[state_.CurrentNumber] = state_.CurrentParticipant;
        const FileStatus written = WriteContestFile(state_);
        if (!written)
            ShowFileStatusMessage(written.message);
    }
    calculationPending_ = false;
}

void TForm1::BitBtn3Click() {
    if (state_.CurrentNumber <= 0)
        return;
    const TInput& input = state_.SheetInput;
    if (calculationPending_) {
        // Put back the points of the last "Berechnen" of the shown round.
        const SectionCounts counts = CountsOf(state_.Config, input.Section);
        SheetUnit from(state_.SavedParticipant, input.Section, input.Round);
        SheetUnit to(state_.CurrentParticipant, input.Section, input.Round);
        for (int i = 1; i <= counts.items; ++i) {
            for (int j = 1; j <= counts.judges; ++j)
                to.Points(i, j) = from.Points(i, j);
        }
        for (int k = 1; k <= MaxExtraPoints; ++k)
            to.ExtraPoints(k) = from.ExtraPoints(k);
    }
    ComputeScores(state_);
    ShowRound(input.Section, input.Round);
}

void TForm1::BitBtn1Click() {
    ClearSheet();
}

void TForm1::CheckBox1Click() {
    const TInput& input = state_.SheetInput;
    SheetUnit(state_.CurrentParticipant, input.Section, input.Round).BonusFlag() =
        CheckBox1->isChecked();
    BitBtn4Click();
}

}  // namespace qm7
