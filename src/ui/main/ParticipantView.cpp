// The left column of the main window: the selected participant's data and placings,
// the participant list, the emblems; showing the working copy everywhere, and the
// status line.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "ParticipantTable.h"
#include "ScoreComputation.h"
#include "SheetGeometry.h"
#include "SheetTexts.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

void TForm1::CreateParticipantView() {
    const auto label = [this](const char* name, const QString& text, int left, int top) {
        auto* l = new QLabel(text, client_);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(SheetFont());
        l->setGeometry(left, top, left == 16 ? 64 : 170, 16);
        return l;
    };
    Label24 = label("Label24", QStringLiteral("Teilnehmerdaten"), 40, 144);
    const char* captionNames[] = {"Label25", "Label26", "Label27", "Label28",
                                  "Label29", "Label30", "Label33"};
    const QString captions[] = {QStringLiteral("Name"),     QStringLiteral("Verein"),
                                QStringLiteral("Startnr."), QStringLiteral("Modell"),
                                QStringLiteral("Kanal"),    QStringLiteral("Geräusch"),
                                QStringLiteral("Platz")};
    const int tops[] = {168, 184, 200, 216, 232, 248, 272};
    for (int n = 0; n < 7; ++n) {
        label(captionNames[n], captions[n], 16, tops[n]);
        auto* field = new QLineEdit(client_);
        field->setObjectName(QStringLiteral("Edit%1").arg(142 + n));
        field->setFont(SheetFont());
        field->setGeometry(80, tops[n], 105, 16);
        field->setReadOnly(true);
        field->setFrame(false);
        field->setFocusPolicy(Qt::NoFocus);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
        field->setPalette(colours);
        ParticipantFields[n + 1] = field;
    }
    label("Label31", QStringLiteral("Teilnehmer Auswählen"), 16, 296)->setFixedWidth(170);
    ComboBox1 = new QComboBox(client_);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFont(SheetFont());
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setGeometry(16, 320, 145, 22);
    // Only the user's picks and typing are changes; texts set by the program are not.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    CreateParticipantFinder();

    CreateEmblems();
    CreateTimer();
}

void TForm1::ClearParticipantView() {
    ClearSheet();
    for (QLineEdit* field : ParticipantFields)
        field->setText(QStringLiteral(" "));
}

void TForm1::RefreshParticipantView() {
    const TParticipant& p = state_.CurrentParticipant;
    const QString name = FromWindows1252(p.Name);
    // Whatever is shown now is this working copy: "Abbruch" must not put back points
    // that "Berechnen" took from the participant shown before.
    calculationPending_ = false;

    if (state_.RefreshRequest == RefreshParticipantAdded)
        ComboBox1->addItem(name);
    if (state_.RefreshRequest == RefreshTableReloaded)
        FillParticipantList();
    ShowCurrentInList();

    Label24->setText(QStringLiteral("Teilnehmer Nr. %1").arg(state_.CurrentNumber));
    Panel3->setText(QStringLiteral("Teilnehmer %1 von %2")
                        .arg(state_.CurrentNumber)
                        .arg(state_.ParticipantCount));
    if (!ParticipantSelected(state_)) {
        ShowNoParticipant();
        return;
    }
    ParticipantFields[1]->setText(name);
    ParticipantFields[2]->setText(FromWindows1252(p.Club));
    ParticipantFields[3]->setText(QString::number(p.StartNumber));
    ParticipantFields[4]->setText(FromWindows1252(p.Model));
    ParticipantFields[5]->setText(QString::number(p.Channel));
    ParticipantFields[6]->setText(QString::number(p.Noise));
    // A text longer than its field shows its beginning.
    for (QLineEdit* field : ParticipantFields)
        field->setCursorPosition(0);

    // Without catalogues nothing can be computed, but the sheet still shows this
    // participant's points, so that a save never stores those of the one shown before.
    const TInput& input = state_.SheetInput;
    ShowItemRows();
    ShowRound(input.Section, input.Round);
    if (state_.CataloguesLoaded) {
        ComputeScores(state_);
        ShowTotals(input.Section, input.Round);
        ShowStatusLine();
    } else {
        Panel5->setText(QStringLiteral(" keine Koeffizientendatei vorhanden!"));
        ParticipantFields[7]->clear();
    }
}

void TForm1::ShowNoParticipant() {
    // Nobody is selected: no participant's data, the sheet empty, the rows in catalogue order.
    for (QLineEdit* field : ParticipantFields)
        field->setText(QStringLiteral(" "));
    const int items = std::clamp(state_.SheetInput.Items, 0, MaxItems);
    for (int i = 1; i <= items; ++i)
        SetItemRow(i, i);
    {
        const QSignalBlocker quiet(CheckBox1);  // no computation for nobody
        ClearSheet();
    }
    Panel5->clear();
}

void TForm1::ShowStatusLine() {
    const TParticipant& p = state_.CurrentParticipant;
    const QString places =
        QStringLiteral("G:%1 B:%2 F:%3").arg(p.OverallPlace).arg(p.BuildPlace).arg(p.FlightPlace);
    const auto total = [](double value) { return QString::fromLatin1(StatusTotalText(value)); };
    Panel5->setText(QStringLiteral(" akt. Punkte: ") + total(p.Build.Result) +
                    QStringLiteral(" - ") + total(p.FlightTotal) + QStringLiteral(" - ") +
                    total(p.OverallTotal) + QStringLiteral(" ") + places);
    ParticipantFields[7]->setText(places);
    ParticipantFields[7]->setCursorPosition(0);
}

}  // namespace qm7
