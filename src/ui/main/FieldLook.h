// The look of a points field on the sheet, set by two parts independently: a frame for a
// doubtful point and a blue ground for a point from a judge's phone; each keeps the other.
#pragma once

class QLineEdit;

namespace qm7 {

void MarkFieldDoubtful(QLineEdit* field, bool marked);
void MarkFieldFromPhone(QLineEdit* field, bool marked);

}  // namespace qm7
