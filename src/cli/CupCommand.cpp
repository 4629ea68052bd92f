#include "CupCommand.h"

#include <QFileInfo>

#include "AtomicSave.h"
#include "CupExport.h"
#include "CupLines.h"
#include "CupRuleFile.h"
#include "CupSeason.h"
#include "FileAccess.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

bool OutputIsAContest(const CliArguments& args) {
    const QFileInfo output(LocalPath(args.output));
    for (const std::string& contest : args.contests) {
        const QFileInfo info(LocalPath(contest));
        if (info.absoluteFilePath() == output.absoluteFilePath() ||
            (info.exists() && output.exists() &&
             info.canonicalFilePath() == output.canonicalFilePath()))
            return true;
    }
    return false;
}

}  // namespace

int RunCup(const CliArguments& args, std::ostream& out, std::ostream& err) {
    if (!args.output.empty() && OutputIsAContest(args)) {
        err << " Die Zieldatei ist eine der Wettbewerbsdateien; sie wird nicht überschrieben.\n";
        return ExitUsageError;
    }
    CupRule rule;
    if (args.ruleGiven) {
        if (const FileStatus read = ReadCupRuleFile(LocalPath(args.ruleFile), rule); !read) {
            err << read.message << '\n';
            return ExitFileError;
        }
    }
    const CupSeasonRead season = ReadCupSeason(args.contests, rule.ranking);
    for (const std::string& notice : season.notices)
        err << notice << '\n';
    if (!season.ok)
        return ExitFileError;
    const CupTable table = MakeCupTable(rule, season.contests);

    if (args.output.empty()) {
        for (const std::string& line : CupTableLines(table))
            out << Windows1252ToUtf8(line) << '\n';
        out.flush();
        return out ? ExitSuccess : ExitFileError;
    }
    const std::string bytes =
        args.format == ExportFormat::Html ? CupHtml(table, {}) : CupCsv(table);
    const QString path = LocalPath(args.output);
    const FileStatus written =
        SaveFileAtomically(path, bytes, QFileInfo(path).fileName().toStdString());
    if (!written) {
        err << written.message << '\n';
        return ExitFileError;
    }
    out << args.output << '\n';
    out.flush();
    return out ? ExitSuccess : ExitFileError;
}

}  // namespace qm7
