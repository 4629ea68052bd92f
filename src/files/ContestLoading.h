// Reading a contest as the program does at start, with the files in its folder: the
// configuration, the catalogues and the counted rounds of qm7save.txt, then the contest
// file itself with every total and placing brought up to date. Shared by qm7-cli and the
// cup's window. Each notice and failure is one line as the user sees it (UTF-8).
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm7 {

struct ContestState;

struct CountedRounds {
    int32_t compulsory = 1;
    int32_t free = 0;
};

// The settings of the folder; rounds given override those of qm7save.txt. What could not
// be read is told in notices (the defaults then hold). The state is large: on the heap.
std::unique_ptr<ContestState> ReadContestSettings(const QString& directory,
                                                  std::optional<CountedRounds> rounds,
                                                  std::vector<std::string>& notices);

// The settings as ReadContestSettings reads them, then the contest file (without a
// backup), computed; none when the contest cannot be loaded (the reason is the last notice).
std::unique_ptr<ContestState> ReadContestWithSettings(const QString& directory,
                                                      const std::string& contestFile,
                                                      std::optional<CountedRounds> rounds,
                                                      std::vector<std::string>& notices);

}  // namespace qm7
