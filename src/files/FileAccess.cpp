/*
 * Reads whole files into memory under a size bound and words the messages for reads and writes
 * that fail. ReadRegularFile first settles whether the path may be read at all, then hands the
 * open file to ReadOpenFile, which applies the bound again to the bytes that really arrive. The
 * outcome travels in FileRead; ReadOutcomeMessage turns it into text, while ReadWholeFile reduces
 * it to bytes or nothing.
 */
#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qm7 {

QString LocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString PathIn(const QString& directory, const QString& fileName) {
    if (directory.isEmpty())
        return fileName;
    // QDir::filePath returns an absolute fileName unchanged, without the directory.
    return QDir(directory).filePath(fileName);
}

namespace {

// Reads to the end, at most one byte more than the bound, so that a file that grew
// since its size was looked at is still refused without reading it whole.
FileRead ReadOpenFile(QFile& file, qint64 expectedSize) {
    // The extra byte lets an unchanged file end without growing the buffer: 100 bytes go into a
    // buffer of 101, and the next read returns 0. It also gives a file of size 0 a buffer to read
    // into.
    QByteArray data(std::min<qint64>(expectedSize, MaxReadableFileBytes) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // A full buffer means the file is longer than expected. The buffer doubles up to one byte
        // above the bound; once that byte is filled too, the file is too large.
        if (total == data.size()) {
            if (total > MaxReadableFileBytes)
                return {ReadOutcome::TooLarge, {}};
            data.resize(std::min<qint64>(total * 2, MaxReadableFileBytes + 1));
        }
        const qint64 read = file.read(data.data() + total, data.size() - total);
        if (read < 0)
            return {ReadOutcome::Failed, {}};
        if (read == 0)
            break;
        total += read;
    }
    // Cuts off the tail, which was left uninitialised.
    data.resize(total);
    return {ReadOutcome::Read, std::move(data)};
}

}  // namespace

#ifdef Q_OS_UNIX

// Opens without blocking (a FIFO would wait for a writer) and looks at what was opened,
// so that nothing can be swapped in between the look and the read.
FileRead ReadRegularFile(const QString& path) {
    const std::string localPath = FileSystemPath(path);
    const int fd = ::open(localPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOENT alone counts as missing; a file that exists but cannot be opened is a failure.
    // FileRollback relies on the difference, as it removes files that were missing before.
    if (fd < 0)
        return {errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return {ReadOutcome::Failed, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {ReadOutcome::NotRegular, {}};
    }
    if (info.st_size > MaxReadableFileBytes) {
        ::close(fd);
        return {ReadOutcome::TooLarge, {}};
    }
    // Reads of a regular file block as usual again.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    // With AutoCloseHandle QFile closes fd when it is destroyed. Until this open succeeds fd has
    // no such owner, so the exits before it close fd by hand.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {ReadOutcome::Failed, {}};
    }
    return ReadOpenFile(file, info.st_size);
}

#else

FileRead ReadRegularFile(const QString& path) {
    const QFileInfo info(path);
    // Existence is tested before the kind, as isFile() is false for a missing path too and would
    // report it as NotRegular.
    if (!info.exists())
        return {ReadOutcome::Missing, {}};
    if (!info.isFile())
        return {ReadOutcome::NotRegular, {}};
    if (info.size() > MaxReadableFileBytes)
        return {ReadOutcome::TooLarge, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {ReadOutcome::Failed, {}};
    return ReadOpenFile(file, info.size());
}

#endif

std::string ReadOutcomeMessage(ReadOutcome outcome, const std::string& fileName) {
    switch (outcome) {
        case ReadOutcome::Read:
            return {};
        case ReadOutcome::Missing:
            return " Datei " + fileName + " nicht gefunden!";
        case ReadOutcome::NotRegular:
            return " Die Datei " + fileName +
                   " ist keine gewöhnliche Datei und wurde nicht gelesen!";
        case ReadOutcome::TooLarge:
            return " Die Datei " + fileName + " ist größer als " + MaxReadableFileText +
                   " und wurde nicht gelesen!";
        case ReadOutcome::Failed:
            break;
    }
    return ReadErrorMessage(fileName);
}

// Drops the reason for a failure; a caller that must tell a missing file from an unreadable one
// needs ReadRegularFile.
std::optional<std::string> ReadWholeFile(const QString& path) {
    const FileRead read = ReadRegularFile(path);
    if (read.outcome != ReadOutcome::Read)
        return std::nullopt;
    return read.bytes.toStdString();
}

std::string ReadErrorMessage(const std::string& fileName) {
    return "Fehler beim Lesen der Datei " + fileName + " (Ein-/Ausgabefehler)";
}

std::string WriteErrorMessage(const std::string& fileName) {
    return "Fehler beim Schreiben der Datei " + fileName + " (Ein-/Ausgabefehler)";
}

std::string CreateErrorMessage(const std::string& fileName) {
    return "Die Datei " + fileName + " kann nicht angelegt werden (Ein-/Ausgabefehler)";
}

std::string ReadOnlyMessage(const std::string& fileName) {
    return " Die Datei " + fileName + " ist schreibgeschützt und wurde nicht gespeichert!";
}

}  // namespace qm7
