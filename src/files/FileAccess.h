// Whole-file reads and the paths of the program's files in a directory.
#pragma once

#include <QString>
#include <string>

#include "FileStatus.h"

namespace qm7 {

// Path of `fileName` inside `directory` (an empty directory means the current one).
QString PathIn(const QString& directory, const QString& fileName);

// Reads the whole file into bytes; false when it cannot be opened or read.
bool ReadWholeFile(const QString& path, std::string& bytes);

}  // namespace qm7
