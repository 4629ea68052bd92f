// The check file "NAME.dat.pruefung" beside the contest file "NAME.dat": the units a
// check entry confirmed (CheckState.h). The contest file itself is not touched.
//
// Text in Windows-1252, lines ending in CR LF. The first line is a comment (it starts
// with ';'; so does any other comment line), then one line per checked unit:
//   start number, section (1 build judging, 2 compulsory, 3 free), round (1..3), the
//   time "14.06.2026 10:30:00", the fingerprint (16 hex digits), each followed by one
//   blank, then the participant's name as the record holds it, to the end of the line:
//   "12 2 1 14.06.2026 10:30:00 0123456789abcdef Dieter Groß"
// Reading never fails: a missing, unreadable or oversized file reads as no checks, and
// a line that does not have this form is skipped, so every unit it might have meant is
// unchecked. The file is written atomically.
#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

#include "CheckState.h"
#include "FileStatus.h"

namespace qm7 {

inline constexpr const char* CheckFileSuffix = ".pruefung";

// The check file of a contest file: its name with ".pruefung" appended (both in the file
// system's encoding, as state.ContestFileName holds it).
std::string CheckFileOf(const std::string& contestFileName);

// The time of a check as the file and the list keep it: "14.06.2026 10:30:00", the same
// on every system.
std::string CheckTimeText(const QDateTime& when);

// The checks the bytes of a check file hold; malformed lines are skipped.
CheckState ParseCheckState(std::string_view bytes);

// The whole text of the check file: the comment line and one line per checked unit, in
// the order of CheckState::Units. A unit whose name or time would break its line is left
// out.
std::string FormatCheckState(const CheckState& checks);

// The checks kept beside the contest file; none when the check file is missing or
// cannot be read.
CheckState ReadCheckState(const std::string& contestFileName);

// Writes the check file beside the contest file, atomically.
FileStatus WriteCheckState(const CheckState& checks, const std::string& contestFileName);

}  // namespace qm7
