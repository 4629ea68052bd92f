/*
 * Sets up a contest folder when the program starts in a folder that neither is one nor names one.
 * OfferContestFolder runs the steps in order: check, question, choice of folder, copying of the
 * template and writing of the file that names the folder. A refusal, or a failure before that last
 * step, ends it with false.
 */
#include "FirstStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Dialogs.h"
#include "FileAccess.h"
#include "StateFiles.h"

namespace qm7 {

QString ContestFolderQuestion() {
    return QStringLiteral(
        "In diesem Ordner ist kein Wettbewerb eingerichtet (keine qm7.ini).\n"
        "Einen Ordner für den Wettbewerb anlegen und die Vorlage dorthin kopieren?");
}

bool WithoutContestFolder(const QString& startDirectory) {
    const QDir start(startDirectory);
    if (QFileInfo::exists(start.filePath(QStringLiteral("qm7.ini"))))
        return false;
    // A missing or empty entry counts as no folder, and so does a name that leads to a plain file
    // or to nothing.
    const std::optional<std::string> named = ReadDataDirectoryFile(startDirectory);
    if (!named || named->empty())
        return true;
    return !QFileInfo(LocalPath(*named)).isDir();
}

std::optional<QString> CopyMissingTemplateFiles(const QString& templateDirectory,
                                                const QString& folder, bool withConfig) {
    const QDir source(templateDirectory);
    // Files already there stay as they are: the folder may hold a contest of its own.
    for (const char* name : ContestFolderFiles) {
        const QString fileName = QString::fromLatin1(name);
        if (!withConfig && fileName == QStringLiteral("qm7.ini"))
            continue;
        const QString target = QDir(folder).filePath(fileName);
        // exists() follows links and reports false for one whose target is gone; the second test
        // leaves such a link alone too.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        // The first failed copy ends the loop. Files copied before it stay, and a further call
        // skips them and goes on with those still lacking.
        if (!QFile::copy(source.filePath(fileName), target)) {
            return QStringLiteral(" Datei ") + fileName + QStringLiteral(" kann nicht nach ") +
                   folder + QStringLiteral(" kopiert werden!");
        }
        // A copy of a read-only installed file is the user's own to edit.
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
    return std::nullopt;
}

bool OfferContestFolder(Dialogs& dialogs, const QString& templateDirectory) {
    const QString start = QDir::currentPath();
    const QDir source(templateDirectory);
    // Without a qm7.ini in the template the new folder would still be no contest folder, so the
    // question is not asked at all.
    if (!WithoutContestFolder(start) || !source.exists(QStringLiteral("qm7.ini")))
        return false;
    if (!dialogs.AskYesNo(nullptr, ContestFolderQuestion()))
        return false;
    const std::optional<QString> chosen = dialogs.GetExistingDirectory(
        nullptr, QStringLiteral("Ordner für den Wettbewerb wählen"), start);
    if (!chosen || chosen->isEmpty())
        return false;
    // The full path is what gets stored, so that it does not depend on the directory a later start
    // happens in.
    const QString folder = QFileInfo(*chosen).absoluteFilePath();
    // mkpath also succeeds for a folder that is already there, so choosing an existing one is
    // fine.
    if (!QDir().mkpath(folder)) {
        dialogs.ShowMessage(nullptr, QStringLiteral(" Ordner ") + folder +
                                         QStringLiteral(" kann nicht angelegt werden!"));
        return false;
    }

    if (const std::optional<QString> failed =
            CopyMissingTemplateFiles(templateDirectory, folder, /*withConfig=*/true)) {
        dialogs.ShowMessage(nullptr, *failed);
        return false;
    }

    const FileStatus written = WriteDataDirectoryFile(start, FileSystemPath(folder), std::string());
    // A failed write does not undo the set-up: the result is still true, and changing the current
    // directory takes the place of the entry. After a successful write the current directory stays
    // as it was.
    if (!written) {
        // Without "QM7.$$$" this start still works from the new folder.
        dialogs.ShowMessage(nullptr, QString::fromStdString(written.message));
        QDir::setCurrent(folder);
    }
    dialogs.ShowMessage(nullptr,
                        QStringLiteral("Der Wettbewerbsordner ") + folder +
                            QStringLiteral(" ist eingerichtet.\nFür einen neuen Wettbewerb "
                                           "den Dialog „Öffnen“ abbrechen und "
                                           "„Datei/Teilnehmer – Neue Datei erstellen“ wählen."));
    return true;
}

}  // namespace qm7
