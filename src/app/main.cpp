// Creates the shared contest state and the four windows, main window first, and runs
// the event loop until the main window closes; first offers a contest folder when none
// is set up.
#include <QApplication>
#include <memory>

#include "ApplicationSetup.h"
#include "CertificateWindow.h"
#include "ContestModel.h"
#include "FirstStart.h"
#include "MainWindow.h"
#include "MemorySetup.h"
#include "ParticipantDialog.h"
#include "ProgramFiles.h"
#include "QtDialogs.h"
#include "ResultListWindow.h"

int main(int argc, char* argv[]) {
    qm7::KeepLargeBuffersOnTheHeap();
    QApplication application(argc, argv);
    qm7::SetUpApplication(application);

    auto state = std::make_unique<qm7::ContestState>();
    qm7::QtDialogs dialogs;
    // Started where no contest is set up (from the desktop menu): offer a contest folder.
    qm7::OfferContestFolder(dialogs, qm7::FindProgramFiles().templateDirectory);
    qm7::MainWindow mainWindow(*state, dialogs);
    qm7::ParticipantDialog participantDialog(*state, dialogs);
    qm7::ResultListWindow resultList(*state, dialogs);
    qm7::CertificateWindow certificate(*state, dialogs);
    mainWindow.connectWindows(&participantDialog, &resultList, &certificate);
    mainWindow.show();
    return QApplication::exec();
}
