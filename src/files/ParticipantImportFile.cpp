/*
 * Refuses a list that is unreadable, too large or not text before it is parsed, and applies a
 * finished import plan to the contest.
 */
#include "ParticipantImportFile.h"

#include "ContestFile.h"
#include "FileAccess.h"

namespace qm7 {

FileStatus ReadImportFile(const std::string& path, ImportTable& table) {
    const FileRead read = ReadRegularFile(LocalPath(path));
    if (read.outcome != ReadOutcome::Read)
        return FileStatus::Failure(ReadOutcomeMessage(read.outcome, path));
    // The limit is inclusive: exactly 1048576 bytes still pass.
    if (read.bytes.size() > MaxImportFileBytes) {
        return FileStatus::Failure(" Die Datei " + path +
                                   " ist größer als 1 MB und wurde nicht als Teilnehmerliste "
                                   "gelesen!");
    }
    // UTF-16 text with Latin letters holds NUL bytes too, so it ends here, and the message names
    // the encodings to use.
    if (read.bytes.contains('\0')) {
        return FileStatus::Failure(" Die Datei " + path +
                                   " ist keine Textdatei und wurde nicht gelesen! Bitte die "
                                   "Liste als CSV (UTF-8 oder Windows) speichern.");
    }
    table = ParseImportText(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    return FileStatus::Success();
}

FileStatus ImportParticipants(ContestState& state, const ImportPlan& plan) {
    // Applied first, since the save writes what state holds.
    ApplyImport(state, plan);
    return SaveContestFile(state);
}

}  // namespace qm7
