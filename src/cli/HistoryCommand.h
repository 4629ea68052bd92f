// qm7-cli history: lists the contest's earlier versions with what differs from the
// contest as it stands, or makes one of them the contest again.
#pragma once

#include <ostream>

#include "CliArguments.h"

namespace qm7 {

// Without --restore: one block per version, newest first, its time and number of
// participants, then its differences indented (UTF-8). With --restore: restores the
// version of that stamp and says so; an unknown stamp is a file error.
int RunHistory(const CliArguments& args, std::ostream& out, std::ostream& err);

}  // namespace qm7
