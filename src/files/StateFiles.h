// "QM7.$$$", the data directory and the last contest file, kept in the start directory
// ("qm7save.txt" is read and written in SaveStateFile.h).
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

}  // namespace qm7
