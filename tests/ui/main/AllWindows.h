// The main window started (or started anew) with the other three windows wired to it, for
// tests that walk from the main window into the participant dialog, the lists or the
// certificates.
#pragma once

#include "CertificateWindow.h"
#include "MainWindowFixture.h"
#include "ParticipantDialog.h"
#include "ResultListWindow.h"

namespace qm7::testing {

struct AllWindows {
    explicit AllWindows(MainWindowFixture& f, bool restart = false)
        : form1(restart ? f.Restart() : f.Start()),
          form2(f.State(), f.Dialogs()),
          form3(f.State(), f.Dialogs()),
          form4(f.State(), f.Dialogs()) {
        form1.connectWindows(&form2, &form3, &form4);
    }
    MainWindow& form1;
    ParticipantDialog form2;
    ResultListWindow form3;
    CertificateWindow form4;
};

}  // namespace qm7::testing
