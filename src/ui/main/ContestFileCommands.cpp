// Choosing the contest data file: "Alte Datei laden" (also offered whenever the window
// becomes active while no contest is open) and "Neue Datei erstellen".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "ContestFile.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "KFactorCatalogueReader.h"
#include "ParticipantTable.h"
#include "ScoreComputation.h"
#include "StateFiles.h"
#include "TForm1.h"

namespace qm7 {

void TForm1::FormActivate() {
    // An activation while the open command runs (its dialog or a message of it closing)
    // must not open a second dialog over the first.
    if (!state_.ContestFileOpen && !inDatei_)
        Datei();
}

void TForm1::Datei() {
    if (inDatei_)
        return;
    inDatei_ = true;
    fileDialogOpen_ = true;
    const std::optional<QString> chosen = dialogs_.GetOpenFileName(this, ContestFileFilter);
    fileDialogOpen_ = false;
    if (!chosen) {
        inDatei_ = false;
        return;
    }

    const QFileInfo file(*chosen);
    const QString path = file.absoluteFilePath();
    const std::string previousFile = state_.ContestFileName;
    state_.ContestFileName = FileSystemPath(path);
    Panel2->setText(path);
    Panel2->setToolTip(Panel2->text());  // the whole path, also when cut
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
    if (loaded && !backup) {
        // The contest is loaded; only its copy "QM7.bak" could not be written.
        ShowFileStatusMessage(backup.message);
    }
    if (!loaded) {
        // The table still holds the contest open before; its saves keep going to its file.
        if (state_.ContestFileOpen) {
            state_.ContestFileName = previousFile;
            Panel2->setText(LocalPath(previousFile));
            Panel2->setToolTip(Panel2->text());  // the whole path, also when cut
        }
        ShowFileStatusMessage(loaded.message);
    } else {
        // Whatever the new table holds, also nothing: list, counter, fields and sheet
        // are rebuilt from it at the next tick.
        state_.RefreshRequest = RefreshTableReloaded;
    }
    RecomputeAllParticipants(state_);
    ComputeScores(state_);
    if (ParticipantSelected(state_)) {
        ShowRound(state_.SheetInput.Section, state_.SheetInput.Round);
        ShowStatusLine();
    } else {
        ShowNoParticipant();
    }
    inDatei_ = false;
}

void TForm1::NeueDateierstellen1Click() {
    fileDialogOpen_ = true;
    const std::optional<QString> chosen =
        dialogs_.GetSaveFileName(this, QStringLiteral("*.dat"), ContestFileFilter);
    fileDialogOpen_ = false;
    if (!chosen)
        return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    const FileStatus created = CreateContestFile(state_, FileSystemPath(path));
    Panel2->setText(LocalPath(state_.ContestFileName));
    Panel2->setToolTip(Panel2->text());  // the whole path, also when cut
    if (!created)
        ShowFileStatusMessage(created.message);
}

}  // namespace qm7
