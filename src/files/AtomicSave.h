// Saving a whole file atomically: the new content goes to a temporary file beside the
// target, and only a completely written file replaces the old one. On any failure the
// old file stays exactly as it was.
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "FileStatus.h"

namespace qm7 {

// A device put between the writer and the new file; tests use it to make a write fail
// at a chosen byte. It receives the open target and returns an open device writing to it.
using SaveDeviceFilter = std::function<std::unique_ptr<QIODevice>(QIODevice& target)>;

// Writes bytes as the new content of the file at path. nameForMessages is the file name
// the messages show. A read-only file is never replaced: the save is refused with
// ReadOnlyMessage, whoever runs it.
FileStatus SaveFileAtomically(const QString& path, std::string_view bytes,
                              const std::string& nameForMessages,
                              const SaveDeviceFilter& filter = {});

// True when a save to path would be refused as the file there is read-only.
bool IsReadOnlyFile(const QString& path);

// The same for a file that often holds these very bytes already (the state files and the
// backup written at every start): such a file is left alone, unwritten and unflushed.
FileStatus SaveFileIfChanged(const QString& path, std::string_view bytes,
                             const std::string& nameForMessages);

}  // namespace qm7
