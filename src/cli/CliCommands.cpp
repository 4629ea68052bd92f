/*
 * Carries out the commands of qm7-cli, one Run function each, and returns the exit status. Most of
 * them load the contest through LoadContest into a fresh ContestState, have other modules make
 * lines or files from it, and print. Results go to out, notices and errors to err, so the output
 * can be redirected without them. A null state means that loading failed and ends the command with
 * ExitFileError. The arguments are expected as ParseCliArguments leaves them, with the names a
 * command needs filled in.
 */
#include "CliCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>

#include "CheckState.h"
#include "CheckStateFile.h"
#include "CliOutput.h"
#include "ContestConfigReader.h"
#include "ContestFile.h"
#include "ContestFolderCheck.h"
#include "ContestLoading.h"
#include "DateTimeText.h"
#include "FileAccess.h"
#include "GesamtFile.h"
#include "JudgeAnalysis.h"
#include "KFactorCatalogueReader.h"
#include "ParticipantImportFile.h"
#include "ParticipantListLines.h"
#include "ParticipantReport.h"
#include "PlacingFirmness.h"
#include "Rankings.h"
#include "ResultExport.h"
#include "SaveStateFile.h"
#include "ScoreComputation.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

// An empty result leaves the choice of the counted rounds to the reading of the settings, so the
// defaults 1 and 0 in CliArguments are not mistaken for a wish of the user.
std::optional<CountedRounds> RoundsGiven(const CliArguments& args) {
    if (!args.roundsGiven)
        return std::nullopt;
    return CountedRounds{args.compulsoryRoundsFlown, args.freeRoundsFlown};
}

// Tells the notices on err and passes the state on.
std::unique_ptr<ContestState> Told(std::unique_ptr<ContestState> state,
                                   const std::vector<std::string>& notices, std::ostream& err) {
    // Done for a null state too, so the notices of a load that failed still reach the user.
    for (const std::string& notice : notices)
        err << notice << '\n';
    return state;
}

// An empty directory stands for the current folder and passes without a look at the disk;
// QFileInfo would not report an empty path as a folder.
bool DirectoryFound(const CliArguments& args, std::ostream& err) {
    if (args.directory.empty() || QFileInfo(LocalPath(args.directory)).isDir())
        return true;
    err << " Verzeichnis " << args.directory << " nicht gefunden!\n";
    return false;
}

}  // namespace

// Reads the settings of the folder alone; args.contest is not used. Returns null when the folder
// is not there, so the caller has to test the result.
std::unique_ptr<ContestState> LoadContestSettings(const CliArguments& args, std::ostream& err) {
    if (!DirectoryFound(args, err))
        return nullptr;
    std::vector<std::string> notices;
    auto state = ReadContestSettings(LocalPath(args.directory), RoundsGiven(args), notices);
    return Told(std::move(state), notices, err);
}

// Like LoadContestSettings, but with the contest file. The caller owns the state and has to test
// it for null before use.
std::unique_ptr<ContestState> LoadContest(const CliArguments& args, std::ostream& err) {
    if (!DirectoryFound(args, err))
        return nullptr;
    std::vector<std::string> notices;
    auto state = ReadContestWithSettings(LocalPath(args.directory), args.contest, RoundsGiven(args),
                                         notices);
    return Told(std::move(state), notices, err);
}

namespace {

// True, with the message, when the output named would overwrite the contest file read.
bool OutputIsTheContest(const CliArguments& args, std::ostream& err) {
    // The callers ask this before they load anything and end with ExitUsageError, so the contest
    // file is not touched.
    if (!SameFile(args.contest, args.output))
        return false;
    err << " Die Zieldatei ist die Wettbewerbsdatei selbst; sie wird nicht überschrieben.\n";
    return true;
}

// What became of a row, all four words the same width.
const char* ImportActionWord(ImportAction action) {
    // The blanks that pad the words count characters, not bytes: "übernommen" has 10 letters and
    // gets two blanks to reach the 12 of "aktualisiert", although ü takes two bytes in UTF-8.
    switch (action) {
        case ImportAction::Add:
            return "übernommen  ";
        case ImportAction::Update:
            return "aktualisiert";
        case ImportAction::Skip:
            return "übersprungen";
        // Leaves the switch for the return below it, which also gives the function a value on
        // every path.
        case ImportAction::Refuse:
            break;
    }
    return "abgewiesen  ";
}

// Puts "; " between the texts: "a" and "b" give "a; b", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "; ") + text;
    return joined;
}

// The lines of one row: what became of it and the participant (a refused row: why), then
// for a row taken each notice on a line of its own.
void AppendImportLines(const ImportRow& row, std::vector<std::string>& lines) {
    const TParticipant& p = row.participant;
    std::string line =
        std::string(ImportActionWord(row.action)) + " Zeile " + std::to_string(row.line) + ": ";
    // Comes before the participant is used: a refused row shows only its line number and the
    // reasons.
    if (row.action == ImportAction::Refuse) {
        lines.push_back(line + Joined(row.problems));
        return;
    }
    // The names are held in Windows-1252 and the output is UTF-8; without the conversion umlauts
    // would come out broken.
    line += Windows1252ToUtf8(p.Name);
    if (!p.Club.empty())
        line += ", " + Windows1252ToUtf8(p.Club);
    line += ", Startnr. " + std::to_string(p.StartNumber);
    // For a skipped row the problems are the reason and stand in brackets on the same line; for a
    // row taken they are hints below it.
    if (row.action == ImportAction::Skip) {
        lines.push_back(line + " (" + Joined(row.problems) + ")");
        return;
    }
    lines.push_back(line);
    for (const std::string& problem : row.problems)
        lines.push_back("             Hinweis: " + problem);
}

}  // namespace

// Only the overall list also writes a file. If that fails, the list is not printed and the command
// ends with ExitFileError.
int RunRanking(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;

    const RankingList list = MakeRankingList(*state, args.kind);
    if (args.kind == RankingKind::Overall) {
        // Written before the list is shown, as the overall command does.
        const FileStatus written = WriteGesamtFile(*state, LocalPath(args.directory));
        if (!written) {
            err << written.message << '\n';
            return ExitFileError;
        }
    }
    return PrintLines(list.lines, out);
}

int RunParticipants(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    return PrintLines(ParticipantListLines(*state), out);
}

int RunReport(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    // Keeps the count within the table before it serves as the limit for the index. The slots used
    // start at 1.
    const int count = std::clamp(state->ParticipantCount, 0, MaxParticipants);
    if (args.participantGiven) {
        // The number is the slot in the table, neither placing nor start number. With 12
        // participants 13 is refused, and with none every number is. It counts as a wrong call,
        // hence status 2 and not 1.
        if (args.participant < 1 || args.participant > count) {
            err << " Teilnehmer " << args.participant << " gibt es nicht; die Tabelle hat " << count
                << " Teilnehmer.\n";
            return ExitUsageError;
        }
        return PrintLines(ParticipantReportLines(*state, state->Participants[args.participant]),
                          out);
    }
    // Each report is followed by an empty line, the last one too; a contest without participants
    // gives no lines.
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k) {
        const std::vector<std::string> report =
            ParticipantReportLines(*state, state->Participants[k]);
        lines.insert(lines.end(), report.begin(), report.end());
        lines.emplace_back();
    }
    return PrintLines(lines, out);
}

int RunJudges(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    return PrintLines(JudgeAnalysisList(*state).lines, out);
}

int RunFirmness(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    return PrintLines(PlacingFirmnessList(*state).lines, out);
}

// Loads no contest. An empty directory is not taken for the current folder as in DirectoryFound;
// the parser has already refused it.
int RunCheck(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const QString directory = LocalPath(args.directory);
    if (!QFileInfo(directory).isDir()) {
        err << " Verzeichnis " << args.directory << " nicht gefunden!\n";
        return ExitFileError;
    }
    const ContestFolderCheck check = CheckContestFolder(directory);
    for (const std::string& line : check.lines)
        out << line << '\n';
    if (check.problems.empty())
        out << "Keine Probleme gefunden.\n";
    else
        out << "Probleme:\n";
    for (const std::string& line : check.problems)
        out << "  " << line << '\n';
    // Flushed before the test, because a write error may show only when the buffer is emptied.
    out.flush();
    if (!out)
        return ExitFileError;
    // Problems found give status 1 although the check itself went through, so a script can act on
    // it.
    return check.problems.empty() ? ExitSuccess : ExitFileError;
}

int RunCheckState(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    // The check state is found by the name of the contest file, not by --dir.
    return PrintLines(CheckListLines(*state, ReadCheckState(args.contest)), out);
}

int RunRewrite(const CliArguments& args, std::ostream& err) {
    if (OutputIsTheContest(args, err))
        return ExitUsageError;
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;

    // The state now carries the name of the target, so the save goes there and the contest file
    // read stays as it is.
    state->ContestFileName = args.output;
    state->ContestFileOpen = true;
    // Skip keeps the save from adding to a history.
    const FileStatus written = SaveContestFile(*state, {}, ContestHistory::Skip);
    if (!written) {
        err << written.message << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

int RunExport(const CliArguments& args, std::ostream& out, std::ostream& err) {
    // The folder is checked before the contest is loaded but made only afterwards, so a contest
    // that cannot be read leaves no empty folder behind.
    const QString folder = LocalPath(args.outFolder);
    // A folder not there yet is made, in a folder that is.
    const QFileInfo info(QDir::cleanPath(folder));
    // cleanPath drops a trailing slash, without which dir() of "lists/" would be lists itself and
    // not its parent. A link to a missing target does not exist for exists(), so it is excluded by
    // name. Only one level is made: for "a/b" the folder a has to be there.
    const bool made = !info.exists() && !info.isSymLink() && info.dir().exists();
    if (!info.isDir() && !made) {
        err << " Verzeichnis " << args.outFolder << " nicht gefunden!\n";
        return ExitFileError;
    }
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    if (made && !QDir().mkdir(folder)) {
        err << " Verzeichnis " << args.outFolder << " kann nicht angelegt werden!\n";
        return ExitFileError;
    }
    // The files are named after the contest file; nothing is written to it.
    state->ContestFileName = args.contest;

    PublishFormats formats;
    // Each kind is left out only when the other was asked for alone, so Both sets the two flags.
    formats.html = args.format != ExportFormat::Csv;
    formats.csv = args.format != ExportFormat::Html;
    const std::vector<PublishedFile> files = MakePublishedFiles(
        *state, DateTimeText(QDateTime::currentDateTime(), SystemDateLocale()), formats);
    const FileStatus written = WritePublishedFiles(files, folder);
    if (!written) {
        err << written.message << '\n';
        return ExitFileError;
    }
    // The paths are printed only after the writing has succeeded, so a path shown stands for a
    // file written.
    for (const PublishedFile& file : files)
        out << QDir(folder).filePath(file.fileName).toStdString() << '\n';
    out.flush();
    return out ? ExitSuccess : ExitFileError;
}

int RunImport(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    ImportTable table;
    if (const FileStatus read = ReadImportFile(args.importFile, table); !read) {
        err << read.message << '\n';
        return ExitFileError;
    }
    // A list given with --columns wins; otherwise the use of the columns is guessed from the
    // table.
    const std::vector<ImportColumn> columns =
        args.columnsGiven ? args.columns : GuessColumns(table);
    // With Skip a participant already in the contest is left as he is and reported as skipped.
    const ImportPlan plan = PlanImport(*state, table, columns, KnownParticipant::Skip);

    std::vector<std::string> lines;
    for (const ImportRow& row : plan.rows)
        AppendImportLines(row, lines);
    std::string summary = std::to_string(plan.added) + " übernommen, " +
                          std::to_string(plan.skipped) + " übersprungen, " +
                          std::to_string(plan.refused) + " abgewiesen";
    if (args.dryRun)
        summary += " (Probelauf, nichts gespeichert)";
    lines.push_back(summary);
    for (const std::string& line : lines)
        out << line << '\n';
    // The report is out before the save, so if the save fails its message follows the full list of
    // rows.
    out.flush();

    // With nothing to take over, the contest file is not written at all, and neither is it in a
    // dry run.
    if (!args.dryRun && plan.added + plan.updated > 0) {
        // Here the save is meant for the contest file itself, unlike in RunRewrite.
        state->ContestFileName = args.contest;
        state->ContestFileOpen = true;
        if (const FileStatus saved = ImportParticipants(*state, plan); !saved) {
            err << saved.message << '\n';
            return ExitFileError;
        }
    }
    // Refused rows do not stop the others: with 10 taken and 1 refused the 10 are saved and the
    // status is still 1. A dry run gives the same status for refused rows.
    return plan.refused > 0 || !out ? ExitFileError : ExitSuccess;
}

int RunExportParticipants(const CliArguments& args, std::ostream& out, std::ostream& err) {
    if (OutputIsTheContest(args, err))
        return ExitUsageError;
    const std::unique_ptr<ContestState> state = LoadContest(args, err);
    if (!state)
        return ExitFileError;
    // The status of the writing becomes that of the command.
    return WriteOutputFile(args.output, ParticipantListCsv(*state), args.output, out, err);
}

}  // namespace qm7
