/*
 * Runs three modal command sequences that write a contest's settings to disk and bring the shared
 * ContestState in line with them. A cancelled dialog ends a command quietly, while a failed step
 * is shown as a message. A new configuration is written and copied into the state directly or, if
 * it alters the contest's shape, goes through a question and ConvertContest. The two remembered
 * folders decide where the set-up and catalogue commands read and write, so setSettingsFolders has
 * to come first; newContestFolder moves them itself once the new contest stands. The signals
 * follow the change of state, so that receivers find the new values.
 */
#include "ContestSetupCommands.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "CatalogueDialog.h"
#include "CatalogueEdit.h"
#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "ContestFile.h"
#include "ContestModel.h"
#include "ContestSetupDialog.h"
#include "ContestShapeChange.h"
#include "ContestShapeConversion.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "FirstStart.h"
#include "KFactorCatalogueReader.h"

namespace qm7 {

namespace {

// The contest files in folder other than the one at openPath: they keep the old shape.
QStringList OtherContestFiles(const QString& folder, const QString& openPath) {
    QStringList others;
    const QDir dir(folder);
    // Compared as absolute paths, not by name: a contest opened from another folder does not hide
    // a file of the same name here.
    const QString open = QFileInfo(openPath).absoluteFilePath();
    for (const QString& name :
         dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (QFileInfo(dir.filePath(name)).absoluteFilePath() != open)
            others << name;
    }
    return others;
}

QString PointCountText(int count) {
    if (count == 0)
        return QStringLiteral("Dabei entfallen keine Punkte.");
    if (count == 1)
        return QStringLiteral("Dabei entfällt 1 Punktwert, der nicht 0 ist.");
    return QStringLiteral("Dabei entfallen %1 Punktwerte, die nicht 0 sind.").arg(count);
}

}  // namespace

ContestSetupCommands::ContestSetupCommands(ContestState& state, Dialogs& dialogs, QWidget* window)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window) {
    setObjectName(QStringLiteral("ContestSetupCommands"));
}

void ContestSetupCommands::setSettingsFolders(const QString& configDirectory,
                                              const QString& catalogueDirectory) {
    configDirectory_ = configDirectory;
    catalogueDirectory_ = catalogueDirectory;
}

void ContestSetupCommands::showMessage(const QString& text) {
    dialogs_.ShowMessage(window_, text);
}

// to is written on acceptance alone, so after a false result the caller must not use it. The
// dialog's configuration passes through StoredContestConfig first; that form is what the caller
// compares with the one in use and writes.
bool ContestSetupCommands::editConfiguration(const TContestConfig& from, TContestConfig& to) {
    ContestSetupDialog dialog(from, state_.BuildCatalogue, state_.CompulsoryCatalogue, window_);
    if (dialogs_.ShowModal(dialog) != QDialog::Accepted)
        return false;
    to = StoredContestConfig(dialog.config());
    return true;
}

// Describes the step from state_.Config and the points in memory to the new shape, so it has to be
// asked before the conversion.
QString ContestSetupCommands::shapeQuestion(const TContestConfig& to) const {
    const TContestConfig& from = state_.Config;
    const QString openPath = state_.ContestFileOpen ? LocalPath(state_.ContestFileName) : QString();
    const QStringList others = OtherContestFiles(configDirectory_, openPath);
    // With no contest open and no other *.dat in the configuration's folder there is no file to
    // warn about; the empty text lets setUpContest go on without asking.
    if (openPath.isEmpty() && others.isEmpty())
        return QString();

    QStringList text;
    text << QStringLiteral(
        "Die Änderung betrifft den Aufbau der Wettbewerbsdatei "
        "(Figuren, Punktwerter, Durchgänge oder Baubewertung).");
    if (!openPath.isEmpty()) {
        const QString name = QFileInfo(openPath).fileName();
        // Both values go into one arg call, which fills the places in a single pass: a file name
        // that itself contains "%2" is not taken for a place to fill.
        text << QStringLiteral(
                    "Die Datei %1 wird umgestellt: alle übrigen Punkte bleiben "
                    "erhalten, Neues beginnt mit 0. %2")
                    .arg(name, PointCountText(DroppedPointCount(state_, to)));
        // Going from 2 building rounds to 0 adds this line; going from 2 to 1 does not.
        if (from.Build.Rounds > 0 && to.Build.Rounds == 0)
            text << QStringLiteral(
                "Die Punkte der Baubewertung bleiben in der Datei, zählen "
                "aber nicht mehr.");
        text << QStringLiteral("Die bisherige Datei bleibt als %1%2 erhalten.")
                    .arg(name, QString::fromLatin1(ShapeBackupSuffix));
    }
    if (!others.isEmpty())
        text << QStringLiteral(
                    "Diese Wettbewerbsdateien im Ordner der qm7.ini passen danach "
                    "nicht mehr zu ihr: %1.")
                    .arg(others.join(QStringLiteral(", ")));
    text << QStringLiteral("Umstellen?");
    return text.join(QLatin1Char('\n'));
}

void ContestSetupCommands::setUpContest() {
    TContestConfig to;
    if (!editConfiguration(state_.Config, to))
        return;
    // Without the file, even an unchanged configuration is written once accepted, so that OK
    // leaves a file behind.
    const bool fileThere =
        QFileInfo::exists(PathIn(configDirectory_, QString::fromLatin1(ContestConfigFileName)));
    if (to == state_.Config && fileThere)
        return;

    // The shape stays the same, so the contest file needs no conversion. The configuration is
    // written first and taken into memory only on success; after a failed write the state still
    // matches what was in use before.
    if (!ChangesContestShape(state_.Config, to)) {
        const FileStatus written = WriteContestConfig(to, configDirectory_);
        if (!written) {
            showMessage(QString::fromStdString(written.message));
            return;
        }
        state_.Config = to;
        emit configurationChanged();
        return;
    }

    const QString question = shapeQuestion(to);
    if (!question.isEmpty() && !dialogs_.AskYesNo(window_, question))
        return;
    // Unlike the branch above, this one neither writes the configuration nor assigns state_.Config
    // itself: ConvertContest gets the state, the new configuration and the folder. A failure ends
    // here without the signal.
    const FileStatus converted = ConvertContest(state_, to, configDirectory_);
    if (!converted) {
        showMessage(QString::fromStdString(converted.message));
        return;
    }
    emit configurationChanged();
}

void ContestSetupCommands::editCatalogues() {
    // Both catalogues are read from their files for the dialog instead of being taken from state_,
    // so editing starts from what is on disk.
    const CatalogueRead build = ReadCatalogue(catalogueDirectory_, BuildCatalogueFileName);
    const CatalogueRead flight = ReadCatalogue(catalogueDirectory_, FlightCatalogueFileName);
    CatalogueDialog dialog(build, flight, state_, dialogs_, window_);
    if (dialogs_.ShowModal(dialog) != QDialog::Accepted)
        return;
    const FileStatus applied =
        ApplyCatalogueEdit(state_, dialog.build(), dialog.flight(), dialog.buildPositions(),
                           dialog.flightPositions(), catalogueDirectory_, configDirectory_);
    if (!applied)
        showMessage(QString::fromStdString(applied.message));
    // Also after a failure: the catalogues in memory are read anew either way.
    emit configurationChanged();
}

// The open contest in state_ stays untouched until CreateContestFile. Files already put into the
// folder are not removed when the command ends early: cancelling the set-up dialog leaves the
// template files, cancelling the save dialog also the new configuration.
void ContestSetupCommands::newContestFolder(const QString& templateDirectory) {
    const std::optional<QString> chosen = dialogs_.GetExistingDirectory(
        window_, QStringLiteral("Ordner für den neuen Wettbewerb wählen"), QDir::currentPath());
    if (!chosen || chosen->isEmpty())
        return;
    const QString folder = QFileInfo(*chosen).absoluteFilePath();
    // mkpath also succeeds for a folder that exists already, so an existing one can be chosen.
    if (!QDir().mkpath(folder)) {
        showMessage(QStringLiteral(" Ordner ") + folder +
                    QStringLiteral(" kann nicht angelegt werden!"));
        return;
    }
    // The result is the message of a failure, and no value means success: the opposite sense of
    // the FileStatus tests below.
    if (const std::optional<QString> failed =
            CopyMissingTemplateFiles(templateDirectory, folder, /*withConfig=*/false)) {
        showMessage(*failed);
        return;
    }

    // The folder's own configuration, else the template's, is where the set-up starts;
    // the items choose from the folder's catalogues.
    const QString configFile = QDir(folder).filePath(QString::fromLatin1(ContestConfigFileName));
    const TContestConfig start = QFileInfo::exists(configFile)
                                     ? ReadContestConfig(folder)
                                     : ReadContestConfig(templateDirectory);
    // A state of its own holds the folder's catalogues for the dialog, so those of the open
    // contest stay in use if the user cancels. It is declared before the dialog and therefore
    // outlives it. What this read finds incomplete is not reported here; the second read, into
    // state_, does that at the end.
    auto folderState = std::make_unique<ContestState>();
    ReadKFactorCatalogues(*folderState, folder);
    ContestSetupDialog dialog(start, folderState->BuildCatalogue, folderState->CompulsoryCatalogue,
                              window_);
    if (dialogs_.ShowModal(dialog) != QDialog::Accepted)
        return;
    const TContestConfig config = StoredContestConfig(dialog.config());
    const FileStatus written = WriteContestConfig(config, folder);
    if (!written) {
        showMessage(QString::fromStdString(written.message));
        return;
    }

    // The save dialog starts in the current directory: the new folder.
    const QString previousDirectory = QDir::currentPath();
    // From here on each early return has to put the previous directory back; on success the
    // program stays in the new folder.
    QDir::setCurrent(folder);
    const std::optional<QString> named = dialogs_.GetSaveFileName(
        window_, QDir(folder).dirName() + QStringLiteral(".dat"), ContestFileFilter);
    if (!named) {
        QDir::setCurrent(previousDirectory);
        return;
    }
    // An existing file of 0 bytes passes the following test and may be used; from 1 byte on the
    // command stops.
    const QString path = QFileInfo(*named).absoluteFilePath();
    // A new contest never empties a contest file that holds one.
    if (QFileInfo(path).exists() && QFileInfo(path).size() > 0) {
        QDir::setCurrent(previousDirectory);
        showMessage(QStringLiteral(" Die Datei ") + path +
                    QStringLiteral(" gibt es schon; ein neuer Wettbewerb überschreibt sie "
                                   "nicht. Bitte einen anderen Namen wählen."));
        return;
    }
    // Kept for a failed creation: the table in memory is still the old contest's, and its name and
    // open flag must go on pointing to its own file.
    const std::string previousFile = state_.ContestFileName;
    const bool previousOpen = state_.ContestFileOpen;
    const FileStatus created = CreateContestFile(state_, FileSystemPath(path));
    if (!created) {
        state_.ContestFileName = previousFile;
        state_.ContestFileOpen = previousOpen;
        QDir::setCurrent(previousDirectory);
        showMessage(QString::fromStdString(created.message));
        return;
    }

    // The program works in the new folder: its configuration, catalogues and an empty table.
    AllocateParticipants(state_);
    state_.Config = config;
    // openContest skips reading the catalogues while this flag is set, so the old contest's must
    // no longer count as loaded when the new folder's are read.
    state_.CataloguesLoaded = false;
    const std::vector<IncompleteRead> incomplete = ReadKFactorCatalogues(state_, folder);
    state_.TableUnsaved = false;
    ++state_.FileVersion;
    state_.RefreshRequest = RefreshTableReloaded;
    // Set before the signals, so that a receiver asking for configDirectory() or
    // catalogueDirectory() already gets the new folder.
    setSettingsFolders(folder, folder);
    emit contestFolderOpened(folder, path);
    emit configurationChanged();
    for (const IncompleteRead& read : incomplete)
        showMessage(QString::fromStdString(CatalogueIncompleteMessage(read)));
}

}  // namespace qm7
