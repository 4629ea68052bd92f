/*
 * Lays the phones' values over the score sheet's fields and takes them off again. shown_ keeps,
 * per marked field, the phone's value and the typed text it covers, if any; typedText() looks
 * there before it reads the field. Dropping an entry without restoring its text is what makes a
 * shown value typed, as accept() and typedByUser() do, while release() restores it.
 */
#include "PhonePointsOnSheet.h"

#include <QLineEdit>

#include "FieldLook.h"
#include "SheetTexts.h"
#include "TypedNumbers.h"

namespace qm7 {

namespace {

QString PointsShown(double points) {
    return QString::fromLatin1(PointsText(points));
}

}  // namespace

PhonePointsOnSheet::PhonePointsOnSheet(const PointFields& fields, QObject* parent)
    : QObject(parent), fields_(fields) {
    setObjectName(QStringLiteral("PhonePointsOnSheet"));
}

void PhonePointsOnSheet::mark(QLineEdit* field, bool marked) {
    MarkFieldFromPhone(field, marked);
    field->setAccessibleDescription(marked ? QStringLiteral("vom Telefon") : QString());
}

void PhonePointsOnSheet::release() {
    for (const auto& [place, shown] : shown_) {
        QLineEdit* field = fields_[place.first][place.second];
        if (shown.covered)
            field->setText(*shown.covered);
        mark(field, false);
    }
    shown_.clear();
}

void PhonePointsOnSheet::show(const Points& points, int items, int judges) {
    // Must come first: a phone value still on show would otherwise be read below as typed, and the
    // covered text would be lost.
    release();
    for (const auto& [place, phone] : points) {
        const auto [item, judge] = place;
        if (item < 1 || item > items || judge < 1 || judge > judges)
            continue;
        QLineEdit* field = fields_[item][judge];
        const QString typed = field->text();
        const std::optional<double> value = ParseTypedPoints(typed);
        if (value && *value == phone)
            continue;  // typed already as the judge sent it
        Shown shown{phone, std::nullopt};
        // With 7.5 from the phone, a typed 0 is covered by it, while a typed 6 or text that is no
        // number stays and is only marked.
        if (value && *value == 0.0) {
            shown.covered = typed;
            field->setText(PointsShown(phone));
        }
        shown_[place] = shown;
        mark(field, true);
    }
}

QString PhonePointsOnSheet::typedText(int32_t item, int32_t judge) const {
    const auto shown = shown_.find({item, judge});
    if (shown != shown_.end() && shown->second.covered)
        return *shown->second.covered;
    return fields_[item][judge]->text();
}

void PhonePointsOnSheet::typedByUser(int32_t item, int32_t judge) {
    const auto shown = shown_.find({item, judge});
    if (shown == shown_.end())
        return;
    mark(fields_[item][judge], false);
    shown_.erase(shown);
}

// Two covered fields and one declined question return 2.
int PhonePointsOnSheet::accept(const Ask& ask) {
    int taken = 0;
    for (const auto& [place, shown] : shown_) {
        const auto [item, judge] = place;
        QLineEdit* field = fields_[item][judge];
        if (shown.covered) {
            ++taken;  // the phone's value shown becomes typed
        } else if (ask(item, judge, field->text().trimmed(), shown.phone)) {
            field->setText(PointsShown(shown.phone));
            ++taken;
        }
        mark(field, false);
    }
    shown_.clear();
    return taken;
}

}  // namespace qm7
