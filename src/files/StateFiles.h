// The two small state files the main window keeps: "QM7.$$$" (the data directory and
// the last contest file, in the start directory) and the writer of "qm7save.txt" (the
// section, round, counted rounds and participant shown at the last close; its reader
// is in SaveStateFile.h).
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "FileStatus.h"
#include "SaveStateFile.h"

namespace qm7 {

inline constexpr const char* DataDirectoryFileName = "QM7.$$$";

// Line 1 of "QM7.$$$" in directory (empty: the current directory): the data directory,
// as bytes in the file system's encoding. Empty when the file is missing or cannot be read.
std::optional<std::string> ReadDataDirectoryFile(const QString& directory = QString());

// Rewrites "QM7.$$$" in directory: line 1 the data directory, line 2 the contest file.
FileStatus WriteDataDirectoryFile(const QString& directory, const std::string& dataDirectory,
                                  const std::string& contestFileName);

// The one line of "qm7save.txt": five integers, each right-aligned in 4 characters, CR LF.
std::string FormatSaveState(const SaveState& saved);

// Rewrites "qm7save.txt" in directory (empty: the current directory).
FileStatus WriteSaveState(const SaveState& saved, const QString& directory = QString());

}  // namespace qm7
