// qm7-cli cup: the season table of a cup over the contests given.
#pragma once

#include <ostream>

#include "CliArguments.h"

namespace qm7 {

// Reads each contest with the files beside it (configuration, catalogues, the counted
// rounds of its qm7save.txt) and prints the season table (UTF-8), or writes it as an HTML
// page or CSV file and prints its path. A contest that cannot be read stops the table.
int RunCup(const CliArguments& args, std::ostream& out, std::ostream& err);

}  // namespace qm7
