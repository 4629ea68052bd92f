// The score sheet's controls at their designed places, their layout for a section, the tab
// order and the keys of fast entry.
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ButtonIcons.h"
#include "DoubtfulMarks.h"
#include "ElidedLabel.h"
#include "ScoreSheetPanel.h"
#include "SheetGeometry.h"
#include "SheetTexts.h"
#include "TypedNumbers.h"
#include "Windows1252.h"
#include "Zoom.h"

namespace qm7 {

namespace {

// Item numbers start at 1, points at 16 and extra points at 91; row 15 of judge 5 is 90, the last
// before the extra points.
QString EditName(int number) {
    return QStringLiteral("Edit%1").arg(number);
}
QString LabelName(int number) {
    return QStringLiteral("Label%1").arg(number);
}

// The K label of a row: Label16..Label23 for rows 1..8, Label34..Label40 for 9..15.
int KFactorLabelNumber(int row) {
    return row <= 8 ? 15 + row : 25 + row;
}
// The points field of row i, judge j: Edit16..Edit30 for judge 1, Edit31.. for judge 2, ...
int PointEditNumber(int row, int judge) {
    // Fifteen numbers belong to a judge, so row 3 of judge 2 is 15 + 3 + 15 = 33.
    return 15 + row + 15 * (judge - 1);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
    auto* label = new ElidedLabel(text, parent);
    label->setElideMode(Qt::ElideNone);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A sum too wide for its label is drawn in a smaller font, never cut.
QLabel* MakeNumberLabel(QWidget* parent, const QString& name, int left, int width) {
    // The top of 0 is only a start: layOut moves the sums below the last row shown.
    auto* label = new ElidedLabel(QStringLiteral("0.0"), parent);
    label->setElideMode(Qt::ElideNone);
    label->setSmallestPixelSize(6);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceRightAligned(label, left, 0, width);
    return label;
}

// What a screen reader says for a control; the same name again is left alone.
void SetSpokenName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}
// What a screen reader adds to the number a label shows.
void SetSpokenMeaning(QWidget* widget, const QString& meaning) {
    if (widget->accessibleDescription() != meaning)
        widget->setAccessibleDescription(meaning);
}

// Switching section touches only what differs from the layout shown before.
void SetShown(QWidget* widget, bool shown) {
    // isHidden tells the widget's own flag, whereas isVisible would be false for all of them while
    // the window is not yet shown.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}
// The comparison uses the designed geometry, the same kind that PlaceDesigned takes, and not the
// widget's current one; the size is carried over.
void MoveIfChanged(QWidget* widget, int left, int top) {
    const QRect designed = DesignedGeometry(widget);
    if (designed.topLeft() != QPoint(left, top))
        PlaceDesigned(widget, {QPoint(left, top), designed.size()});
}

}  // namespace

ScoreSheetPanel::ScoreSheetPanel(ContestState& state, Dialogs& dialogs, QWidget* client)
    : QObject(client), state_(state), dialogs_(dialogs), client_(client) {
    setObjectName(QStringLiteral("ScoreSheet"));
    createControls();
    createButtons();
}

// Creates the controls for the greatest number of rows and judges at once; layOut later just
// shows, hides and moves them. So the pointers in the arrays stay valid when the section changes,
// and loops over the full ranges find no gaps.
void ScoreSheetPanel::createControls() {
    // Every entry field is made here, so all share the input check and the event filter; a field
    // made another way would not move on with Enter.
    const auto edit = [this](int number, const QRect& rect, const QString& text) {
        auto* field = new QLineEdit(text, client_);
        field->setObjectName(EditName(number));
        field->setGeometry(rect);
        RefuseUnencodableInput(field, dialogs_);
        field->installEventFilter(this);  // Enter moves on; leaving a "Nr." field
        return field;
    };

    MakeLabel(client_, QStringLiteral("Nummer"), QStringLiteral("Nr."), {216, 0, 36, 16});
    MakeLabel(client_, QStringLiteral("Name"), QStringLiteral("Name"), {256, 0, 60, 16});
    MakeLabel(client_, QStringLiteral("Koeffizient"), QStringLiteral("Koeffizient"),
              {328, 0, 64, 16});
    for (int j = 1; j <= MaxJudges; ++j) {
        judgeHeaderLabels_[j] =
            MakeLabel(client_, QStringLiteral("Punkt_W%1").arg(j), QStringLiteral("PW %1").arg(j),
                      {JudgeColumnLeft(j), 0, 40, 16});
    }

    for (int i = 1; i <= MaxItems; ++i) {
        const int top = SheetRowTop(i);
        itemNumberEdits_[i] = edit(i, {216, top, 25, EditHeight}, QString());
        // Entry texts longer than the designed width are drawn smaller and then cut in the
        // middle, so that texts sharing their first words still differ on screen.
        auto* name = new ElidedLabel(client_);
        name->setElideMode(Qt::ElideMiddle);
        name->setSmallestPixelSize(10);
        name->setObjectName(LabelName(i));
        name->setGeometry(256, top, 88, EditHeight);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        itemNameLabels_[i] = name;
        auto* kFactor = new ElidedLabel(client_);
        kFactor->setElideMode(Qt::ElideNone);
        kFactor->setObjectName(LabelName(KFactorLabelNumber(i)));
        kFactor->setGeometry(344, top, 44, EditHeight);
        kFactor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        kFactorLabels_[i] = kFactor;
        for (int j = 1; j <= MaxJudges; ++j) {
            pointEdits_[i][j] =
                edit(PointEditNumber(i, j), {JudgeColumnLeft(j), top, 33, EditHeight},
                     QStringLiteral("0.0"));
        }
        // Uses the fields of the row, so it comes after them. The empty text gives the row its
        // placeholder name until a catalogue text is passed.
        nameRowControls(i, QString());
    }
    // A typed point is weighed against the other judges of its row at once.
    doubtful_ = new DoubtfulMarks(pointEdits_, this);
    // A phone's value shown in a field becomes the user's own once typed over.
    phone_ = new PhonePointsOnSheet(pointEdits_, this);
    // Connected only after both helpers exist, since the lambdas use them without a test.
    for (int i = 1; i <= MaxItems; ++i) {
        for (int j = 1; j <= MaxJudges; ++j) {
            // textChanged also comes when code writes a field; while doubtful_ is held, such
            // changes do not mark the row one by one.
            connect(pointEdits_[i][j], &QLineEdit::textChanged, this, [this, i] {
                if (!doubtful_->held())
                    doubtful_->markRow(i);
            });
            // textEdited comes only from the user's editing, so values written with setText do not
            // count as typed.
            connect(pointEdits_[i][j], &QLineEdit::textEdited, this,
                    [this, i, j] { phone_->typedByUser(i, j); });
        }
    }

    scoreCaption_ = MakeLabel(client_, QStringLiteral("Summe_t"), QStringLiteral("Summe"),
                              {SheetCaptionLeft, 0, 110, EditHeight});
    for (int j = 1; j <= MaxJudges; ++j) {
        // Judge 1 gets Label42: the K labels end at Label40, and RoundMenu uses Label41.
        judgeSumLabels_[j] =
            MakeNumberLabel(client_, LabelName(41 + j), JudgeSumLeft(j), NumberLabelWidth);
        judgeSumLabels_[j]->setAutoFillBackground(true);
        SetSpokenMeaning(judgeSumLabels_[j], QStringLiteral("Summe, Punktwerter %1").arg(j));
    }
    // The column for five judges is a starting place; layOut moves the totals to the column for
    // the judges in use.
    scoreLabel_ =
        MakeNumberLabel(client_, QStringLiteral("Summe_s"), TotalColumnLeft(5), TotalLabelWidth);
    SetSpokenMeaning(scoreLabel_, QStringLiteral("Summe"));

    bonusBox_ = new QCheckBox(QStringLiteral("Bonus"), client_);
    bonusBox_->setObjectName(QStringLiteral("CheckBox1"));
    bonusBox_->setGeometry(SheetCaptionLeft, 0, 80, EditHeight);
    // toggled also comes when code changes the box, so bonusToggled runs then too unless signals
    // are blocked.
    connect(bonusBox_, &QCheckBox::toggled, this, &ScoreSheetPanel::bonusToggled);
    bonusBox_->setAccessibleName(QStringLiteral("Bonus"));
    bonusLabel_ = MakeNumberLabel(client_, QStringLiteral("Bonus_Label"), TotalColumnLeft(5),
                                  TotalLabelWidth);
    SetSpokenMeaning(bonusLabel_, QStringLiteral("Bonus"));

    extraCaption_ =
        MakeLabel(client_, QStringLiteral("Zusatzpunkte_t"), QStringLiteral("Zusatzpunkte"),
                  {SheetCaptionLeft, 0, 110, EditHeight});
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        extraPointEdits_[k] =
            edit(90 + k, {ExtraPointLeft(k), 0, 33, EditHeight}, QStringLiteral("0"));
        SetSpokenName(extraPointEdits_[k], QStringLiteral("Zusatzpunkte %1").arg(k));
    }
    extraSumLabel_ = MakeNumberLabel(client_, QStringLiteral("Zusatzpunkte_s"), TotalColumnLeft(5),
                                     TotalLabelWidth);
    SetSpokenMeaning(extraSumLabel_, QStringLiteral("Zusatzpunkte, Summe"));

    resultCaption_ =
        MakeLabel(client_, QStringLiteral("Gesamtsumme_t"), QStringLiteral("Gesamtsumme"),
                  {SheetCaptionLeft, 0, 110, EditHeight});
    resultLabel_ = MakeNumberLabel(client_, QStringLiteral("Gesamtsumme_s"), TotalColumnLeft(5),
                                   TotalLabelWidth);
    SetSpokenMeaning(resultLabel_, QStringLiteral("Gesamtsumme"));
}

// Row 3 without a text is read as "Nummer, Kriterium 3" and its second points field as "Kriterium
// 3, Punktwerter 2".
void ScoreSheetPanel::nameRowControls(int row, const QString& item) {
    // A row without a catalogue text is called by its place.
    const QString called = item.isEmpty() ? QStringLiteral("Kriterium %1").arg(row) : item;
    SetSpokenName(itemNumberEdits_[row], QStringLiteral("Nummer, ") + called);
    SetSpokenMeaning(kFactorLabels_[row], QStringLiteral("Koeffizient, ") + called);
    // Both texts go in with one arg call, which fills the places in a single pass; a "%2" inside a
    // catalogue text is therefore left as it is.
    for (int j = 1; j <= MaxJudges; ++j)
        SetSpokenName(pointEdits_[row][j],
                      QStringLiteral("%1, Punktwerter %2").arg(called, QString::number(j)));
}

void ScoreSheetPanel::createButtons() {
    const auto button = [this](const char* name, const QString& caption, int top,
                               ButtonPicture picture, void (ScoreSheetPanel::*handler)()) {
        auto* b = new QPushButton(ButtonIcon(picture), caption, client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(ButtonFont());
        b->setGeometry(640, top, 100, 23);
        // Keeps Enter from pressing a button as a dialog's default; in the entry fields Enter is
        // handled by enterPressed.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    saveButton_ = button("BitBtn2", QStringLiteral("&Speichern"), 56, ButtonPicture::Save,
                         &ScoreSheetPanel::saveClicked);
    computeButton_ = button("BitBtn4", QStringLiteral("&Berechnen"), 79, ButtonPicture::Compute,
                            &ScoreSheetPanel::computeClicked);
    clearButton_ = button("BitBtn1", QStringLiteral("&Löschen"), 104, ButtonPicture::Clear,
                          &ScoreSheetPanel::clearClicked);
    undoButton_ = button("BitBtn3", QStringLiteral("&Abbruch"), 128, ButtonPicture::Abort,
                         &ScoreSheetPanel::undoCompute);
}

// Lists hidden controls as well: Tab skips them, so the order holds for every section.
// enterPressed builds a shorter order of its own.
QList<QWidget*> ScoreSheetPanel::focusChain() const {
    // In reading order: each row's item number, then its points judge by judge.
    QList<QWidget*> order;
    for (int i = 1; i <= MaxItems; ++i) {
        order.append(itemNumberEdits_[i]);
        for (int j = 1; j <= MaxJudges; ++j)
            order.append(pointEdits_[i][j]);
    }
    order.append(bonusBox_);
    for (int k = 1; k <= MaxExtraPoints; ++k)
        order.append(extraPointEdits_[k]);
    order << saveButton_ << computeButton_ << clearButton_ << undoButton_;
    return order;
}

// Fits the sheet to the items, judges, bonus and extra points in state_.SheetInput. It works from
// top to bottom, as the place of each line depends on which ones above it are shown.
void ScoreSheetPanel::layOut() {
    const TInput& input = state_.SheetInput;
    calculationPending_ = false;

    // The limits keep the loops inside the control arrays: a count above the maximum is treated as
    // the maximum, a negative one as 0.
    const int items = std::clamp(input.Items, 0, MaxItems);
    const int judges = std::clamp(input.Judges, 0, MaxJudges);
    for (int j = 1; j <= MaxJudges; ++j)
        SetShown(judgeHeaderLabels_[j], j <= judges);
    QList<RowTexts> rows;
    for (int i = 1; i <= items; ++i) {
        rows.append({QString::number(input.Numbers[i]), FromWindows1252(input.Names[i]),
                     QString::fromStdString(KValueText(input.KValues[i]))});
    }
    showRows(rows);
    // Runs over all rows, not just those in use, so that rows left from a longer section
    // disappear.
    for (int i = 1; i <= MaxItems; ++i) {
        const bool row = i <= items;
        SetShown(itemNumberEdits_[i], row);
        SetShown(itemNameLabels_[i], row);
        SetShown(kFactorLabels_[i], row);
        // The points keep their texts: showRound writes those of the unit shown.
        for (int j = 1; j <= MaxJudges; ++j)
            SetShown(pointEdits_[i][j], row && j <= judges);
    }
    distinguishItemRows();
    doubtful_->showShape(items, judges);

    // The lines below are placed 24 apart, counted from the top of the last row; the judges' sums
    // stand on the first.
    const int y = SheetRowTop(items);
    MoveIfChanged(scoreCaption_, SheetCaptionLeft, y + 24);
    for (int j = 1; j <= MaxJudges; ++j) {
        PlaceRightAligned(judgeSumLabels_[j], JudgeSumLeft(j), y + 24, NumberLabelWidth);
        SetShown(judgeSumLabels_[j], j <= judges);
    }
    const int x = TotalColumnLeft(judges);
    PlaceRightAligned(scoreLabel_, x, y + 24, TotalLabelWidth);

    // k is the next free line below the sums. With bonus and extra points these stand 48 and 72
    // below y and the total 96; with neither, the total moves up to 48.
    int k = 2;
    const bool bonus = input.BonusPercent > 0;
    MoveIfChanged(bonusBox_, SheetCaptionLeft, y + 24 * k);
    PlaceRightAligned(bonusLabel_, x, y + 24 * k, TotalLabelWidth);
    SetShown(bonusBox_, bonus);
    SetShown(bonusLabel_, bonus);
    if (bonus)
        k = 3;

    const bool extra = input.ExtraEnabled > 0;
    // This line is placed even when hidden, but k then does not advance and the total takes its
    // place.
    MoveIfChanged(extraCaption_, SheetCaptionLeft, y + 24 * k);
    for (int e = 1; e <= MaxExtraPoints; ++e) {
        MoveIfChanged(extraPointEdits_[e], ExtraPointLeft(e), y + 24 * k);
        SetShown(extraPointEdits_[e], extra);
    }
    PlaceRightAligned(extraSumLabel_, x, y + 24 * k, TotalLabelWidth);
    SetShown(extraCaption_, extra);
    SetShown(extraSumLabel_, extra);
    if (extra)
        ++k;

    MoveIfChanged(resultCaption_, SheetCaptionLeft, y + 24 * k);
    PlaceRightAligned(resultLabel_, x, y + 24 * k, TotalLabelWidth);
}

// Sees the events of the entry fields before the fields do. Returning true swallows an Enter that
// enterPressed has used; everything else, focus changes included, goes on to the field.
bool ScoreSheetPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the key of the main keyboard, Key_Enter that of the number pad.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && enterPressed(watched))
            return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a "Nr." field for another control; a focus lost to another window or
        // to a menu is not leaving it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int row = 1; row <= MaxItems; ++row) {
                if (watched == itemNumberEdits_[row]) {
                    itemNumberLeft(row);
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Answers true when Enter was used. The order is built anew at each key press from the section's
// counts, so it needs no update when the layout changes. The item number fields are not in it, and
// Enter there goes on to the field itself.
bool ScoreSheetPanel::enterPressed(QObject* field) {
    // The entry fields in tab order: the points row by row, then the extra points.
    const TInput& input = state_.SheetInput;
    const int items = std::clamp(input.Items, 0, MaxItems);
    const int judges = std::clamp(input.Judges, 0, MaxJudges);
    QList<QLineEdit*> order;
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= judges; ++j)
            order.append(pointEdits_[i][j]);
    }
    for (QLineEdit* extra : extraPointEdits_) {
        // isVisibleTo asks whether the field is shown within client, whatever the state of the
        // window; extra points hidden by layOut are passed over.
        if (extra->isVisibleTo(client_))
            order.append(extra);
    }
    const qsizetype at = order.indexOf(static_cast<QLineEdit*>(field));
    if (at < 0)
        return false;
    // With 2 judges and 2 rows, Enter in row 1, judge 2 finds at = 1 and goes to index 2, which is
    // row 2, judge 1. Selecting the text lets the next digit replace the old value.
    if (at + 1 < order.size()) {
        order[at + 1]->setFocus(Qt::TabFocusReason);
        order[at + 1]->selectAll();
    } else {
        // Enter in the last field does the same as a click on the compute button.
        computeClicked();
    }
    return true;
}

}  // namespace qm7
