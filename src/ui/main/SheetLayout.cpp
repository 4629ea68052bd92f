// BuildSheet: lays the score sheet out for the section in SheetInput.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "SheetGeometry.h"
#include "SheetTexts.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

void TForm1::BuildSheet() {
    const TInput& input = state_.SheetInput;
    // These four labels show "0" while the sheet is laid out and get their earlier texts back once
    // everything is placed, so a rebuild does not change what they show.
    QLabel* const kept[] = {Summe_s, Gesamtsumme_s, Bonus_Label, Zusatzpunkte_s};
    QString keptTexts[4];
    for (int n = 0; n < 4; ++n) {
        keptTexts[n] = kept[n]->text();
        kept[n]->setText(QStringLiteral("0"));
    }
    calculationPending_ = false;

    // The clamp keeps the loops below within the control arrays, whose rows and columns are used
    // from index 1.
    const int judges = std::clamp(input.Judges, 0, MaxJudges);
    // Every row is hidden first and only the used ones are shown again, so a change to a section
    // with fewer items or judges leaves no old fields visible.
    for (int i = 1; i <= MaxItems; ++i) {
        ItemNumberEdits[i]->hide();
        ItemNameLabels[i]->hide();
        KFactorLabels[i]->hide();
        for (int j = 1; j <= MaxJudges; ++j)
            PointEdits[i][j]->hide();
    }
    for (int j = 1; j <= MaxJudges; ++j)
        JudgeHeaderLabels[j]->setVisible(j <= judges);

    const int items = std::clamp(input.Items, 0, MaxItems);
    for (int i = 1; i <= items; ++i) {
        ItemNumberEdits[i]->setText(QString::number(input.Numbers[i]));
        ItemNameLabels[i]->setText(FromWindows1252(input.Names[i]));
        ItemNameLabels[i]->setToolTip(ItemNameLabels[i]->text());
        KFactorLabels[i]->setText(QString::fromStdString(KValueText(input.KValues[i])));
        ItemNumberEdits[i]->show();
        ItemNameLabels[i]->show();
        KFactorLabels[i]->show();
        for (int j = 1; j <= judges; ++j) {
            // The fields start at "0.0"; no stored points are read here.
            PointEdits[i][j]->setText(QStringLiteral("0.0"));
            PointEdits[i][j]->show();
        }
    }

    DistinguishItemRows();

    // Top of the last item row, from which all lines below are measured: 10 items give 240, so the
    // sums lie at 264. Without items it is 0.
    const int y = SheetRowTop(items);
    Summe_t->move(SheetCaptionLeft, y + 24);
    for (int j = 1; j <= MaxJudges; ++j) {
        PlaceRightAligned(JudgeSumLabels[j], JudgeSumLeft(j), y + 24, NumberLabelWidth);
        JudgeSumLabels[j]->setVisible(j <= judges);
    }
    const int x = TotalColumnLeft(judges);
    PlaceRightAligned(Summe_s, x, y + 24, TotalLabelWidth);

    int k = 2;
    const bool bonus = input.BonusPercent > 0;
    CheckBox1->move(SheetCaptionLeft, y + 24 * k);
    PlaceRightAligned(Bonus_Label, x, y + 24 * k, TotalLabelWidth);
    CheckBox1->setVisible(bonus);
    Bonus_Label->setVisible(bonus);
    if (bonus)
        k = 3;

    const bool extra = input.ExtraEnabled > 0;
    Zusatzpunkte_t->move(SheetCaptionLeft, y + 24 * k);
    for (int e = 1; e <= MaxExtraPoints; ++e) {
        ExtraPointEdits[e]->move(ExtraPointLeft(e), y + 24 * k);
        ExtraPointEdits[e]->setVisible(extra);
    }
    PlaceRightAligned(Zusatzpunkte_s, x, y + 24 * k, TotalLabelWidth);
    Zusatzpunkte_t->setVisible(extra);
    Zusatzpunkte_s->setVisible(extra);
    if (extra)
        ++k;

    Gesamtsumme_t->move(SheetCaptionLeft, y + 24 * k);
    PlaceRightAligned(Gesamtsumme_s, x, y + 24 * k, TotalLabelWidth);

    for (int n = 0; n < 4; ++n)
        kept[n]->setText(keptTexts[n]);
    Label_Durchgang();
    MenueItemEinstInit();
    MenueItemErgebnisInit();
}

}  // namespace qm7
