// The contest data file ("*.dat"): loading it into the participant table, rewriting it
// whole after every saved change, and creating a new, empty one. Failures come back as
// a status with the user's message; nothing is shown from here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "AtomicSave.h"
#include "ContestModel.h"
#include "FileStatus.h"

namespace qm7 {

inline constexpr const char* BackupFileName = "QM7.bak";

// What opening a contest file came to: the load, and the copy "QM7.bak" made of it.
struct ContestFileOpening {
    FileStatus load;
    FileStatus backup;  // success also when no copy was needed or the load failed

    explicit operator bool() const { return static_cast<bool>(load); }
};

// Loads the file named by state.ContestFileName. A load that fails changes nothing.
// On success "QM7.bak" in backupDirectory (empty: the current directory) becomes a copy
// of the loaded file, which itself stays where it is (a failed copy leaves the old
// "QM7.bak" as it was and fails no load).
ContestFileOpening ReadContestFile(ContestState& state, const QString& backupDirectory = QString());

// Reads the contest file at path into the table, without any backup. A load that
// fails changes nothing. Used by ReadContestFile and by the command-line tool.
FileStatus LoadContestFile(ContestState& state, const std::string& path);

// Parses the bytes of a contest file into the table under the configuration held in
// state. A parse that fails changes nothing. Bytes that are valid UTF-8 holding
// characters beyond ASCII are read as UTF-8 (a save writes Windows-1252); the success
// then carries the notice that says so.
FileStatus ParseContestFile(ContestState& state, std::string_view bytes);

// Writes the file named by state.ContestFileName from the table as it stands,
// atomically: on any failure the previous file stays as it was. filter puts a device
// between the writer and the new file (for tests).
FileStatus WriteContestFile(const ContestState& state, const SaveDeviceFilter& filter = {});

// Whether a save keeps the file it replaces in the contest's history (see SaveHistory.h).
enum class ContestHistory { Keep, Skip };

// The program's save: recomputes the table for the save, writes the file as
// WriteContestFile does and asks the window to show the working copy again.
// state.TableUnsaved tells afterwards whether the table is still not in the file. The
// file replaced is kept in the history unless told otherwise; state.SaveNotice says
// when that failed (the save goes on) and is empty otherwise.
FileStatus SaveContestFile(ContestState& state, const SaveDeviceFilter& filter = {},
                           ContestHistory history = ContestHistory::Keep);

// The whole text of the contest file for the table as it stands, ending with the
// trailer line; empty for an empty contest. Fails only on a value that has no text in
// the file's syntax (not finite).
FileStatus FormatContestFile(const ContestState& state, const std::string& trailer,
                             std::string& bytes);

// The trailer line's text: " QM7 - " and the current date and time as the system
// writes them (short date, time with seconds).
std::string ContestFileTrailer();

// The new-file command: creates the file empty (an existing one is emptied), makes it
// the contest file and marks a contest file as open. The table is left untouched.
FileStatus CreateContestFile(ContestState& state, const std::string& path);

}  // namespace qm7
