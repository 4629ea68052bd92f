// The commands of qm7-cli: list a ranking, the participants or score reports, the judges'
// analysis or the firmness of the placings, rewrite a contest file as the program's save
// does, and publish the results as HTML and CSV files. Each returns the tool's exit status.
#pragma once

#include <memory>
#include <ostream>

#include "CliArguments.h"

namespace qm7 {

struct ContestState;

// Reads the configuration, the catalogues and the counted rounds of the folder given
// (--dir) as the program does at start; the contest itself is not loaded. Problems are
// told on err; none when the folder is missing. The state is large, so it lives on the heap.
std::unique_ptr<ContestState> LoadContestSettings(const CliArguments& args, std::ostream& err);

// Reads the settings as LoadContestSettings does, then loads the contest (without a
// backup) and brings all totals and placings up to date; none when it cannot be loaded.
std::unique_ptr<ContestState> LoadContest(const CliArguments& args, std::ostream& err);

// Prints the ranking lines (UTF-8); for the overall ranking also writes gesamt.txt.
int RunRanking(const CliArguments& args, std::ostream& out, std::ostream& err);

// Prints the participant list's heading and participant lines (UTF-8).
int RunParticipants(const CliArguments& args, std::ostream& out, std::ostream& err);

// Prints the score report lines of one table slot, or of every slot each followed by an
// empty line (UTF-8); a slot outside the table is a usage error.
int RunReport(const CliArguments& args, std::ostream& out, std::ostream& err);

// Prints the judges' analysis per section (UTF-8).
int RunJudges(const CliArguments& args, std::ostream& out, std::ostream& err);

// Prints the list of the overall placings with each judge left out in turn (UTF-8).
int RunFirmness(const CliArguments& args, std::ostream& out, std::ostream& err);

// Prints what the program makes of the folder's qm7.ini and catalogues, then every value
// held to its range and every file or line not read (UTF-8); exit status 1 when there is any.
int RunCheck(const CliArguments& args, std::ostream& out, std::ostream& err);

// Prints the list "Prüfstand" (UTF-8): which units are checked, typed or not typed, after
// the check file beside the contest file (none there: nothing checked).
int RunCheckState(const CliArguments& args, std::ostream& out, std::ostream& err);

// Loads the contest and writes it to the output file.
int RunRewrite(const CliArguments& args, std::ostream& err);

// Writes the published results (HTML page and/or CSV files) into the output folder and
// prints the paths of the files written.
int RunExport(const CliArguments& args, std::ostream& out, std::ostream& err);

// Takes the participants of a registration list into the contest (those already in it
// are skipped), prints one line per row of the list and a summary (UTF-8) and saves the
// contest once, unless --dry-run is given or nothing was taken. Exit status 1 when a row
// is refused or a file cannot be read or written.
int RunImport(const CliArguments& args, std::ostream& out, std::ostream& err);

// Writes the participant list as CSV (as the import reads it) and prints its path.
int RunExportParticipants(const CliArguments& args, std::ostream& out, std::ostream& err);

}  // namespace qm7
