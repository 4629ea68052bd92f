/*
 * Both commands follow one path: ask for the target through Dialogs, return silently when the
 * answer is missing or empty, build the file contents from the contest, write them, and show
 * either the error text of the FileStatus or the place written to. ExportResults brings the scores
 * in the state up to date on the way, while ExportParticipantList only reads the state.
 */
#include "ExportCommand.h"

#include <QDir>
#include <QFileInfo>

#include "AtomicSave.h"
#include "DateTimeText.h"
#include "Dialogs.h"
#include "ResultExport.h"
#include "ScoreComputation.h"

namespace qm7 {

QString ExportFolderCaption() {
    return QStringLiteral("Ergebnisse exportieren in Ordner");
}

void ExportResults(ContestState& state, Dialogs& dialogs, QWidget* parent, const QDateTime& when) {
    const std::optional<QString> folder =
        dialogs.GetExistingDirectory(parent, ExportFolderCaption(), QDir::currentPath());
    if (!folder || folder->isEmpty())
        return;
    // Runs before the files are made, so that they carry current totals, and after the cancel
    // check, so that a cancelled dialog leaves the state as it was.
    RecomputeAllParticipants(state);
    const std::vector<PublishedFile> files =
        MakePublishedFiles(state, DateTimeText(when, SystemDateLocale()));
    // The working copy's placings fresh for the main window, as after a ranking list.
    ComputeScores(state);

    // The scores are already recomputed at this point, so the state stays updated even when
    // writing fails.
    const FileStatus written = WritePublishedFiles(files, *folder);
    if (!written) {
        dialogs.ShowMessage(parent, QString::fromStdString(written.message));
        return;
    }
    QString message = QStringLiteral(" Ergebnisse exportiert nach ") +
                      QDir::toNativeSeparators(*folder) + QLatin1Char(':');
    for (const PublishedFile& file : files)
        message += QStringLiteral("\n   ") + file.fileName;
    dialogs.ShowMessage(parent, message);
}

QString CsvFileFilter() {
    return QStringLiteral("CSV-Dateien (*.csv)");
}

void ExportParticipantList(const ContestState& state, Dialogs& dialogs, QWidget* parent) {
    const QString proposed =
        PublishedFileName(ContestNameOf(state.ContestFileName), QStringLiteral("Teilnehmerliste"),
                          QStringLiteral("csv"));
    const std::optional<QString> path = dialogs.GetSaveFileName(parent, proposed, CsvFileFilter());
    if (!path || path->isEmpty())
        return;
    // The bare file name goes along with the full path; for a path ending in "x/Liste.csv" it is
    // "Liste.csv".
    const FileStatus written = SaveFileAtomically(*path, ParticipantListCsv(state),
                                                  QFileInfo(*path).fileName().toStdString());
    if (!written) {
        dialogs.ShowMessage(parent, QString::fromStdString(written.message));
        return;
    }
    dialogs.ShowMessage(parent, QStringLiteral(" Teilnehmerliste exportiert nach ") +
                                    QDir::toNativeSeparators(*path));
}

}  // namespace qm7
