// The files a change of several files touches, as they were before it, to be put back
// when a later step fails, so that a failed change leaves every file as it was.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "FileAccess.h"

namespace qm7 {

class FileRollback {
public:
    // Reads the file as it is now; name is the file's name in messages. Returns the read,
    // so that the caller can refuse a change of a file it cannot read.
    const FileRead& Remember(const QString& path, const std::string& name);

    // Puts every remembered file back as it was (the last remembered first): its old
    // bytes, or no file where there was none. Files that still hold their old bytes and
    // files that could not be read before are left alone. False when a file could not
    // be put back.
    bool Restore() const;

private:
    struct File {
        QString path;
        std::string name;
        FileRead before;
    };
    std::vector<File> files_;
};

}  // namespace qm7
