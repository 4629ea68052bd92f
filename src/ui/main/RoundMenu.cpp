// The menu "Einstellungen" with its eight choices of counted rounds, the three blue
// round labels and the captions of the menu "Ergebnis", all following the configuration.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "ElidedLabel.h"
#include "ScoreSheet.h"
#include "SheetGeometry.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

void TForm1::CreateRoundLabels() {
    const auto label = [this](const char* name, const QString& text, int top) {
        auto* l = new ElidedLabel(text, client_);  // a long title ends in "…"
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(SheetFont());
        QPalette colours = l->palette();
        colours.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(colours);
        l->setGeometry(640, top, 140, 16);
        return l;
    };
    Label32 = label("Label32", QStringLiteral("Baubewertung"), 0);
    Label41 = label("Label41", QStringLiteral("2 Pflichtdurchgänge"), 16);
    Label47 = label("Label47", QStringLiteral("1 Kürdurchgang"), 32);
}

// A choice of the menu: set the pair, save the sheet, mark the choice, update the labels.
static void ChooseRounds(TForm1& form, ContestState& state, int choice) {
    state.SheetInput.CompulsoryRoundsFlown = RoundChoiceAt(choice).compulsory;
    state.SheetInput.FreeRoundsFlown = RoundChoiceAt(choice).free;
    form.BitBtn2Click();
    form.MenueItemEinst(choice);
    form.Label_Durchgang();
}

void TForm1::PFL_1Click() {
    ChooseRounds(*this, state_, 1);
}
void TForm1::PFL_2Click() {
    ChooseRounds(*this, state_, 2);
}
void TForm1::PFL_3Click() {
    ChooseRounds(*this, state_, 3);
}
void TForm1::PFL_1_Kuer_1Click() {
    ChooseRounds(*this, state_, 4);
}
void TForm1::PFL_2_Kuer_1Click() {
    ChooseRounds(*this, state_, 5);
}
void TForm1::PFL_2_Kuer_2Click() {
    ChooseRounds(*this, state_, 6);
}
void TForm1::PFL_3_Kuer_1Click() {
    ChooseRounds(*this, state_, 7);
}
void TForm1::PFL_3_Kuer_2Click() {
    ChooseRounds(*this, state_, 8);
}

void TForm1::MenueItemEinst(int choice) {
    for (QAction* item : RoundChoices)
        item->setChecked(false);
    if (choice < 1 || choice > RoundChoiceCount)
        return;
    state_.SheetInput.CompulsoryRoundsFlown = RoundChoiceAt(choice).compulsory;
    state_.SheetInput.FreeRoundsFlown = RoundChoiceAt(choice).free;
    RoundChoices[choice]->setChecked(true);
}

void TForm1::SelectRoundChoice(int compulsory, int free) {
    MenueItemEinst(RoundChoiceFor(compulsory, free));
}

void TForm1::Label_Durchgang() {
    const TContestConfig& c = state_.Config;
    const TInput& input = state_.SheetInput;
    const auto counted = [](int count, const std::string& title) {
        // The digit is the one character "0" + count.
        return QString(QChar(char16_t(u'0' + count))) + QLatin1Char(' ') + FromWindows1252(title);
    };
    Label32->setVisible(c.Build.Rounds > 0);
    if (c.Build.Rounds > 0)
        Label32->setText(FromWindows1252(c.Build.Title));
    Label41->setVisible(c.Compulsory.Rounds > 0);
    if (c.Compulsory.Rounds > 0) {
        Label41->setText(counted(input.CompulsoryRoundsFlown, c.Compulsory.Title));
    }
    Label47->setVisible(c.Free.Rounds > 0);
    if (c.Free.Rounds > 0)
        Label47->setText(counted(input.FreeRoundsFlown, c.Free.Title));
    for (QLabel* label : {Label32, Label41, Label47})
        label->setToolTip(label->text());
}

void TForm1::MenueItemEinstInit() {
    const TContestConfig& c = state_.Config;
    const QString compulsory = FromWindows1252(c.Compulsory.Title);
    const QString free = FromWindows1252(c.Free.Title);
    for (int n = 1; n <= RoundChoiceCount; ++n) {
        const RoundChoice choice = RoundChoiceAt(n);
        const bool offered =
            c.Compulsory.Rounds >= choice.compulsory && c.Free.Rounds >= choice.free;
        RoundChoices[n]->setVisible(offered);
        if (!offered)
            continue;
        if (choice.free == 0) {
            RoundChoices[n]->setText(
                QStringLiteral("%1 %2").arg(choice.compulsory).arg(compulsory));
        } else {
            RoundChoices[n]->setText(QStringLiteral("%1%2, %3 %4")
                                         .arg(choice.compulsory)
                                         .arg(compulsory)
                                         .arg(choice.free)
                                         .arg(free));
        }
    }
}

void TForm1::MenueItemErgebnisInit() {
    const TContestConfig& c = state_.Config;
    for (QAction* item :
         {Baubewertung1, Pflichtwertung, Kuerwertung, Fluggesamtwertung, Gesamtergebnis1}) {
        item->setChecked(false);
    }
    const QString result = QStringLiteral("Ergebnis ");
    Baubewertung1->setVisible(c.Build.Rounds >= 1);
    if (c.Build.Rounds >= 1)
        Baubewertung1->setText(result + FromWindows1252(c.Build.Title));
    const bool compulsory = c.Compulsory.Rounds >= 1;
    const bool free = c.Free.Rounds >= 1;
    Pflichtwertung->setVisible(compulsory);
    if (compulsory)
        Pflichtwertung->setText(result + FromWindows1252(c.Compulsory.Title));
    Kuerwertung->setVisible(free);
    if (free)
        Kuerwertung->setText(result + FromWindows1252(c.Free.Title));
    Fluggesamtwertung->setVisible(compulsory && free);
    if (compulsory && free)
        Fluggesamtwertung->setText(QStringLiteral("Gesamtflugwertung"));
    Gesamtergebnis1->setVisible(true);
}

}  // namespace qm7
