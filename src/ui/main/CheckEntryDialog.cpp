/*
 * Has the points of a judged unit typed a second time and settles each difference from the first
 * entry. The constructor builds the entry page; compareClicked reads it into a copy of the first
 * unit and either accepts at once or fills differences_ and lets showDifferences add a second page
 * with a choice for each. enableTake and takeClicked both ask choiceOf, so the button is enabled
 * by the same test that later fills chosen_. Items, judges and extra points count from 1; zeros in
 * a Field mark what is not a point. The dialog changes only its own copies, which the caller reads
 * after acceptance.
 */
#include "CheckEntryDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Dialogs.h"
#include "TextColumns.h"
#include "TypedNumbers.h"

namespace qm7 {

namespace {

// The value as the contest file keeps it; two entries agree when these texts do.
QString ValueText(double value) {
    return QString::fromLatin1(FormatFixed(value, 1));
}

// Comparing the texts ignores differences too small to be kept: 7.5 and 7.50000001 both give "7.5"
// and count as equal, where comparing the doubles would report a difference nobody could see.
bool SameValue(double a, double b) {
    return FormatFixed(a, 1) == FormatFixed(b, 1);
}

// The bonus flag travels through a Difference as 1.0 or 0.0; this turns the number back into a
// word.
QString YesNo(double flag) {
    return flag != 0 ? QStringLiteral("ja") : QStringLiteral("nein");
}

// A typed point or extra point, within the bound the sheet keeps.
std::optional<double> TypedPoint(const QString& text) {
    const std::optional<double> typed = ParseTypedPoints(text);
    // The bound holds for both signs, and a value exactly at LargestPointValue still passes.
    if (!typed || std::fabs(*typed) > LargestPointValue)
        return std::nullopt;
    return typed;
}

}  // namespace

// The unit is copied, so the caller's own is never written. chosen_ starts as the first entry,
// which is already the right result when both entries agree, since compareClicked then accepts
// without touching it.
CheckEntryDialog::CheckEntryDialog(const CheckEntryShape& shape, const TJudgedUnit& first,
                                   Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), shape_(shape), first_(first), chosen_(first), dialogs_(dialogs) {
    setObjectName(QStringLiteral("CheckEntryDialog"));
    setWindowTitle(QStringLiteral("Kontrolleingabe – ") + shape_.unitName);
    // A font of its own, which the main window's zoom scales for every control in it.
    setFont(font());

    pages_ = new QStackedWidget(this);
    auto* entryPage = new QWidget(pages_);
    entryPage->setObjectName(QStringLiteral("Eingabe"));
    createEntryPage(entryPage);
    // Added first and so at index 0, by which showDifferences later finds this page.
    pages_->addWidget(entryPage);

    compareButton_ = new QPushButton(QStringLiteral("&Vergleichen"), this);
    compareButton_->setObjectName(QStringLiteral("Vergleichen"));
    // Buttons in a QDialog are auto-default; without this, Enter in a point field would press one
    // of them and could compare or cancel halfway through typing.
    compareButton_->setAutoDefault(false);
    takeButton_ = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    takeButton_->setObjectName(QStringLiteral("Uebernehmen"));
    takeButton_->setAutoDefault(false);
    // Takes the place of the compare button once showDifferences has something to decide.
    takeButton_->setVisible(false);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    cancel->setAutoDefault(false);
    connect(compareButton_, &QPushButton::clicked, this, &CheckEntryDialog::compareClicked);
    connect(takeButton_, &QPushButton::clicked, this, &CheckEntryDialog::takeClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(compareButton_);
    buttons->addWidget(takeButton_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
}

void CheckEntryDialog::createEntryPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    auto* intro =
        new QLabel(QStringLiteral("Die Punkte von %1 noch einmal vom Wertungsbogen eingeben:")
                       .arg(shape_.unitName),
                   page);
    grid->addWidget(intro, 0, 0, 1, shape_.judges + 1);
    for (int j = 1; j <= shape_.judges; ++j) {
        auto* header = new QLabel(QStringLiteral("PW %1").arg(j), page);
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 1, j);
    }
    // pointEdits_ has room for MaxItems rows, so a longer list of names is cut. readEntry and
    // compareClicked use the same bound and thus visit exactly the rows created here.
    const int items = std::min<int>(static_cast<int>(shape_.itemNames.size()), MaxItems);
    for (int i = 1; i <= items; ++i) {
        const QString& item = shape_.itemNames[i - 1];
        // Rows 0 and 1 hold the introduction and the judge headers, so item 1 stands in row 2;
        // with 5 items the last is in row 6 and the next free row is 7.
        grid->addWidget(new QLabel(item, page), i + 1, 0);
        for (int j = 1; j <= shape_.judges; ++j) {
            auto* field = new QLineEdit(page);
            field->setObjectName(QStringLiteral("Kontrolle%1_%2").arg(i).arg(j));
            field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000.0")));
            field->setAlignment(Qt::AlignRight);
            field->setAccessibleName(QStringLiteral("%1, Punktwerter %2").arg(item).arg(j));
            grid->addWidget(field, i + 1, j);
            pointEdits_[i][j] = field;
        }
    }
    int row = items + 2;
    if (shape_.bonus) {
        bonusBox_ = new QCheckBox(QStringLiteral("Bonus"), page);
        bonusBox_->setObjectName(QStringLiteral("KontrolleBonus"));
        grid->addWidget(bonusBox_, row++, 0);
    }
    // Where the shape has no bonus or extra points, the pointers stay null, and readEntry takes
    // that as the sign to leave the first entry's values alone.
    if (shape_.extra) {
        grid->addWidget(new QLabel(QStringLiteral("Zusatzpunkte"), page), row, 0);
        for (int k = 1; k <= MaxExtraPoints; ++k) {
            auto* field = new QLineEdit(page);
            field->setObjectName(QStringLiteral("KontrolleZusatz%1").arg(k));
            field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000.0")));
            field->setAlignment(Qt::AlignRight);
            field->setPlaceholderText(QStringLiteral("0"));
            field->setAccessibleName(QStringLiteral("Zusatzpunkte %1").arg(k));
            grid->addWidget(field, row, k);
            extraEdits_[k] = field;
        }
        ++row;
    }
    // row is now the first unused one; it takes the spare height and keeps the fields together at
    // the top.
    grid->setRowStretch(row, 1);
}

// The order of the tests matters: an item above 0 is a point, otherwise an index above 0 is an
// extra point, and what remains is the bonus. {2, 3} gives "Punktwerter 3" with the second item's
// name, {0, 2} gives "Zusatzpunkte 2".
QString CheckEntryDialog::fieldName(const Field& field) const {
    if (field.item > 0) {
        return QStringLiteral("Punktwerter %1, %2")
            .arg(field.index)
            .arg(shape_.itemNames.value(field.item - 1));
    }
    if (field.index > 0)
        return QStringLiteral("Zusatzpunkte %1").arg(field.index);
    return QStringLiteral("Bonus");
}

void CheckEntryDialog::showMessage(const QString& text) {
    dialogs_.ShowMessage(this, text);
}

// Stops at the first faulty field, row by row, so second may be partly filled when false is
// returned; compareClicked then drops it.
bool CheckEntryDialog::readEntry(TJudgedUnit& second) {
    const auto faulty = [this](QLineEdit* edit, const QString& text) {
        // The faulty text is selected, so that typing replaces it.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        showMessage(text);
        return false;
    };
    const int items = std::min<int>(static_cast<int>(shape_.itemNames.size()), MaxItems);
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= shape_.judges; ++j) {
            QLineEdit* edit = pointEdits_[i][j];
            const QString place = fieldName({i, j});
            // An empty point is refused rather than read as 0; a judge's zero has to be typed.
            // Extra points below are treated the other way.
            if (edit->text().trimmed().isEmpty())
                return faulty(edit,
                              QStringLiteral("Bitte jeden Punktwert eingeben (%1).").arg(place));
            const std::optional<double> typed = TypedPoint(edit->text());
            if (!typed) {
                return faulty(edit, QStringLiteral("„%1“ ist kein gültiger Punktwert (%2).")
                                        .arg(edit->text(), place));
            }
            second.Points[i][j] = *typed;
        }
    }
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        QLineEdit* edit = extraEdits_[k];
        if (edit == nullptr)
            continue;
        // Extra points left empty are none.
        const std::optional<double> typed = edit->text().trimmed().isEmpty()
                                                ? std::optional<double>(0.0)
                                                : TypedPoint(edit->text());
        if (!typed) {
            return faulty(edit, QStringLiteral("„%1“ ist kein gültiger Punktwert (%2).")
                                    .arg(edit->text(), fieldName({0, k})));
        }
        second.ExtraPoints[k] = *typed;
    }
    if (bonusBox_ != nullptr)
        second.BonusFlag = bonusBox_->isChecked();
    return true;
}

void CheckEntryDialog::compareClicked() {
    // Starts as a copy of the first entry, so whatever the grid does not ask for agrees by itself.
    TJudgedUnit second = first_;
    if (!readEntry(second))
        return;
    differences_.clear();
    const int items = std::min<int>(static_cast<int>(shape_.itemNames.size()), MaxItems);
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= shape_.judges; ++j) {
            if (!SameValue(first_.Points[i][j], second.Points[i][j]))
                differences_.push_back({{i, j}, first_.Points[i][j], second.Points[i][j]});
        }
    }
    if (shape_.bonus && first_.BonusFlag != second.BonusFlag) {
        // The flag is put in as 1.0 or 0.0 to fit the same structure as points; the Field {0, 0}
        // tells it apart later.
        differences_.push_back(
            {{0, 0}, first_.BonusFlag ? 1.0 : 0.0, second.BonusFlag ? 1.0 : 0.0});
    }
    if (shape_.extra) {
        for (int k = 1; k <= MaxExtraPoints; ++k) {
            if (!SameValue(first_.ExtraPoints[k], second.ExtraPoints[k]))
                differences_.push_back({{0, k}, first_.ExtraPoints[k], second.ExtraPoints[k]});
        }
    }
    if (differences_.empty()) {
        agreed_ = true;
        accept();
        return;
    }
    showDifferences();
}

// The texts keep the order of differences_; showDifferences relies on this when it takes the text
// at n for the difference at n.
QStringList CheckEntryDialog::differenceTexts() const {
    QStringList texts;
    for (const Difference& d : differences_) {
        const bool flag = d.field.item == 0 && d.field.index == 0;
        const QString first = flag ? YesNo(d.first) : ValueText(d.first);
        const QString second = flag ? YesNo(d.second) : ValueText(d.second);
        texts << QStringLiteral("%1: erste Eingabe %2, Kontrolle %3")
                     .arg(fieldName(d.field), first, second);
    }
    return texts;
}

void CheckEntryDialog::showDifferences() {
    // Created without a parent; the scroll area takes ownership when the page is set as its widget
    // below.
    differencePage_ = new QWidget;
    differencePage_->setObjectName(QStringLiteral("Abweichungen"));
    auto* grid = new QGridLayout(differencePage_);
    auto* intro = new QLabel(
        QStringLiteral("Die beiden Eingaben weichen in %1 Feldern ab. Bitte für jedes Feld "
                       "den richtigen Wert wählen:")
            .arg(differences_.size()),
        differencePage_);
    if (differences_.size() == 1)
        intro->setText(
            QStringLiteral("Die beiden Eingaben weichen in einem Feld ab. Bitte den "
                           "richtigen Wert wählen:"));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 6);
    const QStringList texts = differenceTexts();
    for (size_t n = 0; n < differences_.size(); ++n) {
        // A reference, because the new controls are stored in the Difference itself, where
        // choiceOf looks for them.
        Difference& d = differences_[n];
        // Each difference takes two lines: the field with both values, below it the choice.
        const int row = 2 * static_cast<int>(n) + 1;
        const QString name = QStringLiteral("Abweichung%1").arg(n + 1);
        auto* text = new QLabel(texts[static_cast<qsizetype>(n)], differencePage_);
        text->setObjectName(name);
        grid->addWidget(text, row, 0, 1, 6);
        // Each difference needs a group of its own: all radio buttons here share one parent and
        // would otherwise exclude each other across the whole page.
        auto* choice = new QButtonGroup(differencePage_);
        d.takeFirst = new QRadioButton(QStringLiteral("erste Eingabe"), differencePage_);
        d.takeFirst->setObjectName(name + QStringLiteral("Erste"));
        d.takeSecond = new QRadioButton(QStringLiteral("Kontrolle"), differencePage_);
        d.takeSecond->setObjectName(name + QStringLiteral("Kontrolle"));
        choice->addButton(d.takeFirst);
        choice->addButton(d.takeSecond);
        grid->addWidget(d.takeFirst, row + 1, 1);
        grid->addWidget(d.takeSecond, row + 1, 2);
        // The signal comes for the button switched off as well as for the one switched on.
        // enableTake works out its answer anew each time, so the last call settles it.
        connect(choice, &QButtonGroup::buttonToggled, this, &CheckEntryDialog::enableTake);
        if (d.field.item == 0 && d.field.index == 0)
            continue;  // the bonus is either ticked or not
        d.takeOther = new QRadioButton(QStringLiteral("anderer Wert:"), differencePage_);
        d.takeOther->setObjectName(name + QStringLiteral("Andere"));
        choice->addButton(d.takeOther);
        d.other = new QLineEdit(differencePage_);
        d.other->setObjectName(name + QStringLiteral("Wert"));
        d.other->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000.0")));
        d.other->setAlignment(Qt::AlignRight);
        d.other->setAccessibleName(fieldName(d.field) + QStringLiteral(", anderer Wert"));
        grid->addWidget(d.takeOther, row + 1, 3);
        grid->addWidget(d.other, row + 1, 4);
        // Typing a third value chooses it.
        QRadioButton* other = d.takeOther;
        // enableTake is called here as well, because further typing leaves the radio button
        // checked and toggles nothing, while the text may have become a valid point or ceased to
        // be one.
        connect(d.other, &QLineEdit::textEdited, this, [this, other] {
            other->setChecked(true);
            enableTake();
        });
    }
    // With 3 differences the last choice stands in row 6, and the empty row 7 takes the spare
    // height.
    grid->setRowStretch(2 * static_cast<int>(differences_.size()) + 1, 1);
    // Column 0 stays empty beside the choices and indents them below their text; column 5 takes
    // the spare width.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    grid->setColumnStretch(5, 1);

    auto* scroll = new QScrollArea(pages_);
    scroll->setObjectName(QStringLiteral("AbweichungenListe"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(differencePage_);
    scroll->setFrameShape(QFrame::NoFrame);
    pages_->addWidget(scroll);
    pages_->setCurrentWidget(scroll);
    // The entry grid, no longer shown, no longer sets the dialog's size.
    pages_->widget(0)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The dialog grows to show every difference whole, up to most of the screen; beyond
    // that the list scrolls.
    const QSize wanted = differencePage_->sizeHint();
    // A free screen area of 1920 by 1000 allows the list a minimum of at most 1728 by 600. The
    // scroll bar's width is added so that it does not take room from the rows when it appears.
    const QRect room = screen()->availableGeometry();
    scroll->setMinimumSize(
        std::min(wanted.width() + scroll->verticalScrollBar()->sizeHint().width(),
                 room.width() * 9 / 10),
        std::min(wanted.height(), room.height() * 6 / 10));
    // Must come after the list's minimum size is set and the entry page's size is ignored, since
    // both enter into the size computed here.
    adjustSize();
    // From here on the entry cannot be compared again; the dialog ends by taking the choices or by
    // cancelling.
    compareButton_->setVisible(false);
    takeButton_->setVisible(true);
    takeButton_->setDefault(true);
    // No choice has been made yet, so this leaves the button disabled at first.
    enableTake();
}

// Writes value only when it returns true. The group lets one button at most be checked, so the
// order of the tests does not matter.
bool CheckEntryDialog::choiceOf(const Difference& d, double& value) const {
    if (d.takeFirst->isChecked()) {
        value = d.first;
        return true;
    }
    if (d.takeSecond->isChecked()) {
        value = d.second;
        return true;
    }
    // For the bonus takeOther was never created and is null. With a third value chosen, a text
    // that is empty, no number or beyond the bound counts as undecided.
    if (d.takeOther != nullptr && d.takeOther->isChecked()) {
        const std::optional<double> typed = TypedPoint(d.other->text());
        if (!typed)
            return false;
        value = *typed;
        return true;
    }
    return false;
}

void CheckEntryDialog::enableTake() {
    // Only when every difference is decided.
    bool decided = !differences_.empty();
    // One undecided difference is enough to keep the button disabled; after it choiceOf is not
    // called for the rest.
    for (const Difference& d : differences_) {
        double value = 0;
        decided = decided && choiceOf(d, value);
    }
    takeButton_->setEnabled(decided);
}

void CheckEntryDialog::takeClicked() {
    // Begins from the first entry again, so fields that agreed keep its values and only the listed
    // differences are replaced. If item 2 of judge 1 had 7.5 against 8.5 and "Kontrolle" is
    // chosen, Points[2][1] becomes 8.5.
    chosen_ = first_;
    for (const Difference& d : differences_) {
        double value = 0;
        if (!choiceOf(d, value))
            return;  // the button is enabled only when every choice holds a value
        if (d.field.item > 0)
            chosen_.Points[d.field.item][d.field.index] = value;
        else if (d.field.index > 0)
            chosen_.ExtraPoints[d.field.index] = value;
        else
            chosen_.BonusFlag = value != 0;
    }
    // Tells the caller that chosen_ holds decided values it still has to save.
    agreed_ = false;
    accept();
}

}  // namespace qm7
