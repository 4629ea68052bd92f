// The menu "Hilfe": the user guide in a window of its own, and "Info" with the program's
// name, version and the folders in use.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "ProgramFiles.h"
#include "ProgramVersion.h"
#include "TForm1.h"

namespace qm7 {

void TForm1::CreateHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName(QStringLiteral("Hilfe1"));
    help->menuAction()->setObjectName(QStringLiteral("Hilfe1Action"));
    QAction* guide = help->addAction(QStringLiteral("Anleitung"));
    guide->setObjectName(QStringLiteral("Anleitung1"));
    QAction* info = help->addAction(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("Info1"));
    connect(guide, &QAction::triggered, this, &TForm1::ShowGuide);
    connect(info, &QAction::triggered, this, &TForm1::ShowInfo);
}

void TForm1::ShowGuide() {
    const QString path = FindProgramFiles().guideFile;
    if (!QFileInfo::exists(path)) {
        dialogs_.ShowMessage(
            this, QStringLiteral(" Anleitung ") + path + QStringLiteral(" nicht gefunden!"));
        return;
    }
    if (guideWindow_ == nullptr) {
        // A window of its own beside the main window, not modal: the guide can stay open
        // while working.
        guideWindow_ = new QWidget(this, Qt::Window);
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
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    guideWindow_->show();
    guideWindow_->raise();
    guideWindow_->activateWindow();
}

QString TForm1::InfoText() const {
    const ProgramFiles files = FindProgramFiles();
    const QString contest =
        state_.ContestFileName.empty()
            ? QStringLiteral("keine")
            : QFile::decodeName(QByteArray::fromStdString(state_.ContestFileName));
    return QStringLiteral("QM7 – Semi-Scale-Auswerteprogramm\nVersion ") +
           QString::fromLatin1(ProgramVersion) + QStringLiteral("\n\nProgramm: ") +
           QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) +
           QStringLiteral("\nStartordner (QM7.$$$): ") + QDir::toNativeSeparators(startDirectory_) +
           QStringLiteral("\nDatenordner (qm7save.txt): ") +
           QDir::toNativeSeparators(dataDirectory_) + QStringLiteral("\nWettbewerbsdatei: ") +
           contest + QStringLiteral("\nVorlage: ") +
           QDir::toNativeSeparators(files.templateDirectory) + QStringLiteral("\nAnleitung: ") +
           QDir::toNativeSeparators(files.guideFile);
}

void TForm1::ShowInfo() {
    dialogs_.ShowMessage(this, InfoText());
}

}  // namespace qm7
