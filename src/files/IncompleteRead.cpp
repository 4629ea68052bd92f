/*
 * Words the reports about files that could not be read whole.
 */
#include "IncompleteRead.h"

namespace qm7 {

std::optional<std::string> UnreadFileReason(ReadOutcome outcome) {
    switch (outcome) {
        case ReadOutcome::Read:
        case ReadOutcome::Missing:
            // No reason means nothing to report, which is how ReadCatalogueFile treats a missing
            // file.
            return std::nullopt;
        case ReadOutcome::NotRegular:
            return std::string("keine gewöhnliche Datei");
        case ReadOutcome::TooLarge:
            return std::string("größer als ") + MaxReadableFileText;
        case ReadOutcome::Failed:
            break;
    }
    return std::string("Ein-/Ausgabefehler");
}

std::string IncompleteReadMessage(const IncompleteRead& read, const std::string& consequence) {
    return " Die Datei " + read.FileName + " konnte nicht vollständig gelesen werden (ab Zeile " +
           std::to_string(read.Line) + ": " + read.Reason + ").\n" + consequence;
}

}  // namespace qm7
