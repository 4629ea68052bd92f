// "qm7save.txt": the section, round, counted rounds and selected participant that were
// shown when the program last closed. Reading swallows errors: what was read before an
// error stays, everything else keeps its default.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "FileStatus.h"

namespace qm7 {

inline constexpr const char* SaveStateFileName = "qm7save.txt";

struct SaveState {
    int32_t Section = 1;
    int32_t Round = 1;
    int32_t CompulsoryRoundsFlown = 1;
    int32_t FreeRoundsFlown = 0;
    int32_t CurrentNumber = 1;

    bool operator==(const SaveState&) const = default;
};

// The five values of "qm7save.txt" in directory (empty: the current directory); the
// defaults when the file is missing or cannot be read.
SaveState ReadSaveState(const QString& directory = QString());

// Parses the bytes of a "qm7save.txt": a value missing at the end reads as 0; a value
// that is not a whole number ends reading, it and the values after it keep their
// defaults. Values are taken as read, without range checks.
SaveState ParseSaveState(const std::string& bytes);

// The one line of "qm7save.txt": five integers, each right-aligned in 4 characters, CR LF.
std::string FormatSaveState(const SaveState& saved);

// Rewrites "qm7save.txt" in directory (empty: the current directory).
FileStatus WriteSaveState(const SaveState& saved, const QString& directory = QString());

}  // namespace qm7
