/*
 * Builds a cup's season table in a fixed order: check the output name, read the rule, read the
 * contests, compute the table, then print or write it. A step that fails ends the command with its
 * own exit status before anything is written.
 */
#include "CupCommand.h"

#include <QFileInfo>
#include <algorithm>

#include "CliOutput.h"
#include "CupExport.h"
#include "CupLines.h"
#include "CupRuleFile.h"
#include "CupSeason.h"
#include "FileAccess.h"

namespace qm7 {

namespace {

bool OutputIsAContest(const CliArguments& args) {
    return std::any_of(args.contests.begin(), args.contests.end(),
                       [&](const std::string& contest) { return SameFile(contest, args.output); });
}

}  // namespace

int RunCup(const CliArguments& args, std::ostream& out, std::ostream& err) {
    // Tested before any reading, since writing the table over a contest would destroy that
    // contest's data.
    if (!args.output.empty() && OutputIsAContest(args)) {
        err << " Die Zieldatei ist eine der Wettbewerbsdateien; sie wird nicht überschrieben.\n";
        return ExitUsageError;
    }
    // Without a rule file the default values of CupRule apply.
    CupRule rule;
    if (args.ruleGiven) {
        if (const FileStatus read = ReadCupRuleFile(LocalPath(args.ruleFile), rule); !read) {
            err << read.message << '\n';
            return ExitFileError;
        }
    }
    // The rule has to be complete by now, because its ranking decides what is read from the
    // contests.
    const CupSeasonRead season = ReadCupSeason(args.contests, rule.ranking);
    // Notices are printed before ok is tested, so they also appear when the season could not be
    // read.
    for (const std::string& notice : season.notices)
        err << notice << '\n';
    if (!season.ok)
        return ExitFileError;
    const CupTable table = MakeCupTable(rule, season.contests);

    if (args.output.empty())
        return PrintLines(CupTableLines(table), out);
    const std::string bytes =
        args.format == ExportFormat::Html ? CupHtml(table, {}) : CupCsv(table);
    return WriteOutputFile(args.output, bytes,
                           QFileInfo(LocalPath(args.output)).fileName().toStdString(), out, err);
}

}  // namespace qm7
