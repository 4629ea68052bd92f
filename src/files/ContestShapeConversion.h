// Converting the open contest to a configuration of another shape: qm7.ini and the contest
// file rewritten together, the contest file's old bytes kept beside it, and nothing
// changed when any step fails.
#pragma once

#include <QString>

#include "AtomicSave.h"
#include "ContestModel.h"
#include "FileStatus.h"

namespace qm7 {

// Appended to the contest file's name for the copy of the file as it was before.
inline constexpr const char* ShapeBackupSuffix = ".vor-Umstellung";

// Converts the open contest to `to`: the contest file (state.ContestFileName) is first
// copied to NAME.dat.vor-Umstellung (one copy, replaced by the next conversion), then
// qm7.ini in configDirectory and the contest file are rewritten in the new shape, both
// atomically. On any failure nothing changes: the table and configuration in memory,
// qm7.ini and the contest file stay as they were (the old qm7.ini bytes are written back
// if the contest file fails after qm7.ini was written), and the status carries a German
// message. Without an open contest file only qm7.ini is written and state.Config taken.
// filter puts a device between the writer and the new contest file (for tests).
FileStatus ConvertContest(ContestState& state, const TContestConfig& to,
                          const QString& configDirectory, const SaveDeviceFilter& filter = {});

}  // namespace qm7
