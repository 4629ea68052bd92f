// Whole-file reads and the paths of the program's files in a directory.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "FileStatus.h"

namespace qm7 {

// The largest file any reader takes. A full contest file is about 220 KB; anything
// larger than this is not one of the program's files.
inline constexpr std::int64_t MaxReadableFileBytes = 16 * 1024 * 1024;
inline constexpr const char* MaxReadableFileText = "16 MB";

// A path held as bytes in the file system's own encoding (as the state and the files
// keep it) as the QString Qt works with, and back.
QString LocalPath(const std::string& path);
std::string FileSystemPath(const QString& path);

// Path of `fileName` inside `directory` (an empty directory means the current one).
QString PathIn(const QString& directory, const QString& fileName);

// How a whole-file read ended.
enum class ReadOutcome {
    Read,        // the bytes were read
    Missing,     // no such file
    NotRegular,  // a directory, FIFO, device or socket: never opened for reading
    TooLarge,    // larger than MaxReadableFileBytes
    Failed,      // could not be opened or read
};

// A whole-file read: how it ended and, when the file was read, its bytes.
struct FileRead {
    ReadOutcome outcome = ReadOutcome::Failed;
    QByteArray bytes;  // empty unless outcome is Read
};

// Reads the whole of a regular file. Anything that is not a regular file is refused
// without waiting on it, and so is a file larger than MaxReadableFileBytes.
FileRead ReadRegularFile(const QString& path);

// The message for an outcome other than Read, naming the file.
std::string ReadOutcomeMessage(ReadOutcome outcome, const std::string& fileName);

// The whole file's bytes; none when it cannot be read (see ReadRegularFile).
std::optional<std::string> ReadWholeFile(const QString& path);

}  // namespace qm7
