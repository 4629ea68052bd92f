// What the commands of qm7-cli share in giving their results: lines printed in UTF-8, an
// output file written atomically, and whether an output would overwrite a file read.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qm7 {

// Writes the lines (Windows-1252) in UTF-8, one per line; the exit status tells whether
// they got out.
int PrintLines(const std::vector<std::string>& lines, std::ostream& out);

// Writes bytes to the file output atomically and prints its path; a failure is told on
// err, naming the file as shownName. The exit status.
int WriteOutputFile(const std::string& output, const std::string& bytes,
                    const std::string& shownName, std::ostream& out, std::ostream& err);

// True when both names lead to the same file (also when the output does not exist yet).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace qm7
