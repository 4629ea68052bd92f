// The contest's history: every save that changes the contest file first keeps the version
// it replaces in the folder "NAME.dat.verlauf" beside the file, one file per version named
// by the time of that save ("2026-06-14_10-30-00.dat"; a second one in the same second
// "2026-06-14_10-30-00_2.dat"), written atomically. The newest 200 versions stay; older
// ones are thinned (see VersionsToThin). A version can be made the current contest again,
// whole or one participant of it.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "ContestModel.h"
#include "FileStatus.h"

namespace qm7 {

inline constexpr int KeptRecentVersions = 200;

// "/data/demo.dat" -> "/data/demo.dat.verlauf" (file system encoding, as ContestFileName).
std::string HistoryFolderOf(const std::string& contestFileName);

struct HistoryVersion {
    std::string path;   // the version's file
    std::string stamp;  // its name without ".dat": "2026-06-14_10-30-00" or "..._2"
    QDateTime time;     // the time its name gives (local time)
};

// The versions in the history folder, newest first (by time, then by the number after
// the time); files whose name is not a version's are ignored. Empty without a folder.
std::vector<HistoryVersion> ListVersions(const std::string& contestFileName);

// True when two contest files' texts are equal but for their last line (the trailer with
// the date and time of the save).
bool SameButTrailer(std::string_view a, std::string_view b);

// Called by the save before the contest file is replaced: keeps oldBytes (the file as it
// is on disk) as a version saved at `now`, unless they are empty or SameButTrailer with
// newBytes; then thins the folder. A failure is returned with the user's message
// ("Der Verlauf konnte nicht geschrieben werden: ..."), and must not stop the save.
FileStatus KeepVersion(const std::string& contestFileName, std::string_view oldBytes,
                       std::string_view newBytes, const QDateTime& now);

// The versions (given newest first, by time) that thinning removes: the newest
// KeptRecentVersions always stay; of the older ones, those less than 7 days older than
// `now` keep the newest of each clock hour, older ones the newest of each calendar day.
// Returns the indexes into `times` to remove.
std::vector<size_t> VersionsToThin(const std::vector<QDateTime>& timesNewestFirst,
                                   const QDateTime& now);

// Reads a version into `into` under the configuration and catalogues of `state` (which
// is not changed); `into` gets a copy of state's configuration first.
FileStatus LoadVersion(const ContestState& state, const HistoryVersion& version,
                       ContestState& into);

// What a version holds compared with the contest as it stands: its number of participants
// and the differences, German, UTF-8, one text each, e.g. "Jürgen Weiß: Pflicht 2, 3 Punkte
// geändert", "Hans Meier hinzugekommen", "Eva Roth entfernt" (added/removed: in the
// current contest but not in the version / in the version but not any more). Empty
// differences: "keine Änderungen" is for the caller to show.
struct VersionSummary {
    int32_t participants = 0;
    std::vector<std::string> differences;
};
FileStatus SummarizeVersion(const ContestState& state, const HistoryVersion& version,
                            VersionSummary& summary);

// Makes the version the current contest: loads it into the table and saves it the
// program's way (SaveContestFile), so that the file's bytes equal the version's but the
// trailer and the contest as it was becomes a version itself (going back can be undone).
// A version that cannot be read changes nothing.
FileStatus RestoreVersion(ContestState& state, const HistoryVersion& version);

// Brings one participant of the version (its table slot there) back into the contest
// without touching the others: replaces the participant of the same name and club, else
// the one of the same start number (other than 0), else adds it (when a place is free)
// and orders the table by start number; then saves as above.
FileStatus RestoreParticipant(ContestState& state, const HistoryVersion& version,
                              int32_t versionSlot);

}  // namespace qm7
