// The main window. It owns the menu bar and its parts — score sheet, section chooser,
// participant panel, round menu, result menus, status bar, help menu, the results board and
// the commands of the contest file and the participants — and wires them; the parts know nothing of
// each other.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <optional>
#include <vector>

namespace qm7 {

struct ContestState;
struct IncompleteRead;
struct TParticipant;
class BoardCommands;
class CertificateWindow;
class CheckCommands;
class ContestFileCommands;
class ContestSetupCommands;
class Dialogs;
class DoubtfulDistanceMenu;
class HelpMenu;
class MainStatusBar;
class ParticipantCommands;
class ParticipantDialog;
class ParticipantPanel;
class PhoneJudgingCommands;
class ResultListWindow;
class ResultMenus;
class RoundMenu;
class ScoreSheetPanel;
class SectionChooser;
class ViewMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window and runs the start-up sequence.
    MainWindow(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Where the menus find the other windows; each is asked for only when a command
    // needs it, so a window can be made on first use. An empty function: no such window.
    struct OtherWindows {
        std::function<ParticipantDialog&()> participantDialog;
        std::function<ResultListWindow&()> resultList;
        std::function<CertificateWindow&()> certificates;
    };
    // Wires the menus that use the other windows.
    void connectWindows(OtherWindows windows);
    // The same for windows that exist already (a null pointer: no such window).
    void connectWindows(ParticipantDialog* participantDialog, ResultListWindow* resultList,
                        CertificateWindow* certificates);

    // The grey emblem, printed in the header of the lists.
    QImage logoPicture() const;
    // Once a second: serves the refresh requests of the other windows, shows the clock.
    void refreshTick();
    // The window became active: offers to open a contest while none is open.
    void activated();
    void setClock(std::function<QDateTime()> clock);

    // The status line and the placings field, from the working copy; while the last save
    // could not write the history, the status line says so instead of the totals.
    void showStatusLine();

    // The zoom of the window in percent ("Ansicht").
    int zoom() const;

    bool calculationPending() const;
    bool hasUnsavedPoints() const;
    QString startDirectory() const;
    QString dataDirectory() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void addSetupItems();
    void wireParts();
    void startUp();
    void showIncompleteReads(const std::optional<IncompleteRead>& config,
                             const std::vector<IncompleteRead>& catalogues);
    void restoreLastState();
    void writeLastState();
    void layOutSheet();
    void sectionChosen(int section, int round);
    void roundsChosen(int choice);
    void participantPicked(int index);
    void refreshParticipantView();
    void showNoParticipant();
    void showContestRead();
    // The configuration or the catalogues changed while the program runs: sheet, section
    // buttons, round menu and result menus follow at once.
    void takeConfiguration();
    // Tells the set-up commands where they write, before each of them runs.
    void findSettingsFolders();
    // A new contest folder is the open contest: the program works there from now on.
    void workInContestFolder(const QString& folder, const QString& contestPath);
    // Shows a section and round on the sheet, without saving the one shown before.
    void showSection(int section, int round);
    // Scales the window and every control in it; the section captions are cut anew.
    void zoomTo(int percent);
    // Asks whether unsaved points are to be saved; false when the user stays where he is.
    bool keepOrDropUnsaved();
    // "Frühere Stände…": the history of the open contest file.
    void showHistory();
    // A restore replaced the table: list, counter, fields and sheet show it, with the
    // participant shown before (if any) where the restored table still holds him.
    void showRestoredContest(const TParticipant* shownBefore);
    // The status line follows the notice of the last save: shown from that save on,
    // the totals again once a save wrote the history or the user picked a participant.
    void followSaveNotice();

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* client_ = nullptr;  // the client area, parent of every control

    QMenu* fileMenu_ = nullptr;
    QMenu* printMenu_ = nullptr;
    QMenu* roundsMenu_ = nullptr;
    QMenu* resultMenu_ = nullptr;
    QAction* certificateItem_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;

    MainStatusBar* statusBar_ = nullptr;
    ScoreSheetPanel* sheet_ = nullptr;
    SectionChooser* sections_ = nullptr;
    ParticipantPanel* participant_ = nullptr;
    RoundMenu* rounds_ = nullptr;
    ResultMenus* results_ = nullptr;
    HelpMenu* help_ = nullptr;
    ViewMenu* view_ = nullptr;
    ContestFileCommands* contestFile_ = nullptr;
    ContestSetupCommands* setup_ = nullptr;
    ParticipantCommands* participants_ = nullptr;
    // The check entry and the checked units; the distance of doubtful points.
    CheckCommands* checks_ = nullptr;
    PhoneJudgingCommands* phone_ = nullptr;
    DoubtfulDistanceMenu* doubtful_ = nullptr;
    BoardCommands* board_ = nullptr;  // the results board and its web page

    bool deactivatedByFileDialog_ = false;  // the last deactivation came from our file dialog
    bool everActivated_ = false;
    bool inTick_ = false;       // a tick is running (a message box of it runs its own loop)
    bool noticeShown_ = false;  // the status line shows the notice of the last save
};

}  // namespace qm7
