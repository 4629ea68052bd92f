// The judges' points from their phones on the score sheet, until the scorer takes them:
// a points field nobody has typed into (it shows 0) shows the phone's value on a blue
// ground, while the sheet still reads the field as typed, so no save takes the value
// unasked; a typed field whose value differs is only coloured. "Übernehmen" makes the
// shown values typed and asks for each typed field that differs.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "ContestModel.h"
#include "OneBased.h"

class QLineEdit;

namespace qm7 {

class PhonePointsOnSheet : public QObject {
    Q_OBJECT
public:
    using PointFields = OneBased<OneBased<QLineEdit*, MaxJudges>, MaxItems>;
    // (item, judge) -> points
    using Points = std::map<std::pair<int32_t, int32_t>, double>;
    // Decides a typed field that differs from the phone's value: true takes the phone's.
    using Ask =
        std::function<bool(int32_t item, int32_t judge, const QString& typed, double phone)>;

    // fields: the sheet's points fields; their parent owns this object.
    PhonePointsOnSheet(const PointFields& fields, QObject* parent);

    // Shows the points over the fields of the items and judges shown; the points shown
    // before give way first.
    void show(const Points& points, int items, int judges);
    // Every field shows its typed text again, unmarked.
    void release();
    // The field's text as the sheet takes it: the typed one under a phone's value.
    QString typedText(int32_t item, int32_t judge) const;
    // The user typed into a field: what it shows now is typed, unmarked.
    void typedByUser(int32_t item, int32_t judge);
    // Points are shown (over a field or beside a typed one).
    bool holdsPoints() const { return !shown_.empty(); }
    // Takes the shown points as typed, each typed field that differs as ask decides;
    // the fields are unmarked after. Returns how many fields took a phone's value.
    int accept(const Ask& ask);

private:
    void mark(QLineEdit* field, bool marked);

    const PointFields& fields_;
    // What each marked field shows: the phone's value, and the typed text it covers
    // (none for a typed field that keeps its text).
    struct Shown {
        double phone = 0;
        std::optional<QString> covered;
    };
    std::map<std::pair<int32_t, int32_t>, Shown> shown_;
};

}  // namespace qm7
