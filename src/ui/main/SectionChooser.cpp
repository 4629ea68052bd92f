/*
 * Builds a group box of seven radio buttons and turns a change of the selected one into
 * sectionChosen(section, round). The constructor creates the buttons, and setCaptions hides those
 * the configuration does not use and fits the titles of the rest. select and mark find their
 * button through the same lookup but differ in the signal: select lets toggled through and so
 * announces a change, mark holds it back. The buttons are children of the group box, itself a
 * child of the client widget, so Qt deletes them with it.
 */
#include "SectionChooser.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "ContestModel.h"
#include "SheetGeometry.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// A section title too long for its button is cut with "…", keeping the round number;
// the tool tip and the name a screen reader says hold the whole caption.
void SetSectionCaption(QRadioButton* button, const QString& title, const QString& round) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int indicator =
        button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button) +
        button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
    const QFontMetrics metrics(button->font());
    // The round's width is set aside before the title is cut, so a suffix like " 2" survives
    // whole. The result holds for the button's present font and width; after a change of either
    // the caption has to be set again.
    const int room = button->width() - indicator - 2 - metrics.horizontalAdvance(round);
    button->setText(metrics.elidedText(title, Qt::ElideRight, room) + round);
    button->setToolTip(title + round);
    button->setAccessibleName(title + round);
}

}  // namespace

SectionChooser::SectionChooser(QWidget* client) : QObject(client) {
    setObjectName(QStringLiteral("SectionChooser"));
    group_ = new QGroupBox(QStringLiteral("Eingabe"), client);
    group_->setObjectName(QStringLiteral("RadioGroup1"));
    group_->setFont(SectionButtonFont());
    group_->setGeometry(32, 0, 150, 136);
    // The handler keeps section and round by value, since the connection outlives this call. Radio
    // buttons with one parent exclude each other, so one choice toggles two buttons.
    const auto radio = [this](const char* name, const QString& caption, int top, int section,
                              int round) {
        auto* b = new QRadioButton(caption, group_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(40 - 32, top, 136, 17);  // designed at left 40 of the window
        // A button that becomes the selected one; the one already selected sends nothing.
        connect(b, &QRadioButton::toggled, this, [this, section, round](bool checked) {
            if (checked)
                emit sectionChosen(section, round);
        });
        return b;
    };
    build_ = radio("Button_Bau", QStringLiteral("Baubewertung"), 16, SectionBuild, 1);
    compulsory_[0] =
        radio("Button_pflicht1", QStringLiteral("Pflicht 1"), 32, SectionCompulsory, 1);
    compulsory_[1] =
        radio("Button_Pflicht2", QStringLiteral("Pflicht 2"), 48, SectionCompulsory, 2);
    compulsory_[2] =
        radio("Button_Pflicht3", QStringLiteral("Pflicht 3"), 64, SectionCompulsory, 3);
    free_[0] = radio("Button_Kuer1", QStringLiteral("Kür 1"), 80, SectionFree, 1);
    free_[1] = radio("Button_Kuer2", QStringLiteral("Kür 2"), 96, SectionFree, 2);
    free_[2] = radio("Button_Kuer3", QStringLiteral("Kür 3"), 112, SectionFree, 3);
    mark(SectionBuild, 1);  // selected at design
}

void SectionChooser::setCaptions(const TContestConfig& c) {
    build_->setVisible(c.Build.Rounds >= 1);
    if (c.Build.Rounds >= 1)
        SetSectionCaption(build_, FromWindows1252(c.Build.Title), QString());
    // A round count outside 1 to 3 hides all three buttons. With 2 rounds the captions end in " 1"
    // and " 2" and the third button is hidden; a single round shows the bare title.
    const auto setup = [](QRadioButton* const(&buttons)[3], int rounds, const QString& title) {
        for (int r = 1; r <= 3; ++r) {
            QRadioButton* b = buttons[r - 1];
            const bool shown = rounds >= 1 && rounds <= 3 && r <= rounds;
            b->setVisible(shown);
            if (shown)
                SetSectionCaption(b, title, rounds == 1 ? QString() : QStringLiteral(" %1").arg(r));
        }
    };
    setup(compulsory_, c.Compulsory.Rounds, FromWindows1252(c.Compulsory.Title));
    setup(free_, c.Free.Rounds, FromWindows1252(c.Free.Title));
}

QRadioButton* SectionChooser::button(int section, int round) const {
    // Clamped before it becomes an index, so round 0 gives the first button. The build judging has
    // one button, whatever the round.
    const int r = std::clamp(round, 1, MaxRounds) - 1;
    return section == SectionCompulsory ? compulsory_[r]
           : section == SectionFree     ? free_[r]
                                        : build_;
}

void SectionChooser::select(int section, int round) {
    button(section, round)->setChecked(true);
}

void SectionChooser::mark(int section, int round) {
    QRadioButton* b = button(section, round);
    // Silences this button only. The one losing the selection still sends toggled(false), which
    // the handler ignores.
    const QSignalBlocker quiet(b);
    b->setChecked(true);
}

QList<QWidget*> SectionChooser::focusChain() const {
    return {build_, compulsory_[0], compulsory_[1], compulsory_[2], free_[0], free_[1], free_[2]};
}

}  // namespace qm7
