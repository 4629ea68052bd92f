// The one conversion between the Windows-1252 bytes of the contest's texts and the
// QStrings of the windows. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which Windows-1252
// leaves unassigned, stand for the control characters of the same number, so every
// byte survives a round trip.
#pragma once

#include <QString>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace qm7 {

class Dialogs;

QString FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of text; empty when a character cannot be held.
std::optional<std::string> ToWindows1252(const QString& text);

// The first character of text that Windows-1252 cannot hold (empty when there is none).
QString FirstUnencodableCharacter(const QString& text);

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
