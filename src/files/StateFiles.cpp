/*
 * Reads and writes a small file of two text lines; reading returns just the first of them, and the
 * bytes pass through without conversion.
 */
#include "StateFiles.h"

#include "AtomicSave.h"
#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

std::optional<std::string> ReadDataDirectoryFile(const QString& directory) {
    const std::optional<std::string> bytes =
        ReadWholeFile(PathIn(directory, QString::fromLatin1(DataDirectoryFileName)));
    if (!bytes)
        return std::nullopt;
    // A file that was read but is empty gives an empty text, not nullopt.
    TextReader reader(*bytes);
    return reader.ReadText();
}

FileStatus WriteDataDirectoryFile(const QString& directory, const std::string& dataDirectory,
                                  const std::string& contestFileName) {
    const std::string bytes = dataDirectory + "\r\n" + contestFileName + "\r\n";
    return SaveFileIfChanged(PathIn(directory, QString::fromLatin1(DataDirectoryFileName)), bytes,
                             DataDirectoryFileName);
}

}  // namespace qm7
