/*
 * Joins the lines of the overall list into one text and saves it in a single atomic step.
 */
#include "GesamtFile.h"

#include "AtomicSave.h"
#include "FileAccess.h"
#include "Rankings.h"

namespace qm7 {

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    // The last line gets its CR LF too; no lines give an empty text.
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

FileStatus WriteGesamtFile(const ContestState& state, const QString& directory) {
    return SaveFileAtomically(PathIn(directory, QString::fromLatin1(GesamtFileName)),
                              JoinLinesCrLf(GesamtFileLines(state)), GesamtFileName);
}

}  // namespace qm7
