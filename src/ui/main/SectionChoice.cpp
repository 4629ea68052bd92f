// The seven radio buttons that choose the section and round shown on the score sheet.
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ScoreComputation.h"
#include "ScoreSheet.h"
#include "SheetGeometry.h"
#include "TForm1.h"

namespace qm7 {

void TForm1::CreateSectionButtons() {
    RadioGroup1 = new QGroupBox(QStringLiteral("Eingabe"), client_);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setFont(SectionButtonFont());
    RadioGroup1->setGeometry(32, 0, 150, 136);
    // The frame runs through the middle of the title, leaving the designed button
    // positions inside it.
    RadioGroup1->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    const auto radio = [this](const char* name, const QString& caption, int top) {
        auto* b = new QRadioButton(caption, RadioGroup1);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(SectionButtonFont());
        b->setGeometry(40 - 32, top, 136, 17);  // designed at left 40 of the window
        connect(b, &QRadioButton::toggled, this,
                [this, b](bool checked) { OnSectionButtonToggled(b, checked); });
        return b;
    };
    Button_Bau = radio("Button_Bau", QStringLiteral("Baubewertung"), 16);
    Button_pflicht1 = radio("Button_pflicht1", QStringLiteral("Pflicht 1"), 32);
    Button_Pflicht2 = radio("Button_Pflicht2", QStringLiteral("Pflicht 2"), 48);
    Button_Pflicht3 = radio("Button_Pflicht3", QStringLiteral("Pflicht 3"), 64);
    Button_Kuer1 = radio("Button_Kuer1", QStringLiteral("Kür 1"), 80);
    Button_Kuer2 = radio("Button_Kuer2", QStringLiteral("Kür 2"), 96);
    Button_Kuer3 = radio("Button_Kuer3", QStringLiteral("Kür 3"), 112);
    const QSignalBlocker quiet(Button_Bau);
    Button_Bau->setChecked(true);  // selected at design, without running its handler
}

// A button that becomes the selected one; the one already selected sends nothing.
void TForm1::OnSectionButtonToggled(QRadioButton* button, bool checked) {
    if (!checked)
        return;
    if (button == Button_Bau)
        Button_BauClick();
    if (button == Button_pflicht1)
        Button_pflicht1Click();
    if (button == Button_Pflicht2)
        Button_Pflicht2Click();
    if (button == Button_Pflicht3)
        Button_Pflicht3Click();
    if (button == Button_Kuer1)
        Button_Kuer1Click();
    if (button == Button_Kuer2)
        Button_Kuer2Click();
    if (button == Button_Kuer3)
        Button_Kuer3Click();
}

void TForm1::ChooseSection(int section, int round) {
    // The section shown so far is saved first. A sheet with a faulty field stays as typed,
    // on its section, with that field focused; any other outcome lets the choice go on.
    if (state_.ContestFileOpen && SaveSheet() == SheetSave::FaultyData) {
        CheckSectionButton(state_.SheetInput.Section, state_.SheetInput.Round);
        return;
    }
    TInput& input = state_.SheetInput;
    input.Section = section;
    if (section != SectionBuild)
        input.Round = round;
    FillSheetInput(state_, section);
    BuildSheet();
    ShowItemRows();
    ComputeScores(state_);
    ShowRound(section, section == SectionBuild ? 1 : round);
    calculationPending_ = false;
}

QRadioButton* TForm1::SectionButton(int section, int round) const {
    QRadioButton* const compulsory[] = {Button_pflicht1, Button_Pflicht2, Button_Pflicht3};
    QRadioButton* const free[] = {Button_Kuer1, Button_Kuer2, Button_Kuer3};
    const int r = std::clamp(round, 1, MaxRounds) - 1;
    return section == SectionCompulsory ? compulsory[r]
           : section == SectionFree     ? free[r]
                                        : Button_Bau;
}

void TForm1::CheckSectionButton(int section, int round) {
    QRadioButton* button = SectionButton(section, round);
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

void TForm1::Button_BauClick() {
    ChooseSection(SectionBuild, 1);
}
void TForm1::Button_pflicht1Click() {
    ChooseSection(SectionCompulsory, 1);
}
void TForm1::Button_Pflicht2Click() {
    ChooseSection(SectionCompulsory, 2);
}
void TForm1::Button_Pflicht3Click() {
    ChooseSection(SectionCompulsory, 3);
}
void TForm1::Button_Kuer1Click() {
    ChooseSection(SectionFree, 1);
}
void TForm1::Button_Kuer2Click() {
    ChooseSection(SectionFree, 2);
}
void TForm1::Button_Kuer3Click() {
    ChooseSection(SectionFree, 3);
}

}  // namespace qm7
