/*
 * Blocks typed characters that cannot be stored and names them to the user. The validator's
 * Invalid makes the line edit drop the change and emit inputRejected, whose handler fetches the
 * remembered character.
 */
#include "Windows1252.h"

#include <QLineEdit>

#include "Dialogs.h"

namespace qm7 {

QString UnencodableCharacterMessage(const QString& character) {
    return QStringLiteral(
               "Das Zeichen \u201E%1\u201C kann nicht gespeichert werden, "
               "weil der Zeichensatz Windows-1252 es nicht enthält.")
        .arg(character);
}

QValidator::State Windows1252Validator::validate(QString& input, int&) const {
    const QString refused = FirstUnencodableCharacter(input);
    if (refused.isEmpty())
        return Acceptable;
    lastRefused_ = refused;
    return Invalid;
}

// The handler keeps a reference to dialogs, which must therefore outlive edit.
void RefuseUnencodableInput(QLineEdit* edit, Dialogs& dialogs) {
    auto* validator = new Windows1252Validator(edit);
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator, &dialogs] {
        const QString refused = validator->LastRefused();
        if (refused.isEmpty())
            return;  // e.g. a text longer than the field takes
        // Cleared so that a later rejection for another reason does not name this character again.
        validator->ClearLastRefused();
        dialogs.ShowMessage(edit->window(), UnencodableCharacterMessage(refused));
    });
}

}  // namespace qm7
