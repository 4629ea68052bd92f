// Typed text the contest's Windows-1252 texts cannot hold is refused with a message; the
// conversion itself is in Windows1252Text.h.
#pragma once

#include <QString>
#include <QValidator>

#include "Windows1252Text.h"

class QLineEdit;

namespace qm7 {

class Dialogs;

// The message shown when a typed character cannot be stored.
QString UnencodableCharacterMessage(const QString& character);

// Refuses input that Windows-1252 cannot hold; remembers the character refused last.
class Windows1252Validator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    QString LastRefused() const { return lastRefused_; }
    void ClearLastRefused() { lastRefused_.clear(); }

private:
    mutable QString lastRefused_;
};

// Makes edit refuse such characters and tell the user with a message box.
void RefuseUnencodableInput(QLineEdit* edit, Dialogs& dialogs);

}  // namespace qm7
