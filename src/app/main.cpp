// Creates the shared contest state and the main window (the other three windows are
// made when first needed) and runs the event loop until the main window closes; first
// offers a contest folder when none is set up.
#include <QApplication>
#include <memory>

#include "ApplicationSetup.h"
#include "ContestModel.h"
#include "FirstStart.h"
#include "MainWindow.h"
#include "MemorySetup.h"
#include "OtherWindowsOnDemand.h"
#include "ProgramFiles.h"
#include "UnattendedDialogs.h"

int main(int argc, char* argv[]) {
    qm7::KeepLargeBuffersOnTheHeap();
    QApplication application(argc, argv);
    qm7::SetUpApplication(application);

    auto state = std::make_unique<qm7::ContestState>();
    // The real dialogs; the answers of QM7_UNATTENDED_ANSWERS for a test of the program.
    const std::unique_ptr<qm7::Dialogs> runDialogs = qm7::DialogsForThisRun();
    qm7::Dialogs& dialogs = *runDialogs;
    // Started where no contest is set up (from the desktop menu): offer a contest folder.
    qm7::OfferContestFolder(dialogs, qm7::FindProgramFiles().templateDirectory);
    qm7::MainWindow mainWindow(*state, dialogs);
    // Declared after the main window: destroyed before it.
    qm7::OtherWindowsOnDemand otherWindows(*state, dialogs);
    mainWindow.connectWindows(otherWindows.windows());
    mainWindow.show();
    return QApplication::exec();
}
