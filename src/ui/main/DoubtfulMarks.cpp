/*
 * Passes each shown row of points to DoubtfulPoints and puts the mark and tooltip on the fields it
 * reports. showShape must come first, since no row is in range until then. marked_ mirrors what
 * the fields show, so that a pass touches only those that differ. The marking methods do not test
 * the held flag; that is up to the caller.
 */
#include "DoubtfulMarks.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <vector>

#include "DoubtfulPoints.h"
#include "FieldLook.h"
#include "TypedNumbers.h"

namespace qm7 {

DoubtfulMarks::DoubtfulMarks(const PointFields& fields, QObject* parent)
    : QObject(parent), fields_(fields), distance_(DefaultDoubtfulDistance) {
    setObjectName(QStringLiteral("DoubtfulMarks"));
}

void DoubtfulMarks::setDistance(double distance) {
    distance_ = distance;
    markAll();
}

void DoubtfulMarks::showShape(int items, int judges) {
    const int oldItems = items_;
    const int oldJudges = judges_;
    items_ = std::clamp(items, 0, MaxItems);
    judges_ = std::clamp(judges, 0, MaxJudges);
    // Fields no longer shown lose their marks.
    for (int i = 1; i <= oldItems; ++i) {
        // Runs over the old shape, where marks can exist: going from 5 judges to 3 clears columns
        // 4 and 5 of every old row.
        for (int j = 1; j <= oldJudges; ++j) {
            if ((i > items_ || j > judges_) && marked_[i][j])
                setMarked(fields_[i][j], false, QString());
            if (i > items_ || j > judges_)
                marked_[i][j] = false;
        }
    }
}

void DoubtfulMarks::markAll() {
    for (int i = 1; i <= items_; ++i)
        markRow(i);
}

void DoubtfulMarks::markRow(int row) {
    if (row < 1 || row > items_)
        return;
    // The points as the sheet would take them; an empty or faulty field counts as none.
    std::vector<std::optional<double>> typed;
    typed.reserve(static_cast<size_t>(judges_));
    // Fields without a number keep their place, so judge j stays at index j - 1 in both vectors.
    for (int j = 1; j <= judges_; ++j)
        typed.push_back(ParseTypedPoints(fields_[row][j]->text()));
    const std::vector<std::optional<double>> deviations = DoubtfulPoints(typed, distance_);
    for (int j = 1; j <= judges_; ++j) {
        const std::optional<double>& deviation = deviations[static_cast<size_t>(j - 1)];
        const bool marked = deviation.has_value();
        const QString tooltip =
            marked ? QString::fromLatin1(DoubtfulPointTooltip(*deviation)) : QString();
        // A field that stays marked still needs a new tooltip when another judge's points change
        // its deviation.
        if (marked == marked_[row][j] && (!marked || fields_[row][j]->toolTip() == tooltip))
            continue;
        marked_[row][j] = marked;
        setMarked(fields_[row][j], marked, tooltip);
    }
}

void DoubtfulMarks::setMarked(QLineEdit* field, bool marked, const QString& tooltip) {
    MarkFieldDoubtful(field, marked);
    field->setToolTip(tooltip);
}

}  // namespace qm7
