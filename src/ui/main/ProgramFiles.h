// Where the program finds the files it brings along: the contest template (the demo
// contest) and the user guide. Installed, they lie in share/qm7 beside the bin folder
// of the program; run from the build folder, the source tree's copies serve.
#pragma once

#include <QString>

namespace qm7 {

struct ProgramFiles {
    QString templateDirectory;  // qm7.ini, catalogues, urkunde.bmp and the demo contest
    QString guideFile;          // Anleitung.md, with its pictures beside it
};

// The files for a program in programDirectory (empty: the running program's folder).
ProgramFiles FindProgramFiles(const QString& programDirectory = QString());

}  // namespace qm7
