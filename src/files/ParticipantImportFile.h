// Reading a registration list from its file, and bringing the participants taken from it
// into the contest and its file.
#pragma once

#include <string>

#include "ContestModel.h"
#include "FileStatus.h"
#include "ParticipantImport.h"

namespace qm7 {

// The largest registration list read: far more than 50 participants' lines.
inline constexpr std::int64_t MaxImportFileBytes = 1024 * 1024;

// Reads the list at path (file system encoding) into table. A file that cannot be read,
// is larger than MaxImportFileBytes or holds no text (a NUL byte) is refused with its
// German message, and the table is left as it was.
FileStatus ReadImportFile(const std::string& path, ImportTable& table);

// Brings the plan's rows into the table (ApplyImport) and saves the contest file once,
// atomically.
FileStatus ImportParticipants(ContestState& state, const ImportPlan& plan);

}  // namespace qm7
