/*
 * Switches a contest to another configuration by preparing first, then writing, then replacing the
 * state. With a contest file open, the new table and its bytes are built on a copy, and the old
 * files are read, before the first write. The writes run in the order backup, configuration,
 * contest file, so a failure at the last one leaves just the configuration to put back.
 */
#include "ContestShapeConversion.h"

#include <memory>
#include <optional>
#include <string>

#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "ContestFile.h"
#include "ContestShapeChange.h"
#include "FileAccess.h"
#include "FileRollback.h"

namespace qm7 {

namespace {

// A failed conversion: what went wrong and that nothing changed.
FileStatus NotConverted(const std::string& reason) {
    // Fits only where both files still hold their old content; a failed rollback therefore words
    // its own message.
    return FileStatus::Failure(reason +
                               "\n Die Umstellung wurde nicht ausgeführt; Einstellungen und "
                               "Wettbewerbsdatei bleiben unverändert.");
}

}  // namespace

FileStatus ConvertContest(ContestState& state, const TContestConfig& to,
                          const QString& configDirectory, const SaveDeviceFilter& filter) {
    if (const std::optional<std::string> problem = ContestConfigProblem(to))
        return FileStatus::Failure(*problem);
    if (!state.ContestFileOpen) {
        const FileStatus written = WriteContestConfig(to, configDirectory);
        if (written)
            state.Config = to;
        return written;
    }

    // The new contest on the side; the state takes it only once both files are written.
    auto converted = std::make_unique<ContestState>(state);
    ConvertTableShape(*converted, to);
    std::string newBytes;
    if (const FileStatus formatted = FormatContestFile(*converted, ContestFileTrailer(), newBytes);
        !formatted)
        return NotConverted(formatted.message);

    // A reference into state, so it must not be used once state is replaced at the end.
    const std::string& name = state.ContestFileName;
    const QString contestPath = LocalPath(name);
    // Checked before any write, so a read-only contest file is refused while the configuration on
    // disk is still the old one.
    if (IsReadOnlyFile(contestPath))
        return NotConverted(ReadOnlyMessage(name));
    const FileRead old = ReadRegularFile(contestPath);
    if (old.outcome != ReadOutcome::Read)
        return NotConverted(ReadOutcomeMessage(old.outcome, name));
    const std::string oldBytes = old.bytes.toStdString();

    const QString configPath = PathIn(configDirectory, QString::fromLatin1(ContestConfigFileName));
    FileRollback rollback;
    // A missing configuration file is accepted; any other failed read stops here, as there would
    // be no old content to write back.
    const ReadOutcome oldConfig = rollback.Remember(configPath, ContestConfigFileName).outcome;
    if (oldConfig != ReadOutcome::Read && oldConfig != ReadOutcome::Missing)
        return NotConverted(ReadErrorMessage(ContestConfigFileName));

    const std::string backupName = name + ShapeBackupSuffix;
    if (const FileStatus backup = SaveFileAtomically(LocalPath(backupName), oldBytes, backupName);
        !backup)
        return NotConverted(backup.message);
    if (const FileStatus config = WriteContestConfig(to, configDirectory); !config)
        return NotConverted(config.message);
    if (const FileStatus contest = SaveFileAtomically(contestPath, newBytes, name, filter);
        !contest) {
        // The new configuration is already on disk at this point and no longer matches the old
        // contest file.
        if (!rollback.Restore()) {
            return FileStatus::Failure(
                contest.message + "\n Die Umstellung wurde nicht ausgeführt, aber " +
                ContestConfigFileName +
                " konnte nicht zurückgeschrieben werden; die alte Wettbewerbsdatei liegt "
                "unverändert vor.");
        }
        return NotConverted(contest.message);
    }

    // Taken from state and not from the copy, so the version rises by exactly one, say from 7 to
    // 8, whatever the conversion did to the copy's counter.
    const int64_t version = state.FileVersion;
    state = std::move(*converted);
    state.FileVersion = version + 1;
    state.TableUnsaved = false;
    state.RefreshRequest = RefreshTableReloaded;
    return FileStatus::Success();
}

}  // namespace qm7
