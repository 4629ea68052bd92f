// "Ergebnis → Anzeigetafel" and "Ergebnis → Anzeigetafel als Webseite…": the results
// board on the screen the user picks, and the board as the web page "anzeige.html" in a
// folder the user picks. Both follow the contest: a watch notices every save or load of
// the contest file (whichever window made it) and brings the board and the page up to date.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "ResultsBoard.h"

class QAction;
class QMenu;
class QScreen;
class QWidget;

namespace qm7 {

struct ContestState;
class Dialogs;

class BoardCommands : public QObject {
    Q_OBJECT
public:
    // How often the watch looks whether the contest file was saved.
    static constexpr int WatchMilliseconds = 200;

    // Adds the two items to the end of resultMenu; window is the main window, over which
    // questions are shown and whose screen the board avoids.
    BoardCommands(ContestState& state, Dialogs& dialogs, QMenu* resultMenu, QWidget* window);
    ~BoardCommands() override;

    // "Anzeigetafel": asks for the screen when there are several and shows the board
    // there, full screen; again while it runs: brings it to the front.
    void openBoard();
    // "Anzeigetafel als Webseite…": picks the folder and writes the page there at once
    // and after every save; while it is written, offers to stop.
    void chooseWebFolder();

    // The board, once opened (null before).
    ResultsBoard* board() const { return board_.get(); }
    // The folder the page is written to; empty while none is.
    QString webFolder() const { return webFolder_; }
    // When the contest file was last saved, as the board and the page show it; the
    // default asks the file system.
    void setSaveTime(std::function<QDateTime(const std::string& contestFile)> saveTime);

    // Looks whether the contest file was saved or loaded since the last look and, if so,
    // brings the board and the page up to date. The watch calls it.
    void followContest();

private:
    // False when the page could not be written (the user is told once).
    bool writeWebPage();
    QScreen* pickScreen();

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    QTimer watch_;
    std::unique_ptr<ResultsBoard> board_;
    QString webFolder_;
    bool webFailureShown_ = false;  // the page could not be written, and the user was told
    int64_t versionSeen_ = -1;
    std::string contestSeen_;
    std::function<QDateTime(const std::string&)> saveTime_;
};

// The key of the user's settings that remembers the page's folder.
QString BoardWebFolderKey();

}  // namespace qm7
