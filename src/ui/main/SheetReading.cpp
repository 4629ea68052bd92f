// Reading the score sheet into the working copy: points, extra points, item numbers;
// and the snapshot that "Abbruch" puts back.
#include <QLabel>
#include <QLineEdit>

#include "Dialogs.h"
#include "SectionCounts.h"
#include "SheetUnit.h"
#include "TForm1.h"
#include "TypedNumbers.h"

namespace qm7 {

bool TForm1::ReadSheet(int section, int round) {
    const SectionCounts counts = CountsOf(state_.Config, section);
    SheetUnit unit(state_.CurrentParticipant, section, round);
    // Fields are taken in order; the first that is no number stops the reading, and
    // what was taken before it stays in the working copy.
    const auto take = [this](QLineEdit* field, double& target) {
        const std::optional<double> value = ParseTypedReal(field->text());
        if (!value) {
            dialogs_.ShowMessage(this, QStringLiteral(" fehlerhafte Daten!"));
            return false;
        }
        target = *value;
        return true;
    };
    for (int i = 1; i <= counts.items; ++i) {
        for (int j = 1; j <= counts.judges; ++j) {
            if (!take(PointEdits[i][j], unit.Points(i, j)))
                return true;
        }
    }
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        if (!take(ExtraPointEdits[k], unit.ExtraPoints(k)))
            return true;
    }
    return false;
}

void TForm1::SnapshotRoundPoints(int section, int round) {
    const SectionCounts counts = CountsOf(state_.Config, section);
    SheetUnit from(state_.CurrentParticipant, section, round);
    SheetUnit to(state_.SavedParticipant, section, round);
    for (int i = 1; i <= counts.items; ++i) {
        for (int j = 1; j <= counts.judges; ++j)
            to.Points(i, j) = from.Points(i, j);
    }
    for (int k = 1; k <= MaxExtraPoints; ++k)
        to.ExtraPoints(k) = from.ExtraPoints(k);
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
    if (entry <= 0 || entry > CatalogueOf(state_, input.Section).Count)
        return;
    SheetUnit(state_.CurrentParticipant, input.Section, input.Round).KIndex(row) = entry;
    SetItemRow(row, entry);
}

}  // namespace qm7
