/*
 * Adds the guide and the info entry to a menu and answers them. Both look up the program's files
 * at each call, so they show the paths as they are at that moment. The guide's window is built
 * once and used again, while the info text is put together anew each time.
 */
#include "HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ContestModel.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "ProgramFiles.h"
#include "ProgramVersion.h"

namespace qm7 {

// The menu becomes the parent and deletes this object with itself. state and dialogs are held by
// reference and must outlive it; folders must hold a callable, since infoText calls it without a
// check.
HelpMenu::HelpMenu(const ContestState& state, Dialogs& dialogs, QMenu* menu, QWidget* window,
                   std::function<WorkingFolders()> folders)
    : QObject(menu),
      state_(state),
      dialogs_(dialogs),
      window_(window),
      folders_(std::move(folders)) {
    setObjectName(QStringLiteral("HelpMenu"));
    QAction* guide = menu->addAction(QStringLiteral("Anleitung"));
    guide->setObjectName(QStringLiteral("Anleitung1"));
    QAction* info = menu->addAction(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("Info1"));
    connect(guide, &QAction::triggered, this, &HelpMenu::showGuide);
    connect(info, &QAction::triggered, this, &HelpMenu::showInfo);
}

void HelpMenu::showGuide() {
    const QString path = FindProgramFiles().guideFile;
    // Tested before any window is made, so a missing guide gives a message with the path looked
    // for and no empty window.
    if (!QFileInfo::exists(path)) {
        dialogs_.ShowMessage(
            window_, QStringLiteral(" Anleitung ") + path + QStringLiteral(" nicht gefunden!"));
        return;
    }
    if (guideWindow_ == nullptr) {
        // A window of its own beside the main window, not modal: the guide can stay open
        // while working.
        guideWindow_ = new QWidget(window_, Qt::Window);
        guideWindow_->setObjectName(QStringLiteral("GuideWindow"));
        guideWindow_->setWindowTitle(QStringLiteral("QM7 – Anleitung"));
        guideWindow_->resize(820, 700);
        auto* browser = new QTextBrowser(guideWindow_);
        browser->setObjectName(QStringLiteral("GuideText"));
        browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(guideWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
    }
    auto* browser = guideWindow_->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    // Set on each call, also for a window made earlier: a reader who followed a link to another
    // page gets back to the guide. The type is given so that the file is read as Markdown whatever
    // its name ends in.
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    guideWindow_->show();
    // show() does nothing for a window already visible, so an open guide hidden behind others has
    // to be raised and activated as well.
    guideWindow_->raise();
    guideWindow_->activateWindow();
}

QString HelpMenu::infoText() const {
    const ProgramFiles files = FindProgramFiles();
    // Asked for at each call, as the folders may have changed since the menu was made.
    const WorkingFolders folders = folders_();
    const QString contest = state_.ContestFileName.empty() ? QStringLiteral("keine")
                                                           : LocalPath(state_.ContestFileName);
    return QStringLiteral("QM7 – Semi-Scale-Auswerteprogramm\nVersion ") +
           QString::fromLatin1(ProgramVersion) + QStringLiteral("\n\nProgramm: ") +
           QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) +
           QStringLiteral("\nStartordner (QM7.$$$): ") +
           QDir::toNativeSeparators(folders.startDirectory) +
           QStringLiteral("\nDatenordner (qm7save.txt): ") +
           QDir::toNativeSeparators(folders.dataDirectory) +
           QStringLiteral("\nWettbewerbsdatei: ") + contest + QStringLiteral("\nVorlage: ") +
           QDir::toNativeSeparators(files.templateDirectory) + QStringLiteral("\nAnleitung: ") +
           QDir::toNativeSeparators(files.guideFile);
}

void HelpMenu::showInfo() {
    dialogs_.ShowMessage(window_, infoText());
}

}  // namespace qm7
