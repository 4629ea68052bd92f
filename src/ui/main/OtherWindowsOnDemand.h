// The program's other windows (participant dialog, result list, certificates), each
// made when a command first needs it: starting builds only the main window.
#pragma once

#include <memory>

#include "MainWindow.h"

namespace qm7 {

class OtherWindowsOnDemand {
public:
    OtherWindowsOnDemand(ContestState& state, Dialogs& dialogs);
    ~OtherWindowsOnDemand();
    OtherWindowsOnDemand(const OtherWindowsOnDemand&) = delete;
    OtherWindowsOnDemand& operator=(const OtherWindowsOnDemand&) = delete;

    // For the main window's menus; they refer to this object, which is to outlive their use.
    MainWindow::OtherWindows windows();

    ParticipantDialog& participantDialog();
    ResultListWindow& resultList();
    CertificateWindow& certificates();

private:
    ContestState& state_;
    Dialogs& dialogs_;
    std::unique_ptr<ParticipantDialog> participantDialog_;
    std::unique_ptr<ResultListWindow> resultList_;
    std::unique_ptr<CertificateWindow> certificates_;
};

}  // namespace qm7
