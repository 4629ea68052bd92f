// Writes the contest configuration "qm7.ini" in the format its reader takes: the
// description line, per section its title line and the line of rounds, items, judges,
// bonus percent, extra points and short name, then the default K entries of the build
// judging, the compulsory and the free rounds; Windows-1252, CR LF.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "ContestModel.h"
#include "FileStatus.h"

namespace qm7 {

// Why config cannot be written as it stands (German, UTF-8), or none: a count outside
// its range or a text the file cannot hold on its line.
std::optional<std::string> ContestConfigProblem(const TContestConfig& config);

// The bytes of "qm7.ini" for config (which ContestConfigProblem accepts).
std::string FormatContestConfig(const TContestConfig& config);

// The configuration as its file gives it back once written: what the file does not hold
// (the default entries beyond a section's items, those of a free section without rounds)
// as the reader leaves it.
TContestConfig StoredContestConfig(const TContestConfig& config);

// Writes "qm7.ini" in directory atomically. A file that already reads as config is left
// alone, byte for byte, whatever its spacing (also one whose values the program only
// takes as they stand, such as a bonus above 100); any other config with a problem is
// refused with its message and nothing is written.
FileStatus WriteContestConfig(const TContestConfig& config, const QString& directory);

}  // namespace qm7
