#include "AtomicSave.h"

#include <QSaveFile>

namespace qm7 {

FileStatus SaveFileAtomically(const QString& path, std::string_view bytes,
                              const std::string& nameForMessages, const SaveDeviceFilter& filter) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileStatus::Failure(CreateErrorMessage(nameForMessages));
    }
    std::unique_ptr<QIODevice> filtered;
    QIODevice* out = &file;
    if (filter) {
        filtered = filter(file);
        if (filtered == nullptr || !filtered->isWritable()) {
            file.cancelWriting();
            return FileStatus::Failure(WriteErrorMessage(nameForMessages));
        }
        out = filtered.get();
    }

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const qint64 written = out->write(data, static_cast<qint64>(left));
        if (written <= 0) {
            file.cancelWriting();
            return FileStatus::Failure(WriteErrorMessage(nameForMessages));
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    filtered.reset();
    // Commit flushes, checks every buffered write and renames over the old file.
    if (!file.commit())
        return FileStatus::Failure(WriteErrorMessage(nameForMessages));
    return FileStatus::Success();
}

}  // namespace qm7
