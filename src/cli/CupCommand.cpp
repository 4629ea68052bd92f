#include "CupCommand.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>

#include "AtomicSave.h"
#include "CliCommands.h"
#include "ContestModel.h"
#include "CupExport.h"
#include "CupLines.h"
#include "CupRuleFile.h"
#include "FileAccess.h"
#include "RankingTables.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

// The contest's column title: its folder's name and its file name ("2026-05/adler.dat"),
// so that contests of the same file name in different folders stay apart.
std::string ContestTitle(const QString& path) {
    const QFileInfo info(path);
    const QString title = info.absoluteDir().dirName() + QLatin1Char('/') + info.fileName();
    return ToWindows1252(title).value_or(title.toLatin1().toStdString());
}

// The contest read with the files beside it, its placings in the rule's ranking.
std::optional<CupContest> ReadCupContest(const std::string& contest, RankingKind kind,
                                         std::ostream& err) {
    const QString path = LocalPath(contest);
    CliArguments args;
    args.contest = contest;
    args.directory = FileSystemPath(QFileInfo(path).absolutePath());
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return std::nullopt;
    const std::vector<RankingKind> held = HeldRankings(state->Config);
    if (std::find(held.begin(), held.end(), kind) == held.end()) {
        err << " Hinweis: " << contest << " hat die Wertung " << RankingId(kind)
            << " nicht; dort bekommt niemand Punkte.\n";
    }
    return CupContestOf(*state, kind, ContestTitle(path));
}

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
    std::vector<CupContest> contests;
    for (const std::string& contest : args.contests) {
        std::optional<CupContest> read = ReadCupContest(contest, rule.ranking, err);
        if (!read) {
            err << " Die Cup-Wertung braucht jeden Wettbewerb; " << contest
                << " konnte nicht gelesen werden.\n";
            return ExitFileError;
        }
        contests.push_back(std::move(*read));
    }
    const CupTable table = MakeCupTable(rule, contests);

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
