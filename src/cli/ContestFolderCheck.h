// What the program makes of a contest folder's qm7.ini, bau_koeff.ini and flug_koeff.ini:
// the sections with their rounds, items, judges, bonus and extra points, the catalogues,
// and every value held to its range or not read, as lines of German text.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace qm7 {

struct ContestFolderCheck {
    std::vector<std::string> lines;     // what the program takes (UTF-8)
    std::vector<std::string> problems;  // values held to their range, files or lines not read
};

// Reads the three files of directory as the program does at start.
ContestFolderCheck CheckContestFolder(const QString& directory);

}  // namespace qm7
