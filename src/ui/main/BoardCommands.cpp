/*
 * Adds the results board and its web page to the result menu and keeps both in step with the saved
 * contest. A timer polls followContest, which compares the contest's file version and name with
 * those last seen and, on a change, redraws the board and rewrites the page. The timer starts when
 * a board is opened or a web folder is chosen, and followContest stops it once neither is in use.
 * An empty webFolder_ means that no page is written.
 */
#include "BoardCommands.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "ContestModel.h"
#include "DateTimeText.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "MenuItems.h"
#include "ResultExport.h"
#include "ResultsBoard.h"

namespace qm7 {

namespace {

// A contest without a file name has no save time; the invalid QDateTime returned tells the callers
// so.
QDateTime FileSaveTime(const std::string& contestFile) {
    if (contestFile.empty())
        return {};
    return QFileInfo(LocalPath(contestFile)).lastModified();
}

QString ScreenCaption(const QScreen* screen, int index) {
    const QRect geometry = screen->geometry();
    QString caption = QStringLiteral("Bildschirm %1 (%2 × %3)")
                          .arg(index + 1)
                          .arg(geometry.width())
                          .arg(geometry.height());
    if (!screen->name().isEmpty())
        caption += QStringLiteral(" – ") + screen->name();
    return caption;
}

}  // namespace

QString BoardWebFolderKey() {
    return QStringLiteral("Anzeigetafel/Webordner");
}

// Defined here, where ResultsBoard is a complete type, as destroying the owned board requires.
BoardCommands::~BoardCommands() = default;

BoardCommands::BoardCommands(ContestState& state, Dialogs& dialogs, QMenu* resultMenu,
                             QWidget* window)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window), saveTime_(FileSaveTime) {
    setObjectName(QStringLiteral("BoardCommands"));
    resultMenu->addSeparator();
    QAction* board = AddMenuItem(resultMenu, "Anzeigetafel1", QStringLiteral("Anzeigetafel"));
    QAction* web = AddMenuItem(resultMenu, "AnzeigetafelWebseite1",
                               QStringLiteral("Anzeigetafel als Webseite…"));
    connect(board, &QAction::triggered, this, &BoardCommands::openBoard);
    connect(web, &QAction::triggered, this, &BoardCommands::chooseWebFolder);
    // Only the interval is set; the timer does not run until there is something to keep up to
    // date.
    watch_.setInterval(WatchMilliseconds);
    connect(&watch_, &QTimer::timeout, this, &BoardCommands::followContest);
}

// Replaces the lookup of the file's time, which is used for the board as well as for the web page.
void BoardCommands::setSaveTime(std::function<QDateTime(const std::string&)> saveTime) {
    saveTime_ = std::move(saveTime);
}

// The board is created once and then reused, so opening it again may just move it to another
// screen.
void BoardCommands::openBoard() {
    QScreen* screen = pickScreen();
    if (screen == nullptr)
        return;
    if (board_ == nullptr) {
        // A window of its own, not the main window's child: a child follows its parent
        // to that one's screen. It keeps no program running once the main window closed.
        board_ = std::make_unique<ResultsBoard>(state_);
        board_->setAttribute(Qt::WA_QuitOnClose, false);
        board_->showStandings(saveTime_(state_.ContestFileName));
        // The board has just drawn the current state, so that state counts as seen. With a web
        // folder set it is left unmarked: a save not yet followed still has to reach the page, and
        // followContest below sees to that.
        if (webFolder_.isEmpty()) {
            versionSeen_ = state_.FileVersion;
            contestSeen_ = state_.ContestFileName;
        }
    }
    // The scorer goes on typing in the main window; a click on the board gives it the keys.
    board_->setAttribute(Qt::WA_ShowWithoutActivating);
    board_->showFullScreenOn(screen);
    // A board closed before has missed the saves since.
    followContest();
    watch_.start();
}

// Returns nullptr when there is no screen or the choice was cancelled, and openBoard then changes
// nothing. With a single screen there is nothing to ask.
QScreen* BoardCommands::pickScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    const int mainScreen = static_cast<int>(screens.indexOf(window_->screen()));
    const int proposed = DefaultBoardScreen(static_cast<int>(screens.size()), mainScreen);
    if (screens.size() == 1)
        return screens.front();

    QDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("BildschirmWahl"));
    dialog.setWindowTitle(QStringLiteral("Anzeigetafel"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Die Anzeigetafel zeigen auf:"), &dialog));
    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("Bildschirm"));
    // Entries are added in the order of the screen list, so the index in the box is also the index
    // of the screen.
    for (int n = 0; n < screens.size(); ++n)
        choice->addItem(ScreenCaption(screens[n], n));
    choice->setCurrentIndex(proposed);
    layout->addWidget(choice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialogs_.ShowModal(dialog) != QDialog::Accepted)
        return nullptr;
    // The screens may have changed while the dialog was open.
    const QList<QScreen*> now = QGuiApplication::screens();
    const int picked = choice->currentIndex();
    // If the second of two screens was picked and has gone since, index 1 is no longer below the
    // size 1 and counts as no choice.
    return picked >= 0 && picked < now.size() ? now[picked] : nullptr;
}

// Works as a switch: with a folder set it offers to stop, otherwise it asks for one.
void BoardCommands::chooseWebFolder() {
    if (!webFolder_.isEmpty()) {
        if (dialogs_.AskYesNo(window_, QStringLiteral(" Die Anzeigetafel wird nach jedem Speichern "
                                                      "als Webseite in %1 geschrieben.\n"
                                                      " Damit aufhören?")
                                           .arg(QDir::toNativeSeparators(webFolder_)))) {
            // Clearing the folder is enough. The next tick of followContest stops the timer if no
            // board is visible, and the folder kept in the settings is proposed next time.
            webFolder_.clear();
        }
        return;
    }
    QSettings settings;
    const QString remembered = settings.value(BoardWebFolderKey()).toString();
    const std::optional<QString> folder = dialogs_.GetExistingDirectory(
        window_, QStringLiteral("Anzeigetafel als Webseite schreiben in Ordner"),
        remembered.isEmpty() ? QDir::currentPath() : remembered);
    if (!folder || folder->isEmpty())
        return;
    // Remembered before the first write, so the choice survives even if that write fails.
    settings.setValue(BoardWebFolderKey(), *folder);
    webFolder_ = *folder;
    // A failure already told for an earlier folder must not silence the first one for this folder.
    webFailureShown_ = false;
    // Also a page that cannot be written now is tried again at the next save.
    watch_.start();
    // Brings the board up to date as well, should it have missed a save.
    followContest();
    // followContest may just have written the page, but it does so only after a change and returns
    // no result. This call makes sure the page exists and decides whether success may be
    // announced.
    if (!writeWebPage())
        return;
    dialogs_.ShowMessage(
        window_, QStringLiteral(" Die Anzeigetafel wird nach jedem Speichern als %1 "
                                "geschrieben.")
                     .arg(QDir::toNativeSeparators(
                         QDir(webFolder_).filePath(QString::fromLatin1(BoardWebPageName)))));
}

// Returns whether the page was written. The page carries the time of the save, or the current time
// if the contest has none.
bool BoardCommands::writeWebPage() {
    const QDateTime savedAt = saveTime_(state_.ContestFileName);
    const QString when = DateTimeText(savedAt.isValid() ? savedAt : QDateTime::currentDateTime(),
                                      SystemDateLocale());
    const FileStatus written = WriteBoardWebPage(state_, webFolder_, when);
    if (written) {
        webFailureShown_ = false;
        return true;
    }
    // Told once; the next saves try again without asking anything of the scorer.
    if (!webFailureShown_) {
        // Set before the message is shown: if the box lets timer events through, another failed
        // write during it must not open a second one.
        webFailureShown_ = true;
        dialogs_.ShowMessage(window_, QString::fromStdString(written.message) +
                                          QStringLiteral("\n Die Anzeigetafel als Webseite "
                                                         "wird beim nächsten Speichern erneut "
                                                         "geschrieben."));
    }
    return false;
}

// Runs on each timer tick and directly from openBoard and chooseWebFolder, and does little when
// nothing was saved.
void BoardCommands::followContest() {
    const bool boardShown = board_ != nullptr && board_->isVisible();
    if (!boardShown && webFolder_.isEmpty())
        watch_.stop();
    // The name is compared too, because another contest may happen to have the same version
    // number.
    if (state_.FileVersion == versionSeen_ && state_.ContestFileName == contestSeen_)
        return;
    // Noted before the work, so that a tick arriving while a failure message is open does not
    // handle the same save again. A failed page is therefore not retried on the next tick but at
    // the next save.
    versionSeen_ = state_.FileVersion;
    contestSeen_ = state_.ContestFileName;
    if (board_ != nullptr)
        board_->showStandings(saveTime_(state_.ContestFileName));
    if (!webFolder_.isEmpty())
        writeWebPage();
}

}  // namespace qm7
