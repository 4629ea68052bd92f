// Reads the contest configuration "qm7.ini". Errors are swallowed: what could be read
// stays, the rest keeps its defaults, and the counts are clamped to their ranges.
#pragma once

#include <QString>

#include "ContestModel.h"

namespace qm7 {

inline constexpr const char* ContestConfigFileName = "qm7.ini";

// The configuration from "qm7.ini" in directory (empty: the current directory); the
// defaults when the file is missing or cannot be read.
TContestConfig ReadContestConfig(const QString& directory = QString());

// The configuration the bytes of a "qm7.ini" give.
TContestConfig ParseContestConfig(const std::string& bytes);

// The configuration without a "qm7.ini": the defaults, clamped to their ranges.
TContestConfig DefaultContestConfig();

}  // namespace qm7
