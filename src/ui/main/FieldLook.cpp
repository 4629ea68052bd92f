#include "FieldLook.h"

#include <QLineEdit>
#include <QVariant>

namespace qm7 {

namespace {

constexpr char Doubtful[] = "qm7Doubtful";
constexpr char FromPhone[] = "qm7FromPhone";

// An orange frame, thick enough to be seen beside the other fields; Qt draws it within the
// field's rectangle, so it follows the zoom with it. A phone's point on a light blue.
void ShowLook(QLineEdit* field) {
    const bool doubtful = field->property(Doubtful).toBool();
    const bool phone = field->property(FromPhone).toBool();
    QString rules;
    if (doubtful)
        rules += QStringLiteral(" border: 2px solid #e8590c;");
    if (phone)
        rules += QStringLiteral(" background: #cfe4ff;");
    field->setStyleSheet(
        rules.isEmpty() ? QString() : QStringLiteral("QLineEdit {") + rules + QStringLiteral(" }"));
}

}  // namespace

void MarkFieldDoubtful(QLineEdit* field, bool marked) {
    field->setProperty(Doubtful, marked);
    ShowLook(field);
}

void MarkFieldFromPhone(QLineEdit* field, bool marked) {
    field->setProperty(FromPhone, marked);
    ShowLook(field);
}

}  // namespace qm7
