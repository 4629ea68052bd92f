// The score sheet's controls at their designed places, the control tables that address
// them by index, and the tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ElidedLabel.h"
#include "SheetGeometry.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// These names are the keys by which BuildControlTables and SetSheetTabOrder find the controls
// again, so creation and lookup must use the same numbers.
QString EditName(int number) {
    return QStringLiteral("Edit%1").arg(number);
}
QString LabelName(int number) {
    return QStringLiteral("Label%1").arg(number);
}

// The K label of a row: Label16..Label23 for rows 1..8, Label34..Label40 for 9..15.
int KFactorLabelNumber(int row) {
    // Row 8 gives 23 and row 9 jumps to 34. Row 15 gives 40, which stays clear of the judge sums,
    // whose labels start at 42.
    return row <= 8 ? 15 + row : 25 + row;
}
// The points field of row i, judge j: Edit16..Edit30 for judge 1, Edit31.. for judge 2, ...
int PointEditNumber(int row, int judge) {
    // Each judge takes a block of 15 numbers after the item number fields: row 3 of judge 2 is 15
    // + 3 + 15 = 33. Row 15 of judge 5 is 90, the last number before the extra points, so more
    // rows or judges would make names collide.
    return 15 + row + 15 * (judge - 1);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SheetFont());
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A sum too wide for its label is drawn in a smaller font, never cut.
QLabel* MakeNumberLabel(QWidget* parent, const char* name, int left, int width) {
    auto* label = new ElidedLabel(QStringLiteral("0.0"), parent);
    label->setElideMode(Qt::ElideNone);
    label->setSmallestPixelSize(6);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SheetFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceRightAligned(label, left, 0, width);
    return label;
}

}  // namespace

// Has to run before BuildControlTables and SetSheetTabOrder, which look these controls up by name.
// They are children of client_, which deletes them; only those needed singly are kept in members
// here.
void TForm1::CreateSheetControls() {
    const auto edit = [this](const QString& name, const QRect& rect, const QString& text) {
        auto* field = new QLineEdit(text, client_);
        field->setObjectName(name);
        field->setFont(SheetFont());
        field->setGeometry(rect);
        RefuseUnencodableInput(field, dialogs_);
        return field;
    };

    MakeLabel(client_, QStringLiteral("Nummer"), QStringLiteral("Nr."), {216, 0, 36, 16});
    MakeLabel(client_, QStringLiteral("Name"), QStringLiteral("Name"), {256, 0, 60, 16});
    MakeLabel(client_, QStringLiteral("Koeffizient"), QStringLiteral("Koeffizient"),
              {328, 0, 64, 16});
    for (int j = 1; j <= MaxJudges; ++j) {
        MakeLabel(client_, QStringLiteral("Punkt_W%1").arg(j), QStringLiteral("PW %1").arg(j),
                  {JudgeColumnLeft(j), 0, 40, 16});
    }

    for (int i = 1; i <= MaxItems; ++i) {
        const int top = SheetRowTop(i);
        QLineEdit* number = edit(EditName(i), {216, top, 25, EditHeight}, QString());
        // The form sees the field's events before the field itself does.
        number->installEventFilter(this);
        // Entry texts longer than the designed width are drawn smaller and then cut in the
        // middle, so that texts sharing their first words still differ on screen.
        auto* name = new ElidedLabel(client_);
        name->setElideMode(Qt::ElideMiddle);
        name->setSmallestPixelSize(10);
        name->setObjectName(LabelName(i));
        name->setFont(SheetFont());
        name->setGeometry(256, top, 88, EditHeight);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The K label starts empty and is filled by SetItemRow together with the row's number and
        // name.
        MakeLabel(client_, LabelName(KFactorLabelNumber(i)), QString(), {344, top, 44, EditHeight});
        for (int j = 1; j <= MaxJudges; ++j) {
            edit(EditName(PointEditNumber(i, j)), {JudgeColumnLeft(j), top, 33, EditHeight},
                 QStringLiteral("0.0"))
                ->installEventFilter(this);  // Enter moves on
        }
    }

    // From here on only the columns are settled: the controls of the sum, bonus, extra points and
    // grand total all start at top 0.
    Summe_t = MakeLabel(client_, QStringLiteral("Summe_t"), QStringLiteral("Summe"),
                        {SheetCaptionLeft, 0, 110, EditHeight});
    for (int j = 1; j <= MaxJudges; ++j) {
        // Judge 1 gets Label42, and BuildControlTables uses the same 41 + j. The array is held in
        // a variable so that the pointer taken from it stays valid during the call.
        const QByteArray name = LabelName(41 + j).toLatin1();
        // The label must fill its own background, because ShadeDroppedJudges marks a judge through
        // the palette's Window colour, which would otherwise not be painted.
        MakeNumberLabel(client_, name.constData(), JudgeSumLeft(j), NumberLabelWidth)
            ->setAutoFillBackground(true);
    }
    Summe_s = MakeNumberLabel(client_, "Summe_s", TotalColumnLeft(5), TotalLabelWidth);

    CheckBox1 = new QCheckBox(QStringLiteral("Bonus"), client_);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFont(SheetFont());
    CheckBox1->setGeometry(SheetCaptionLeft, 0, 80, EditHeight);
    // toggled also fires when code changes the box, unlike clicked. ShowRound and ClearSheet
    // therefore run CheckBox1Click whenever their setChecked really changes the state.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    Bonus_Label = MakeNumberLabel(client_, "Bonus_Label", TotalColumnLeft(5), TotalLabelWidth);

    Zusatzpunkte_t =
        MakeLabel(client_, QStringLiteral("Zusatzpunkte_t"), QStringLiteral("Zusatzpunkte"),
                  {SheetCaptionLeft, 0, 110, EditHeight});
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        // The extra points continue the numbering at Edit91.
        edit(EditName(90 + k), {ExtraPointLeft(k), 0, 33, EditHeight}, QStringLiteral("0"))
            ->installEventFilter(this);
    }
    Zusatzpunkte_s =
        MakeNumberLabel(client_, "Zusatzpunkte_s", TotalColumnLeft(5), TotalLabelWidth);

    Gesamtsumme_t =
        MakeLabel(client_, QStringLiteral("Gesamtsumme_t"), QStringLiteral("Gesamtsumme"),
                  {SheetCaptionLeft, 0, 110, EditHeight});
    Gesamtsumme_s = MakeNumberLabel(client_, "Gesamtsumme_s", TotalColumnLeft(5), TotalLabelWidth);
}

// Fills the tables through which the display code reaches the controls by row, judge or extra
// point. Indexes count from 1, and entry 0 is not set here. findChild gives null for a name or
// type that does not match, so a renamed control shows up as a null entry.
void TForm1::BuildControlTables() {
    const auto edit = [this](int number) {
        return client_->findChild<QLineEdit*>(EditName(number));
    };
    const auto label = [this](int number) {
        return client_->findChild<QLabel*>(LabelName(number));
    };
    for (int i = 1; i <= MaxItems; ++i) {
        ItemNumberEdits[i] = edit(i);
        ItemNameLabels[i] = label(i);
        KFactorLabels[i] = label(KFactorLabelNumber(i));
        for (int j = 1; j <= MaxJudges; ++j)
            PointEdits[i][j] = edit(PointEditNumber(i, j));
    }
    for (int j = 1; j <= MaxJudges; ++j) {
        JudgeSumLabels[j] = label(41 + j);
        JudgeHeaderLabels[j] = client_->findChild<QLabel*>(QStringLiteral("Punkt_W%1").arg(j));
    }
    for (int k = 1; k <= MaxExtraPoints; ++k)
        ExtraPointEdits[k] = edit(90 + k);
}

// Tab runs down the column of item numbers first, then through the points, the bonus box, the
// extra points, the push buttons and last the section buttons. All of these, with ComboBox1, must
// exist before this is called.
void TForm1::SetSheetTabOrder() {
    QList<QWidget*> order{ComboBox1};
    for (int i = 1; i <= MaxItems; ++i)
        order.append(client_->findChild<QLineEdit*>(EditName(i)));
    // The judges are the inner loop, so Tab crosses a whole row before it goes down to the next.
    for (int i = 1; i <= MaxItems; ++i) {
        for (int j = 1; j <= MaxJudges; ++j) {
            order.append(client_->findChild<QLineEdit*>(EditName(PointEditNumber(i, j))));
        }
    }
    order.append(CheckBox1);
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        order.append(client_->findChild<QLineEdit*>(EditName(90 + k)));
    }
    order << BitBtn2 << BitBtn4 << BitBtn1 << BitBtn3 << Button_Bau << Button_pflicht1
          << Button_Pflicht2 << Button_Pflicht3 << Button_Kuer1 << Button_Kuer2 << Button_Kuer3;
    // setTabOrder links just two widgets, so the pairs are joined from front to back: first with
    // second, then second with third. Another order of calls could break links already made.
    for (qsizetype n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

}  // namespace qm7
