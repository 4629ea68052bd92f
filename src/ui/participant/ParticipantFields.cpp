// The dialog's six fields: filling them for a new participant or from the selected
// one, and reading them back into the working copy.
#include <QLineEdit>

#include "Dialogs.h"
#include "ParticipantDialog.h"
#include "TypedNumbers.h"
#include "Windows1252.h"

namespace qm7 {

void ParticipantDialog::clearFields() {
    const QString texts[6] = {QString(), QString(),           QStringLiteral("0"),
                              QString(), QStringLiteral("0"), QStringLiteral("0")};
    for (int n = 1; n <= 6; ++n)
        fields_[n]->setText(texts[n - 1]);  // also marks the field as not edited
    SetDefaultParticipant(state_);
}

void ParticipantDialog::loadFields() {
    if (state_.ParticipantCount < 1) {
        setMode(NewMode);
        clearFields();
        return;
    }
    LoadCurrentParticipant(state_);
    const TParticipant& p = state_.CurrentParticipant;
    fields_[1]->setText(FromWindows1252(p.Name));
    fields_[2]->setText(FromWindows1252(p.Club));
    fields_[3]->setText(QString::number(p.StartNumber));
    fields_[4]->setText(FromWindows1252(p.Model));
    fields_[5]->setText(QString::number(p.Channel));
    fields_[6]->setText(QString::number(p.Noise));
}

// Copies the fields into the working copy in dialog order and stops at the first field
// that cannot be stored; the fields before it are taken already.
bool ParticipantDialog::readFields() {
    TParticipant& p = state_.CurrentParticipant;
    return readText(1, p.Name) && readText(2, p.Club) && readInteger(3, p.StartNumber) &&
           readText(4, p.Model) && readInteger(5, p.Channel) && readInteger(6, p.Noise);
}

bool ParticipantDialog::readText(int field, std::string& target) {
    const QString text = fields_[field]->text();
    const std::optional<std::string> bytes = ToWindows1252(text);
    if (!bytes) {
        dialogs_.ShowMessage(this, UnencodableCharacterMessage(FirstUnencodableCharacter(text)));
        fields_[field]->setFocus(Qt::TabFocusReason);
        return false;
    }
    target = CutIdentity(*bytes);
    return true;
}

bool ParticipantDialog::readInteger(int field, int32_t& target) {
    const QString text = fields_[field]->text();
    const std::optional<int32_t> value = ParseTypedInteger(text);
    if (!value) {
        dialogs_.ShowMessage(this, NotAnIntegerMessage(text));
        fields_[field]->setFocus(Qt::TabFocusReason);
        return false;
    }
    target = *value;
    return true;
}

}  // namespace qm7
