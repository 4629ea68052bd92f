// The left column of the main window: the selected participant's data and placings,
// the participant list, and the status line.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "SheetGeometry.h"
#include "SheetTexts.h"
#include "TForm1.h"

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
    ComboBox1->setGeometry(16, 320, 145, 22);
}

void TForm1::ClearParticipantView() {
    ClearSheet();
    for (QLineEdit* field : ParticipantFields)
        field->setText(QStringLiteral(" "));
}

void TForm1::ShowStatusLine() {
    const TParticipant& p = state_.CurrentParticipant;
    const QString places =
        QStringLiteral("G:%1 B:%2 F:%3").arg(p.OverallPlace).arg(p.BuildPlace).arg(p.FlightPlace);
    const auto total = [](double value) { return QString::fromLatin1(StatusTotalText(value)); };
    Panel5->setText(QStringLiteral(" akt. Punkte: ") + total(p.BuildTotal) + QStringLiteral(" - ") +
                    total(p.FlightTotal) + QStringLiteral(" - ") + total(p.OverallTotal) +
                    QStringLiteral(" ") + places);
    ParticipantFields[7]->setText(places);
}

}  // namespace qm7
