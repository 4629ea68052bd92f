#include "ContestFileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "ContestFile.h"
#include "ContestModel.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "KFactorCatalogueReader.h"
#include "ScoreComputation.h"
#include "StateFiles.h"

namespace qm7 {

ContestFileCommands::ContestFileCommands(ContestState& state, Dialogs& dialogs, QWidget* window)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window) {
    setObjectName(QStringLiteral("ContestFileCommands"));
}

void ContestFileCommands::setFolders(const QString& startDirectory, const QString& dataDirectory) {
    startDirectory_ = startDirectory;
    dataDirectory_ = dataDirectory;
}

void ContestFileCommands::showMessage(const std::string& message) {
    dialogs_.ShowMessage(window_, QString::fromStdString(message));
}

void ContestFileCommands::openContest() {
    if (opening_)
        return;
    opening_ = true;
    fileDialogOpen_ = true;
    const std::optional<QString> chosen = dialogs_.GetOpenFileName(window_, ContestFileFilter);
    fileDialogOpen_ = false;
    if (!chosen) {
        opening_ = false;
        return;
    }

    const QFileInfo file(*chosen);
    const QString path = file.absoluteFilePath();
    const std::string previousFile = state_.ContestFileName;
    state_.ContestFileName = FileSystemPath(path);
    emit pathChanged(path);
    dataDirectory_ = file.absolutePath();
    // Should the directory not be enterable, we stay where we are and go on.
    QDir::setCurrent(dataDirectory_);

    // "QM7.$$$" lives in the start directory; a failure to write it is skipped silently.
    WriteDataDirectoryFile(startDirectory_, FileSystemPath(dataDirectory_), state_.ContestFileName);

    if (!state_.CataloguesLoaded)
        ReadKFactorCatalogues(state_);
    const ContestFileOpening opening = ReadContestFile(state_);
    const FileStatus& loaded = opening.load;
    const FileStatus& backup = opening.backup;
    if (loaded && !loaded.message.empty())
        showMessage(loaded.message);  // the notice of a file read as UTF-8
    if (loaded && !backup) {
        // The contest is loaded; only its copy "QM7.bak" could not be written.
        showMessage(backup.message);
    }
    if (!loaded) {
        // The table still holds the contest open before; its saves keep going to its file.
        if (state_.ContestFileOpen) {
            state_.ContestFileName = previousFile;
            emit pathChanged(LocalPath(previousFile));
        }
        showMessage(loaded.message);
    } else {
        // Whatever the new table holds, also nothing: list, counter, fields and sheet
        // are rebuilt from it at the next tick.
        state_.RefreshRequest = RefreshTableReloaded;
        state_.TableUnsaved = false;
    }
    RecomputeAllParticipants(state_);
    ComputeScores(state_);
    emit contestRead();
    opening_ = false;
}

void ContestFileCommands::newContest() {
    fileDialogOpen_ = true;
    const std::optional<QString> chosen =
        dialogs_.GetSaveFileName(window_, QStringLiteral("*.dat"), ContestFileFilter);
    fileDialogOpen_ = false;
    if (!chosen)
        return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    const FileStatus created = CreateContestFile(state_, FileSystemPath(path));
    emit pathChanged(LocalPath(state_.ContestFileName));
    if (!created)
        showMessage(created.message);
}

}  // namespace qm7
