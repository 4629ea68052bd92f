// Creates the shared contest state and the four windows, main window first, and runs
// the event loop until the main window closes; first offers a contest folder when none
// is set up.
#include <QApplication>
#include <memory>

#include "ApplicationSetup.h"
#include "CertificateWindow.h"
#include "ContestModel.h"
#include "FirstStart.h"
#include "ProgramFiles.h"
#include "QtDialogs.h"
#include "MainWindow.h"
#include "TForm2.h"
#include "TForm3.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qm7::SetUpApplication(application);

    auto state = std::make_unique<qm7::ContestState>();
    qm7::QtDialogs dialogs;
    // Started where no contest is set up (from the desktop menu): offer a contest folder.
    qm7::OfferContestFolder(dialogs, qm7::FindProgramFiles().templateDirectory);
    qm7::MainWindow form1(*state, dialogs);
    qm7::TForm2 form2(*state, dialogs);
    qm7::TForm3 form3(*state, dialogs);
    qm7::CertificateWindow form4(*state, dialogs);
    form1.connectWindows(&form2, &form3, &form4);
    form1.show();
    return QApplication::exec();
}
