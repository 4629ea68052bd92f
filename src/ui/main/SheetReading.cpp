// Reading the score sheet into the working copy: points, extra points, item numbers.
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <memory>

#include "Dialogs.h"
#include "SheetTexts.h"
#include "TForm1.h"
#include "TypedNumbers.h"

namespace qm7 {

namespace {

// Points and extra points beyond this are typing errors: far above any real score, and
// small enough that no sum of them can overflow.
constexpr double LargestSheetValue = 1e6;

// The value of a field: a text left as the sheet showed it keeps the stored value (the
// sheet rounds what it shows); anything else must be a number within the bound.
bool TakeField(const QLineEdit* field, const std::string& shownText, double& value) {
    if (field->text() == QString::fromLatin1(shownText))
        return true;
    const std::optional<double> typed = ParseTypedReal(field->text());
    if (!typed || !std::isfinite(*typed) || std::fabs(*typed) > LargestSheetValue)
        return false;
    value = *typed;
    return true;
}

}  // namespace

QLineEdit* TForm1::ReadSheetInto(TParticipant& record, int section, int round,
                                 QString& place) const {
    const TSectionConfig& counts = state_.Config.Section(section);
    TJudgedUnit& unit = record.Unit(section, round);
    for (int i = 1; i <= counts.ItemCount(); ++i) {
        for (int j = 1; j <= counts.JudgeCount(); ++j) {
            double& value = unit.Points[i][j];
            if (!TakeField(PointEdits[i][j], PointsText(value), value)) {
                place = QStringLiteral("Zeile %1, PW %2").arg(i).arg(j);
                return PointEdits[i][j];
            }
        }
    }
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        double& value = unit.ExtraPoints[k];
        if (!TakeField(ExtraPointEdits[k], ExtraPointsText(value), value)) {
            place = QStringLiteral("Zusatzpunkte %1").arg(k);
            return ExtraPointEdits[k];
        }
    }
    return nullptr;
}

bool TForm1::ReadSheet(int section, int round) {
    // Read into a copy, so that a faulty field leaves the working copy as it was.
    auto record = std::make_unique<TParticipant>(state_.CurrentParticipant);
    QString place;
    QLineEdit* faulty = ReadSheetInto(*record, section, round, place);
    if (faulty != nullptr) {
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
        dialogs_.ShowMessage(this, QStringLiteral(" fehlerhafte Daten! (%1)").arg(place));
        return true;
    }
    state_.CurrentParticipant = *record;
    return false;
}

void TForm1::ItemNumberExit(int row) {
    const QString text = ItemNumberEdits[row]->text();
    if (text.isEmpty())
        return;
    const std::optional<int32_t> number = ParseTypedInteger(text);
    if (!number) {
        dialogs_.ShowMessage(this, NotAnIntegerMessage(text));
        return;
    }
    const TInput& input = state_.SheetInput;
    const int entry = *number;
    // Numbers outside the shown section's catalogue are ignored; the text stays.
    if (entry <= 0 || entry > CatalogueOf(state_, input.Section).Catalogue.Count)
        return;
    state_.CurrentParticipant.Unit(input.Section, input.Round).KIndex[row] = entry;
    SetItemRow(row, entry);
}

}  // namespace qm7
