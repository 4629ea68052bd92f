/*
 * Offers the choices of counted rounds as radio items of a menu and shows the counts in labels. A
 * click only emits choicePicked; the counts change when markChoice or markCounts is called with a
 * known choice, which writes the pair to state_.SheetInput. showCounts reads those values back for
 * the labels, so it has to run after the marking. setCaptions and showCounts also read the
 * configuration and need a new call when it changes.
 */
#include "RoundMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "ContestModel.h"
#include "ElidedLabel.h"
#include "ScoreSheet.h"
#include "Windows1252.h"

namespace qm7 {

// The captions in the table and the label texts are starting texts, replaced by setCaptions and
// showCounts. The menu owns this object, the group and the items, while the labels belong to
// client.
RoundMenu::RoundMenu(ContestState& state, QMenu* menu, QWidget* client)
    : QObject(menu), state_(state) {
    setObjectName(QStringLiteral("RoundMenu"));
    const struct {
        const char* name;
        const char* caption;
    } choices[8] = {
        {"PFL_1", "1 Pflichtdurchgang"},
        {"PFL_2", "2 Pflichtdurchgänge"},
        {"PFL_3", "3 Pflichtdurchgänge"},
        {"PFL_1_Kuer_1", "1 Pflicht-, 1 Kürdurchgang"},
        {"PFL_2_Kuer_1", "2 Pflicht-, 1 Kürdurchgang"},
        {"PFL_2_Kuer_2", "2 Pflicht-, 2 Kürdurchgänge"},
        {"PFL_3_Kuer_1", "3 Pflicht-, 1 Kürdurchgang"},
        {"PFL_3_Kuer_2", "3 Plicht-, 2 Kürdurchgänge"},
    };
    // One choice of eight: radio marks.
    auto* group = new QActionGroup(menu);
    group->setObjectName(QStringLiteral("RoundChoiceGroup"));
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int n = 1; n <= 8; ++n) {
        QAction* item = menu->addAction(QString::fromUtf8(choices[n - 1].caption));
        item->setObjectName(QString::fromLatin1(choices[n - 1].name));
        item->setCheckable(true);
        group->addAction(item);
        // triggered comes from the user's click and not from setChecked, so markChoice does not
        // set off choicePicked.
        connect(item, &QAction::triggered, this, [this, n] { emit choicePicked(n); });
        choices_[n] = item;
    }

    const auto label = [client](const char* name, const QString& text, int top) {
        auto* l = new ElidedLabel(text, client);  // a long title ends in "…"
        l->setObjectName(QString::fromLatin1(name));
        QPalette colours = l->palette();
        colours.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(colours);
        l->setGeometry(640, top, 140, 16);
        return l;
    };
    buildLabel_ = label("Label32", QStringLiteral("Baubewertung"), 0);
    compulsoryLabel_ = label("Label41", QStringLiteral("2 Pflichtdurchgänge"), 16);
    freeLabel_ = label("Label47", QStringLiteral("1 Kürdurchgang"), 32);
}

void RoundMenu::markChoice(int choice) {
    // All marks go first, so a number out of range leaves none set and the counts in SheetInput as
    // they were.
    for (QAction* item : choices_)
        item->setChecked(false);
    if (choice < 1 || choice > RoundChoiceCount)
        return;
    state_.SheetInput.CompulsoryRoundsFlown = RoundChoiceAt(choice).compulsory;
    state_.SheetInput.FreeRoundsFlown = RoundChoiceAt(choice).free;
    choices_[choice]->setChecked(true);
}

void RoundMenu::markCounts(int compulsory, int free) {
    markChoice(RoundChoiceFor(compulsory, free));
}

void RoundMenu::showCounts() {
    const TContestConfig& c = state_.Config;
    const TInput& input = state_.SheetInput;
    // Works for a single digit, 0 to 9: count 2 and title "Pflicht" give "2 Pflicht".
    const auto counted = [](int count, const std::string& title) {
        // The digit is the one character "0" + count.
        return QString(QChar(char16_t(u'0' + count))) + QLatin1Char(' ') + FromWindows1252(title);
    };
    buildLabel_->setVisible(c.Build.Rounds > 0);
    if (c.Build.Rounds > 0)
        buildLabel_->setText(FromWindows1252(c.Build.Title));
    compulsoryLabel_->setVisible(c.Compulsory.Rounds > 0);
    if (c.Compulsory.Rounds > 0)
        compulsoryLabel_->setText(counted(input.CompulsoryRoundsFlown, c.Compulsory.Title));
    freeLabel_->setVisible(c.Free.Rounds > 0);
    if (c.Free.Rounds > 0)
        freeLabel_->setText(counted(input.FreeRoundsFlown, c.Free.Title));
    // The labels shorten long titles, so the tooltip carries the whole text.
    for (QLabel* label : {buildLabel_, compulsoryLabel_, freeLabel_})
        label->setToolTip(label->text());
}

void RoundMenu::setCaptions() {
    const TContestConfig& c = state_.Config;
    const QString compulsory = FromWindows1252(c.Compulsory.Title);
    const QString free = FromWindows1252(c.Free.Title);
    for (int n = 1; n <= RoundChoiceCount; ++n) {
        const RoundChoice choice = RoundChoiceAt(n);
        // The configuration must hold at least the choice's rounds in both sections: with 2
        // compulsory and 1 free round held, the pair 1 and 1 is offered, the pair 3 and 1 is not.
        const bool offered =
            c.Compulsory.Rounds >= choice.compulsory && c.Free.Rounds >= choice.free;
        choices_[n]->setVisible(offered);
        if (!offered)
            continue;
        if (choice.free == 0) {
            choices_[n]->setText(QStringLiteral("%1 %2").arg(choice.compulsory).arg(compulsory));
        } else {
            choices_[n]->setText(QStringLiteral("%1%2, %3 %4")
                                     .arg(choice.compulsory)
                                     .arg(compulsory)
                                     .arg(choice.free)
                                     .arg(free));
        }
    }
}

}  // namespace qm7
