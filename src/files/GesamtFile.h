// "gesamt.txt": the overall result list as a text file, rewritten whole each time the
// overall list is made.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "FileStatus.h"

namespace qm7 {

inline constexpr const char* GesamtFileName = "gesamt.txt";

// The lines joined with CR LF after each, as the file holds them.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Writes the overall list of the table into "gesamt.txt" in directory (empty: the
// current directory), atomically: on failure the previous file stays as it was.
FileStatus WriteGesamtFile(const ContestState& state, const QString& directory);

}  // namespace qm7
