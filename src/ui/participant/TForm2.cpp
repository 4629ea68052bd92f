#include "TForm2.h"

namespace qm7 {

TForm2::TForm2(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Teilnehmerdaten eingeben/ändern"));
}

}  // namespace qm7
