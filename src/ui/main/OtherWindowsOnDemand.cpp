/*
 * Holds back the building of each secondary window until a command asks for it, then keeps that
 * one window for later requests.
 */
#include "OtherWindowsOnDemand.h"

#include "CertificateWindow.h"
#include "ParticipantDialog.h"
#include "ResultListWindow.h"

namespace qm7 {

namespace {

// Later calls return the same window, so it keeps its state between commands; the unique_ptr
// passed in still owns it.
template <class Window>
Window& MadeOnFirstUse(std::unique_ptr<Window>& window, ContestState& state, Dialogs& dialogs) {
    if (!window)
        window = std::make_unique<Window>(state, dialogs);
    return *window;
}

}  // namespace

OtherWindowsOnDemand::OtherWindowsOnDemand(ContestState& state, Dialogs& dialogs)
    : state_(state), dialogs_(dialogs) {}

// Defined here because deleting through unique_ptr needs the complete window types.
OtherWindowsOnDemand::~OtherWindowsOnDemand() = default;

MainWindow::OtherWindows OtherWindowsOnDemand::windows() {
    // Handing out these functions builds nothing; a window is made when its function is called.
    return {[this]() -> ParticipantDialog& { return participantDialog(); },
            [this]() -> ResultListWindow& { return resultList(); },
            [this]() -> CertificateWindow& { return certificates(); }};
}

ParticipantDialog& OtherWindowsOnDemand::participantDialog() {
    return MadeOnFirstUse(participantDialog_, state_, dialogs_);
}

ResultListWindow& OtherWindowsOnDemand::resultList() {
    return MadeOnFirstUse(resultList_, state_, dialogs_);
}

CertificateWindow& OtherWindowsOnDemand::certificates() {
    return MadeOnFirstUse(certificates_, state_, dialogs_);
}

}  // namespace qm7
