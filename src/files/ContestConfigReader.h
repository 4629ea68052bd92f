// Reads the contest configuration "qm7.ini". Errors are swallowed: what could be read
// stays, the rest keeps its defaults, and the counts are clamped to their ranges.
#pragma once

#include <QString>

#include "ContestModel.h"

namespace qm7 {

inline constexpr const char* ContestConfigFileName = "qm7.ini";

// Fills config from "qm7.ini" in directory (empty: the current directory).
void ReadContestConfig(TContestConfig& config, const QString& directory = QString());

// Parses the bytes of a "qm7.ini"; nullptr stands for a missing file.
void ParseContestConfig(TContestConfig& config, const std::string* bytes);

}  // namespace qm7
