// Writing the working copy into the score sheet: item rows, points, totals; clearing it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ElidedLabel.h"
#include "SheetTexts.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

namespace {
QString Text(const std::string& ascii) {
    return QString::fromLatin1(ascii);
}
}  // namespace

// Changes only what the row shows; the unit's KIndex is left alone. The entry indexes both the
// names and the K values of the section in SheetInput.
void TForm1::SetItemRow(int row, int entry) {
    const TInput& input = state_.SheetInput;
    // An entry number outside 1..40 (never set) shows that number, no text and K 0.
    const bool known = PerEntry<int32_t>::InRange(entry);
    ItemNumberEdits[row]->setText(QString::number(entry));
    ItemNameLabels[row]->setText(known ? FromWindows1252(input.Names[entry]) : QString());
    ItemNameLabels[row]->setToolTip(ItemNameLabels[row]->text());
    KFactorLabels[row]->setText(Text(KValueText(known ? input.KValues[entry] : 0.0)));
    // A new text can change what the other rows have in common with it, so all rows are measured
    // again, not just this one.
    DistinguishItemRows();
}

void TForm1::DistinguishItemRows() {
    // Each row's text is cut after the longest beginning it shares with another row.
    const int items = std::clamp(state_.SheetInput.Items, 0, MaxItems);
    for (int i = 1; i <= items; ++i) {
        const QString text = ItemNameLabels[i]->text();
        int shared = 0;
        for (int k = 1; k <= items; ++k) {
            // Rows with the same text are passed over: they have no differing part, and counting
            // them would mark the whole text as shared.
            const QString other = ItemNameLabels[k]->text();
            if (k == i || other == text)
                continue;
            int same = 0;
            while (same < text.size() && same < other.size() && text[same] == other[same])
                ++same;
            // The longest match with any other row counts. "Kehre links" beside "Kehre lang"
            // matches for 7 characters, and the step back to the word start below makes that 6;
            // without a space in the shared part it ends at 0.
            shared = std::max(shared, same);
        }
        // Cut at the start of a word, where the differing part reads best.
        while (shared > 0 && text[shared - 1] != QLatin1Char(' '))
            --shared;
        // The unchecked cast relies on CreateSheetControls making every name label an ElidedLabel,
        // although the table holds plain QLabel pointers.
        static_cast<ElidedLabel*>(ItemNameLabels[i])->setSharedBeginning(shared);
    }
}

void TForm1::ShowItemRows() {
    const TInput& input = state_.SheetInput;
    const TJudgedUnit& unit = state_.CurrentParticipant.Unit(input.Section, input.Round);
    const int items = std::clamp(input.Items, 0, MaxItems);
    for (int i = 1; i <= items; ++i)
        SetItemRow(i, unit.KIndex[i]);
}

// SheetInput should already name this section and round, because CheckBox1Click, which may run
// from here, works on the unit named there and not on these parameters.
void TForm1::ShowRound(int section, int round) {
    const TSectionConfig& counts = state_.Config.Section(section);
    const TJudgedUnit& unit = state_.CurrentParticipant.Unit(section, round);
    for (int i = 1; i <= counts.ItemCount(); ++i) {
        for (int j = 1; j <= counts.JudgeCount(); ++j) {
            PointEdits[i][j]->setText(Text(PointsText(unit.Points[i][j])));
        }
    }
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        ExtraPointEdits[k]->setText(Text(ExtraPointsText(unit.ExtraPoints[k])));
    }
    // The points and extra points are written first because CheckBox1Click reads the sheet back;
    // set earlier, the box would make it read the fields of the round shown before.
    CheckBox1->setChecked(unit.BonusFlag);  // a change runs CheckBox1Click
    ShowTotals(section, round);
}

// Computes nothing. Score, bonus and result come from the unit, but the judge sums, the extra sum
// and the dropped judges are kept once per participant, so they must belong to the round being
// shown.
void TForm1::ShowTotals(int section, int round) {
    const int judges = state_.Config.Section(section).JudgeCount();
    const TParticipant& p = state_.CurrentParticipant;
    const TJudgedUnit& unit = p.Unit(section, round);
    for (int j = 1; j <= judges; ++j) {
        JudgeSumLabels[j]->setText(Text(SumText(p.ShownJudgeSums[j])));
    }
    Summe_s->setText(Text(SumText(unit.Score)));
    Bonus_Label->setText(Text(SumText(unit.Bonus)));
    Zusatzpunkte_s->setText(Text(SumText(p.ShownExtraSum)));
    Gesamtsumme_s->setText(Text(SumText(unit.Result)));
    ShadeDroppedJudges(judges, p.ShownLowJudge, p.ShownHighJudge);
}

void TForm1::ShadeDroppedJudges(int judges, int low, int high) {
    const QColor normal = palette().color(QPalette::Button);
    const QColor dropped = palette().color(QPalette::Dark);
    for (int j = 1; j <= judges; ++j) {
        // Judges are shaded only when the full number is judging: with low 2 and high 4, columns 2
        // and 4 turn dark. With fewer judges each label gets the normal colour, which also removes
        // earlier shading.
        const bool shaded = judges == MaxJudges && (j == low || j == high);
        QPalette colours = JudgeSumLabels[j]->palette();
        colours.setColor(QPalette::Window, shaded ? dropped : normal);
        JudgeSumLabels[j]->setPalette(colours);
    }
}

// Resets the controls and leaves the item numbers and names standing. Apart from the bonus box,
// nothing here touches the working copy, which keeps its values until the sheet is read again.
void TForm1::ClearSheet() {
    const TInput& input = state_.SheetInput;
    // The loops below use the table entries without a null test, so both counts have to be 0 as
    // long as BuildControlTables has not run.
    const int items = std::clamp(input.Items, 0, MaxItems);
    const int judges = std::clamp(input.Judges, 0, MaxJudges);
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= judges; ++j)
            PointEdits[i][j]->setText(QStringLiteral(" 0.0"));
    }
    for (int j = 1; j <= judges; ++j)
        JudgeSumLabels[j]->setText(QStringLiteral("0.0"));
    Summe_s->setText(QStringLiteral("0.0"));
    Bonus_Label->setText(QStringLiteral("0.0"));
    CheckBox1->setChecked(false);  // when it was ticked, this runs CheckBox1Click
    Zusatzpunkte_s->setText(QStringLiteral("0.0"));
    Gesamtsumme_s->setText(QStringLiteral("0.0"));
    // At start-up the control tables are not filled yet; the fields keep their "0".
    for (QLineEdit* field : ExtraPointEdits) {
        if (field != nullptr)
            field->setText(QStringLiteral("0"));
    }
}

}  // namespace qm7
