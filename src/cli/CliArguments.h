// The command line of qm7-cli: what to do, on which files, and the usage text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ParticipantImport.h"
#include "Rankings.h"

namespace qm7 {

// Exit status of the tool.
enum ExitCode : int { ExitSuccess = 0, ExitFileError = 1, ExitUsageError = 2 };

enum class CliCommand {
    Help,
    Version,
    Ranking,
    Participants,
    Rewrite,
    Export,
    Report,
    Judges,
    Firmness,
    Check,
    Import,
    ExportParticipants,
    CheckStateList,
    History,
    Cup
};

// What export writes: the HTML page, the CSV files, or both.
enum class ExportFormat { Both, Html, Csv };

struct CliArguments {
    CliCommand command = CliCommand::Help;
    RankingKind kind = RankingKind::Overall;
    std::string contest;    // the contest file read (file system encoding)
    std::string output;     // rewrite, export-participants: the file written
    std::string directory;  // where qm7.ini, the catalogues, qm7save.txt and gesamt.txt live
                            // (check: the folder checked)
    std::string outFolder;  // export: the folder written into
    ExportFormat format = ExportFormat::Both;
    bool roundsGiven = false;
    int32_t compulsoryRoundsFlown = 1;
    int32_t freeRoundsFlown = 0;
    bool participantGiven = false;  // report: one table slot instead of all
    int32_t participant = 0;
    std::string importFile;     // import: the registration list read
    bool columnsGiven = false;  // import: the columns' use given instead of guessed
    std::vector<ImportColumn> columns;
    bool dryRun = false;        // import: shows what would be taken, saves nothing
    bool restoreGiven = false;  // history: restore the version of this stamp
    std::string restoreStamp;
    std::vector<std::string> contests;  // cup: the season's contest files, in order
    bool ruleGiven = false;             // cup: the rule file read instead of the default rule
    std::string ruleFile;
};

struct CliParseResult {
    bool ok = false;
    CliArguments arguments;
    std::string error;  // what was wrong, for the usage message
};

// Parses the arguments after the program name.
CliParseResult ParseCliArguments(const std::vector<std::string>& args);

// The usage text printed by --help and after a wrong command line.
const char* UsageText();

}  // namespace qm7
