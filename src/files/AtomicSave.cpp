#include "AtomicSave.h"
#include "FileAccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qm7 {

namespace {

// The temporary file of a save: the target's name, this marker and six random letters
// or digits, in the target's folder (a rename across folders would not be atomic).
const QString TemporaryMarker = QStringLiteral(".qm7tmp-");

// True for the name of a temporary file of this naming: prefix and six letters or digits.
// Compared by hand: a name filter or a regular expression would load and compile the
// regular expression engine on the program's first save.
bool IsTemporaryName(const QString& name, const QString& prefix) {
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z'))
            return false;
    }
    return true;
}

// Removes what an interrupted save into the same folder left behind: temporary files
// of this program's naming for the same target, older than the save now starting.
void RemoveStaleTemporaryFiles(const QFileInfo& target, const QDateTime& saveStart) {
    const QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + TemporaryMarker;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& candidate : names) {
        if (!IsTemporaryName(candidate, prefix))
            continue;
        const QFileInfo info(folder.filePath(candidate));
        if (info.isSymLink() || !info.isFile())
            continue;
        if (info.lastModified() < saveStart)
            QFile::remove(info.filePath());
    }
}

// Writes all bytes, continuing after short writes; false on any failed write.
bool WriteAll(QIODevice& out, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const qint64 written = out.write(data, static_cast<qint64>(left));
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Brings the new file's data to the disk before it replaces the old one, so that a
// power failure cannot leave the name pointing at data that was never written.
bool SyncToDisk(QFile& file) {
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    return true;
}

// The new file gets the old file's permissions, or those of a newly created file.
void GivePermissions(QTemporaryFile& file, const QFileInfo& target) {
    if (target.exists()) {
#ifdef Q_OS_UNIX
        struct stat info {};
        if (::stat(FileSystemPath(target.absoluteFilePath()).c_str(), &info) == 0)
            ::fchmod(file.handle(), info.st_mode & 07777);
#else
        file.setPermissions(target.permissions());
#endif
        return;
    }
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.handle(), 0666 & ~mask);
#endif
}

std::filesystem::path NativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdU16String());
#else
    return std::filesystem::path(FileSystemPath(path));
#endif
}

// A file whose mode allows nobody to write it, or that this user may not write, is
// read-only: a save would replace it by the rename, which its mode does not stop. The
// mode is checked by itself, as root may write whatever the mode says.
bool IsReadOnly(const QFileInfo& target) {
    if (!target.exists() || target.isDir())
        return false;
    const QFile::Permissions writers = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !target.isWritable() || (target.permissions() & writers) == 0;
}

// The file a save replaces: a symbolic link's target, so that the link stays.
QFileInfo SaveTarget(const QString& path) {
    const QFileInfo given(QFileInfo(path).absoluteFilePath());
    if (given.isSymLink()) {
        const QString canonical = given.canonicalFilePath();
        if (!canonical.isEmpty())
            return QFileInfo(canonical);
    }
    return given;
}

}  // namespace

FileStatus SaveFileAtomically(const QString& path, std::string_view bytes,
                              const std::string& nameForMessages, const SaveDeviceFilter& filter) {
    const QFileInfo target = SaveTarget(path);
    if (IsReadOnly(target))
        return FileStatus::Failure(ReadOnlyMessage(nameForMessages));
    RemoveStaleTemporaryFiles(target, QDateTime::currentDateTimeUtc());

    // Unbuffered: every write reaches the system at once and its error is seen here.
    QTemporaryFile temporary(target.absoluteFilePath() + TemporaryMarker +
                             QStringLiteral("XXXXXX"));
    QFile file;
    if (!temporary.open() ||
        !file.open(temporary.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        return FileStatus::Failure(CreateErrorMessage(nameForMessages));
    }
    const auto failed = [&]() { return FileStatus::Failure(WriteErrorMessage(nameForMessages)); };

    std::unique_ptr<QIODevice> filtered;
    QIODevice* out = &file;
    if (filter) {
        filtered = filter(file);
        if (filtered == nullptr || !filtered->isWritable())
            return failed();
        out = filtered.get();
    }
    if (!WriteAll(*out, bytes))
        return failed();
    filtered.reset();
    if (file.error() != QFileDevice::NoError || !SyncToDisk(file))
        return failed();
    file.close();
    GivePermissions(temporary, target);
    temporary.close();
    if (temporary.error() != QFileDevice::NoError)
        return failed();

    // The rename replaces the old file in one step; until then it is untouched.
    std::error_code error;
    std::filesystem::rename(NativePath(temporary.fileName()), NativePath(target.absoluteFilePath()),
                            error);
    if (error)
        return failed();
    temporary.setAutoRemove(false);
    return FileStatus::Success();
}

bool IsReadOnlyFile(const QString& path) {
    return IsReadOnly(SaveTarget(path));
}

FileStatus SaveFileIfChanged(const QString& path, std::string_view bytes,
                             const std::string& nameForMessages) {
    QFile current(path);
    if (current.size() == static_cast<qint64>(bytes.size()) && current.open(QIODevice::ReadOnly)) {
        const QByteArray held = current.readAll();
        if (std::string_view(held.constData(), static_cast<std::size_t>(held.size())) == bytes)
            return FileStatus::Success();
    }
    return SaveFileAtomically(path, bytes, nameForMessages);
}

}  // namespace qm7
