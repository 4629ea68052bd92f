// The contest data file ("*.dat"): loading it into the participant table, rewriting it
// whole after every saved change, and creating a new, empty one. Failures come back as
// a status with the user's message; nothing is shown from here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "ContestModel.h"
#include "FileStatus.h"

namespace qm7 {

inline constexpr const char* BackupFileName = "QM7.bak";

// Loads the file named by state.ContestFileName. A load that fails changes nothing.
// On success "QM7.bak" in backupDirectory (empty: the current directory) becomes a copy
// of the loaded file, which itself stays where it is.
FileStatus ReadContestFile(ContestState& state, const QString& backupDirectory = QString());

// Reads the contest file at path into the table, without any backup. A load that
// fails changes nothing. Used by ReadContestFile and by the command-line tool.
FileStatus LoadContestFile(ContestState& state, const std::string& path);

// Parses the bytes of a contest file into the table under the configuration held in
// state. A parse that fails changes nothing.
FileStatus ParseContestFile(ContestState& state, std::string_view bytes);

// Rewrites the file named by state.ContestFileName from the table, atomically: on any
// failure the previous file stays as it was.
FileStatus WriteContestFile(ContestState& state);

// The new-file command: creates the file empty (an existing one is emptied), makes it
// the contest file and marks a contest file as open. The table is left untouched.
FileStatus CreateContestFile(ContestState& state, const std::string& path);

}  // namespace qm7
