// The dialogs of a run with nobody at the screen, for the tests that start the program
// itself: when the environment variable QM7_UNATTENDED_ANSWERS is set, its lines are the
// answers ("yes", "no", "folder PATH", "open PATH"), every dialog shown is written to
// stderr as ScriptedDialogs logs it, and the first dialog left without an answer quits the
// program as closing its window does. Otherwise the real dialogs serve.
#pragma once

#include <memory>

#include "Dialogs.h"

namespace qm7 {

inline constexpr const char* UnattendedAnswersVariable = "QM7_UNATTENDED_ANSWERS";

// QtDialogs, or the unattended dialogs when the variable is set.
std::unique_ptr<Dialogs> DialogsForThisRun();

}  // namespace qm7
