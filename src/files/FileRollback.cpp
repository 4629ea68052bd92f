/*
 * Holds earlier file contents in memory and undoes a change by rewriting the files that differ.
 * Remember must run before the file is changed.
 */
#include "FileRollback.h"

#include <QFile>

#include "AtomicSave.h"

namespace qm7 {

// The reference points into files_ and is valid until the next Remember, which may move the
// entries.
const FileRead& FileRollback::Remember(const QString& path, const std::string& name) {
    files_.push_back({path, name, ReadRegularFile(path)});
    return files_.back().before;
}

bool FileRollback::Restore() const {
    bool restored = true;
    // Going backwards lets the earliest state win for a path remembered twice. A failure does not
    // stop the loop.
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
        const FileRead now = ReadRegularFile(it->path);
        if (it->before.outcome == ReadOutcome::Missing) {
            if (now.outcome != ReadOutcome::Missing && !QFile::remove(it->path))
                restored = false;
        } else if (it->before.outcome == ReadOutcome::Read &&
                   (now.outcome != ReadOutcome::Read || now.bytes != it->before.bytes)) {
            if (!SaveFileAtomically(it->path, it->before.bytes.toStdString(), it->name))
                restored = false;
        }
    }
    return restored;
}

}  // namespace qm7
