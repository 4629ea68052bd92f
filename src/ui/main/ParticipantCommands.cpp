#include "ParticipantCommands.h"

#include <QWidget>

#include "ContestFile.h"
#include "ContestModel.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "ImportDialog.h"
#include "ParticipantDialog.h"
#include "ParticipantImportFile.h"
#include "ParticipantTable.h"
#include "SaveHistory.h"
#include "Zoom.h"

namespace qm7 {

namespace {

// The name of the newest version in the contest's history; empty without one.
std::string NewestVersion(const ContestState& state) {
    const std::vector<HistoryVersion> versions = ListVersions(state.ContestFileName);
    return versions.empty() ? std::string() : versions.front().stamp;
}

}  // namespace

ParticipantCommands::ParticipantCommands(ContestState& state, Dialogs& dialogs, QWidget* window)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window) {
    setObjectName(QStringLiteral("ParticipantCommands"));
}

void ParticipantCommands::newParticipant() {
    if (ParticipantTableFull(state_)) {
        dialogs_.ShowMessage(window_, ParticipantDialog::tableFullMessage());
        return;
    }
    ParticipantDialog& dialog = dialog_();
    dialog.setMode(ParticipantDialog::NewMode);
    dialogs_.ShowModal(dialog);
    sortParticipants();
}

void ParticipantCommands::changeParticipant() {
    // With an empty table the dialog opens for a new participant.
    if (state_.ParticipantCount > 0 && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(window_, ParticipantDialog::noParticipantSelectedMessage());
        return;
    }
    ParticipantDialog& dialog = dialog_();
    dialog.setMode(ParticipantDialog::ChangeMode);
    dialogs_.ShowModal(dialog);
    sortParticipants();
}

void ParticipantCommands::deleteParticipant() {
    if (state_.ParticipantCount > 0 && !ParticipantSelected(state_)) {
        dialogs_.ShowMessage(window_, ParticipantDialog::noParticipantSelectedMessage());
        return;
    }
    ParticipantDialog& dialog = dialog_();
    dialog.setMode(ParticipantDialog::DeleteMode);
    dialogs_.ShowModal(dialog);
}

void ParticipantCommands::importParticipants(int zoom) {
    // Without a contest file nothing could be saved: the message every save gives then.
    if (!state_.ContestFileOpen) {
        dialogs_.ShowMessage(window_, QString::fromStdString(WriteContestFile(state_).message));
        return;
    }
    const std::optional<QString> path =
        dialogs_.GetOpenFileName(window_, QStringLiteral("Listen (*.csv *.txt);;Alle Dateien (*)"));
    if (!path || path->isEmpty())
        return;
    ImportTable table;
    const FileStatus read = ReadImportFile(FileSystemPath(*path), table);
    if (!read) {
        dialogs_.ShowMessage(window_, QString::fromStdString(read.message));
        return;
    }
    ImportDialog preview(state_, std::move(table), *path, window_);
    SetZoom(&preview, zoom);
    if (dialogs_.ShowModal(preview) != QDialog::Accepted)
        return;

    const FileStatus saved = ImportParticipants(state_, preview.plan());
    if (!saved)
        dialogs_.ShowMessage(window_, QString::fromStdString(saved.message));
    // The sheet shows the selected participant as the table now holds him.
    if (ParticipantSelected(state_))
        state_.CurrentParticipant = state_.Participants[state_.CurrentNumber];
    emit tableSorted();
    state_.RefreshRequest = RefreshCurrentChanged;
}

void ParticipantCommands::sortParticipants() {
    SortByStartNumber(state_);
    if (state_.ParticipantCount <= 1)
        return;

    // The dialog has just saved: its notice that the history could not be written stays
    // unless this save kept a version after all.
    const std::string notice = state_.SaveNotice;
    const std::string newest = notice.empty() ? std::string() : NewestVersion(state_);
    const FileStatus written = SaveContestFile(state_);
    if (!notice.empty() && state_.SaveNotice.empty() && NewestVersion(state_) == newest)
        state_.SaveNotice = notice;
    if (!written)
        dialogs_.ShowMessage(window_, QString::fromStdString(written.message));
    emit tableSorted();

    // The list holds the new name already.
    if (state_.RefreshRequest == RefreshParticipantAdded)
        state_.RefreshRequest = RefreshCurrentChanged;
}

}  // namespace qm7
