// Where and why a configuration file or a catalogue that exists could not be read whole.
// The readers keep their fallback (defaults, entries read so far) and report this beside
// it; the program says it once at start.
#pragma once

#include <optional>
#include <string>

#include "FileAccess.h"

namespace qm7 {

struct IncompleteRead {
    std::string FileName;
    int Line = 1;        // the first line not read as it stands, counted from 1
    std::string Reason;  // German, e.g. "fehlerhafte Zahl"
};

// The reasons the readers give.
inline constexpr const char* EmptyFileReason = "Datei ist leer";
inline constexpr const char* EndsEarlyReason = "Datei endet vorzeitig";
inline constexpr const char* CutLineReason = "Datei endet mitten in der Zeile";
inline constexpr const char* MalformedNumberReason = "fehlerhafte Zahl";

// The reason for a whole-file read that gave no bytes; none for Read and Missing (a
// missing file is no damaged one).
std::optional<std::string> UnreadFileReason(ReadOutcome outcome);

// " Die Datei NAME konnte nicht vollständig gelesen werden (ab Zeile N: REASON)."
// followed by consequence on a line of its own.
std::string IncompleteReadMessage(const IncompleteRead& read, const std::string& consequence);

}  // namespace qm7
