// One thread, kept for the program's life, on which a save's write to disk runs while the
// window goes on with other work: a section switch draws the next sheet while the disk
// takes the file. Jobs run one at a time, in the order given.
#pragma once

#include <functional>
#include <future>

#include "FileStatus.h"

namespace qm7 {

// Runs job on the writer thread (started at the first call); the future gives its outcome.
std::future<FileStatus> RunOnWriterThread(std::function<FileStatus()> job);

}  // namespace qm7
