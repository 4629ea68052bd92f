/*
 * Gives a main window its object name and title and keeps references to the contest state and the
 * dialogs, which must outlive it.
 */
#include "TForm4.h"

namespace qm7 {

TForm4::TForm4(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Urkunde Semi-Scale Wettbewerb QM7-B der HVRB"));
}

}  // namespace qm7
