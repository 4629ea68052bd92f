// Publishing the season table of a cup as the ranking lists are published: an HTML page
// with one table, or a CSV file (semicolon separated, UTF-8 with byte-order mark, CR LF).
// A result that does not count is written in brackets, a contest without the pilot as "–"
// on the page and as an empty field in the CSV file.
#pragma once

#include <string>

#include "CupStandings.h"

namespace qm7 {

// dateTimeText (UTF-8): when the table was made; none is shown when it is empty.
std::string CupHtml(const CupTable& table, const std::string& dateTimeText);

std::string CupCsv(const CupTable& table);

}  // namespace qm7
