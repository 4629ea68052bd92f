// The main menu's "Urkunde": brings the working copy's totals and placings up to date
// and opens the certificate window on the selected participant, or on participant 1
// when none is selected.
#pragma once

#include <QString>

#include "ContestModel.h"

class QWidget;

namespace qm7 {

class CertificateWindow;
class Dialogs;

QString NoParticipantMessage();

// With an empty table the user is told and the window stays closed. messageParent: the
// window over which that message is shown (the main window).
void OpenCertificateWindow(ContestState& state, CertificateWindow& window, Dialogs& dialogs,
                           QWidget* messageParent = nullptr);

}  // namespace qm7
