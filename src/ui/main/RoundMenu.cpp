// The menu "Einstellungen" with its eight choices of counted rounds, the three blue
// round labels and the captions of the menu "Ergebnis", all following the configuration.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "ElidedLabel.h"
#include "SheetGeometry.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

struct RoundChoice {
    int compulsory;
    int free;
};
// Choices 1..8: the counted compulsory and free rounds.
constexpr RoundChoice Choices[8] = {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};

}  // namespace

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
    state.SheetInput.CompulsoryRoundsFlown = Choices[choice - 1].compulsory;
    state.SheetInput.FreeRoundsFlown = Choices[choice - 1].free;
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
    if (choice < 1 || choice > 8)
        return;
    state_.SheetInput.CompulsoryRoundsFlown = Choices[choice - 1].compulsory;
    state_.SheetInput.FreeRoundsFlown = Choices[choice - 1].free;
    RoundChoices[choice]->setChecked(true);
}

void TForm1::SelectRoundChoice(int compulsory, int free) {
    int choice = 0;
    if (free == 0) {
        choice = compulsory;
    } else if (free == 1) {
        choice = (compulsory == 1 || compulsory == 2) ? compulsory + 3 : compulsory == 3 ? 7 : 0;
    } else if (free == 2) {
        choice = 2 * compulsory + 2;
    }
    MenueItemEinst(choice);
}

void TForm1::Label_Durchgang() {
    const TContestConfig& c = state_.Config;
    const TInput& input = state_.SheetInput;
    const auto counted = [](int count, const std::string& title) {
        // The digit is the one character "0" + count.
        return QString(QChar(char16_t(u'0' + count))) + QLatin1Char(' ') + FromWindows1252(title);
    };
    Label32->setVisible(c.BuildEnabled > 0);
    if (c.BuildEnabled > 0)
        Label32->setText(FromWindows1252(c.BuildTitle));
    Label41->setVisible(c.CompulsoryRounds > 0);
    if (c.CompulsoryRounds > 0) {
        Label41->setText(counted(input.CompulsoryRoundsFlown, c.CompulsoryTitle));
    }
    Label47->setVisible(c.FreeRounds > 0);
    if (c.FreeRounds > 0)
        Label47->setText(counted(input.FreeRoundsFlown, c.FreeTitle));
    for (QLabel* label : {Label32, Label41, Label47})
        label->setToolTip(label->text());
}

void TForm1::MenueItemEinstInit() {
    const TContestConfig& c = state_.Config;
    const QString compulsory = FromWindows1252(c.CompulsoryTitle);
    const QString free = FromWindows1252(c.FreeTitle);
    for (int n = 1; n <= 8; ++n) {
        const RoundChoice& choice = Choices[n - 1];
        const bool offered = c.CompulsoryRounds >= choice.compulsory && c.FreeRounds >= choice.free;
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
    Baubewertung1->setVisible(c.BuildEnabled >= 1);
    if (c.BuildEnabled >= 1)
        Baubewertung1->setText(result + FromWindows1252(c.BuildTitle));
    const bool compulsory = c.CompulsoryRounds >= 1;
    const bool free = c.FreeRounds >= 1;
    Pflichtwertung->setVisible(compulsory);
    if (compulsory)
        Pflichtwertung->setText(result + FromWindows1252(c.CompulsoryTitle));
    Kuerwertung->setVisible(free);
    if (free)
        Kuerwertung->setText(result + FromWindows1252(c.FreeTitle));
    Fluggesamtwertung->setVisible(compulsory && free);
    if (compulsory && free)
        Fluggesamtwertung->setText(QStringLiteral("Gesamtflugwertung"));
    Gesamtergebnis1->setVisible(true);
}

}  // namespace qm7
