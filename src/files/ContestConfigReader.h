// Reads the contest configuration "qm7.ini". What could be read stays, the rest keeps
// its defaults, and the counts are clamped to their ranges; a file that exists but could
// not be read whole is reported beside the configuration.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "IncompleteRead.h"

namespace qm7 {

inline constexpr const char* ContestConfigFileName = "qm7.ini";

// The configuration from "qm7.ini" in directory (empty: the current directory); the
// defaults when the file is missing or cannot be read.
TContestConfig ReadContestConfig(const QString& directory = QString());

// The configuration the bytes of a "qm7.ini" give.
TContestConfig ParseContestConfig(const std::string& bytes);

// A count of a section's line that the reader held to its range.
struct ClampedValue {
    int Line = 1;         // counted from 1
    int32_t Section = 0;  // SectionBuild, SectionCompulsory or SectionFree
    std::string What;     // German, e.g. "Anzahl der Punktwerter"
    int32_t Read = 0;     // as the file holds it
    int32_t Taken = 0;    // as the program takes it
};

// A configuration as read, with the place where its file stopped being read as it stands
// (none when it was read whole or is missing), and the counts read that were held to
// their ranges (in file order; a section line not read whole gives none).
struct ContestConfigRead {
    TContestConfig Config;
    std::optional<IncompleteRead> Fault;
    std::vector<ClampedValue> Clamped;
};
ContestConfigRead ReadContestConfigFile(const QString& directory = QString());
ContestConfigRead ParseContestConfigFile(const std::string& bytes);

// The message for a "qm7.ini" that could not be read whole.
std::string ConfigIncompleteMessage(const IncompleteRead& read);

// The configuration without a "qm7.ini": the defaults, clamped to their ranges.
TContestConfig DefaultContestConfig();

}  // namespace qm7
