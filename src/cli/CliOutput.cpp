/*
 * Converts result lines to UTF-8 for a stream, writes result files and compares file names; the
 * two writing functions flush before they test the stream, so output that fails late still becomes
 * ExitFileError.
 */
#include "CliOutput.h"

#include <QFileInfo>

#include "AtomicSave.h"
#include "CliArguments.h"
#include "FileAccess.h"
#include "Windows1252Text.h"

namespace qm7 {

int PrintLines(const std::vector<std::string>& lines, std::ostream& out) {
    for (const std::string& line : lines)
        out << Windows1252ToUtf8(line) << '\n';
    out.flush();
    return out ? ExitSuccess : ExitFileError;
}

int WriteOutputFile(const std::string& output, const std::string& bytes,
                    const std::string& shownName, std::ostream& out, std::ostream& err) {
    const FileStatus written = SaveFileAtomically(LocalPath(output), bytes, shownName);
    if (!written) {
        err << written.message << '\n';
        return ExitFileError;
    }
    out << output << '\n';
    out.flush();
    return out ? ExitSuccess : ExitFileError;
}

bool SameFile(const std::string& a, const std::string& b) {
    const QFileInfo first(LocalPath(a));
    const QFileInfo second(LocalPath(b));
    if (first.absoluteFilePath() == second.absoluteFilePath())
        return true;
    // canonicalFilePath resolves links but is empty for a missing file; without the exists tests
    // two different missing files would count as the same one.
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

}  // namespace qm7
