// The menu "Hilfe": the user guide in a window of its own, and "Info" with the program's
// name, version and the folders in use.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace qm7 {

struct ContestState;
class Dialogs;

// The folders the program works in, for "Info".
struct WorkingFolders {
    QString startDirectory;  // where QM7.$$$ lives
    QString dataDirectory;   // where qm7save.txt and the contest live
};

class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(const ContestState& state, Dialogs& dialogs, QMenu* menu, QWidget* window,
             std::function<WorkingFolders()> folders);

    void showGuide();
    void showInfo();
    QString infoText() const;

private:
    const ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    std::function<WorkingFolders()> folders_;
    QWidget* guideWindow_ = nullptr;  // made when first asked for
};

}  // namespace qm7
