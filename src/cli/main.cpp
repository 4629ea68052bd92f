// qm7-cli: the program's headless front end for scripts and for checking files. Lists
// the rankings, the participants, the score reports, the judges' analysis, the firmness
// of the placings and the checked units of a contest, checks a contest folder's settings,
// rewrites a contest file as the program saves it, publishes the results as HTML and CSV
// files, takes participants from a registration list, and lists or restores the
// contest's earlier versions, and makes the season table of a cup over many contests.
#include <iostream>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "CliCommands.h"
#include "CupCommand.h"
#include "HistoryCommand.h"
#include "MemorySetup.h"
#include "ProgramVersion.h"

int main(int argc, char** argv) {
    using namespace qm7;
    KeepLargeBuffersOnTheHeap();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CliParseResult parsed = ParseCliArguments(args);
    if (!parsed.ok) {
        std::cerr << "qm7-cli: " << parsed.error << "\n\n" << UsageText();
        return ExitUsageError;
    }
    switch (parsed.arguments.command) {
        case CliCommand::Help:
            std::cout << UsageText();
            return ExitSuccess;
        case CliCommand::Version:
            std::cout << "qm7-cli " << ProgramVersion << "\n";
            return ExitSuccess;
        case CliCommand::Ranking:
            return RunRanking(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Participants:
            return RunParticipants(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Report:
            return RunReport(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Judges:
            return RunJudges(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Firmness:
            return RunFirmness(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Check:
            return RunCheck(parsed.arguments, std::cout, std::cerr);
        case CliCommand::CheckStateList:
            return RunCheckState(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Rewrite:
            return RunRewrite(parsed.arguments, std::cerr);
        case CliCommand::Export:
            return RunExport(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Import:
            return RunImport(parsed.arguments, std::cout, std::cerr);
        case CliCommand::ExportParticipants:
            return RunExportParticipants(parsed.arguments, std::cout, std::cerr);
        case CliCommand::History:
            return RunHistory(parsed.arguments, std::cout, std::cerr);
        case CliCommand::Cup:
            return RunCup(parsed.arguments, std::cout, std::cerr);
    }
    return ExitUsageError;
}
