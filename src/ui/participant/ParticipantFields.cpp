// The dialog's six fields: filling them for a new participant or from the selected
// one, and reading them back into the working copy.
#include <QLineEdit>

#include "Dialogs.h"
#include "TForm2.h"
#include "TypedNumbers.h"
#include "Windows1252.h"

namespace qm7 {

void TForm2::ClearFields() {
    const QString texts[6] = {QString(), QString(),           QStringLiteral("0"),
                              QString(), QStringLiteral("0"), QStringLiteral("0")};
    for (int n = 1; n <= 6; ++n)
        Fields[n]->setText(texts[n - 1]);  // also marks the field as not edited
    SetDefaultParticipant(state_);
}

void TForm2::LoadFields() {
    if (state_.ParticipantCount < 1) {
        SetDialogMode(NewMode);
        ClearFields();
        return;
    }
    LoadCurrentParticipant(state_);
    const TParticipant& p = state_.CurrentParticipant;
    Fields[1]->setText(FromWindows1252(p.Name));
    Fields[2]->setText(FromWindows1252(p.Club));
    Fields[3]->setText(QString::number(p.StartNumber));
    Fields[4]->setText(FromWindows1252(p.Model));
    Fields[5]->setText(QString::number(p.Channel));
    Fields[6]->setText(QString::number(p.Noise));
}

// Copies the fields into the working copy in dialog order and stops at the first field
// that cannot be stored; the fields before it are taken already.
bool TForm2::ReadFields() {
    TParticipant& p = state_.CurrentParticipant;
    return ReadText(1, p.Name) && ReadText(2, p.Club) && ReadInteger(3, p.StartNumber) &&
           ReadText(4, p.Model) && ReadInteger(5, p.Channel) && ReadInteger(6, p.Noise);
}

bool TForm2::ReadText(int field, std::string& target) {
    const QString text = Fields[field]->text();
    const std::optional<std::string> bytes = ToWindows1252(text);
    if (!bytes) {
        dialogs_.ShowMessage(this, UnencodableCharacterMessage(FirstUnencodableCharacter(text)));
        Fields[field]->setFocus(Qt::TabFocusReason);
        return false;
    }
    target = CutIdentity(*bytes);
    return true;
}

bool TForm2::ReadInteger(int field, int32_t& target) {
    const QString text = Fields[field]->text();
    const std::optional<int32_t> value = ParseTypedInteger(text);
    if (!value) {
        dialogs_.ShowMessage(this, NotAnIntegerMessage(text));
        Fields[field]->setFocus(Qt::TabFocusReason);
        return false;
    }
    target = *value;
    return true;
}

}  // namespace qm7
