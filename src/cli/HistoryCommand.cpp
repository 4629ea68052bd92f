/*
 * Lists a contest's earlier versions or restores one of them. Both ways start alike: the settings
 * are loaded, then the contest as it stands, then the versions found for its file. A failed load
 * of the contest does not end the command; it merely shortens the listing, while a restore goes on
 * as usual. Versions are identified by their stamp, a file-name form of the time that may carry a
 * number at its end.
 */
#include "HistoryCommand.h"

#include <algorithm>
#include <memory>

#include "CliCommands.h"
#include "ContestFile.h"
#include "SaveHistory.h"

namespace qm7 {

namespace {

// "2026-06-14 10:30:00", a second one of the same second "2026-06-14 10:30:00 (2)".
std::string VersionHeading(const HistoryVersion& version) {
    std::string heading =
        version.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const std::string base =
        version.time.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString();
    // The base has 19 characters. A stamp of 21, the base with a separator and "2", exceeds 20,
    // and substr(20) gives the "2" for " (2)"; a plain stamp adds nothing. The test also keeps
    // substr within the text.
    if (version.stamp.size() > base.size() + 1)
        heading += " (" + version.stamp.substr(base.size() + 1) + ")";
    return heading;
}

// The stamp as typed, also with the blank and colons of the listed time.
std::string NormalizedStamp(std::string stamp) {
    // "2026-06-14 10:30:00" becomes "2026-06-14_10-30-00"; a stamp already in that form passes
    // unchanged.
    for (char& c : stamp) {
        if (c == ' ')
            c = '_';
        else if (c == ':')
            c = '-';
    }
    return stamp;
}

int ListHistory(const ContestState& state, bool contestLoaded,
                const std::vector<HistoryVersion>& versions, std::ostream& out) {
    if (versions.empty())
        out << "Keine früheren Stände vorhanden.\n";
    for (const HistoryVersion& version : versions) {
        // Declared inside the loop so that no count or difference of one version carries over to
        // the next.
        VersionSummary summary;
        FileStatus status;
        if (contestLoaded) {
            status = SummarizeVersion(state, version, summary);
        } else {
            // Without the contest as it stands only the version itself can be told.
            auto old = std::make_unique<ContestState>();
            // Each version is loaded into a fresh state, and just the participant count is taken
            // from it; the differences stay empty.
            status = LoadVersion(state, version, *old);
            summary.participants = old->ParticipantCount;
        }
        // The heading is written before the status is tested, so an unreadable version still
        // appears with its time.
        out << VersionHeading(version);
        if (!status) {
            // Some messages begin with a blank of their own; a second one is added only where it
            // is missing.
            out << "  nicht lesbar:" << (status.message.starts_with(' ') ? "" : " ")
                << status.message << '\n';
            // One unreadable version does not stop the list, nor does it change the exit status,
            // which depends on the output stream alone.
            continue;
        }
        out << "  " << summary.participants << " Teilnehmer\n";
        // Without a loaded contest nothing was compared, and "keine Änderungen" would be a false
        // statement.
        if (!contestLoaded)
            continue;
        if (summary.differences.empty())
            out << "  keine Änderungen\n";
        for (const std::string& difference : summary.differences)
            out << "  " << difference << '\n';
    }
    out.flush();
    return out ? ExitSuccess : ExitFileError;
}

}  // namespace

int RunHistory(const CliArguments& args, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ContestState> state = LoadContestSettings(args, err);
    if (!state)
        return ExitFileError;
    // A contest file that cannot be read (a hand edit gone wrong) still has its history.
    const FileStatus loaded = LoadContestFile(*state, args.contest);
    // A successful load may carry a message too, so the text is tested as well as the status.
    if (!loaded || !loaded.message.empty())
        err << loaded.message << '\n';
    const std::vector<HistoryVersion> versions = ListVersions(args.contest);
    if (!args.restoreGiven)
        return ListHistory(*state, static_cast<bool>(loaded), versions, out);

    const std::string stamp = NormalizedStamp(args.restoreStamp);
    const auto version = std::find_if(versions.begin(), versions.end(),
                                      [&](const HistoryVersion& v) { return v.stamp == stamp; });
    if (version == versions.end()) {
        // The message repeats the stamp as the user typed it, not the normalized form that was
        // searched for.
        err << " Im Verlauf von " << args.contest << " gibt es keinen Stand " << args.restoreStamp
            << "; \"qm7-cli history " << args.contest << "\" listet die Stände.\n";
        return ExitFileError;
    }
    // Name and open mark are set here whatever became of the load above, because a version can be
    // restored over a contest file that could not be read.
    state->ContestFileName = args.contest;
    state->ContestFileOpen = true;
    const FileStatus restored = RestoreVersion(*state, *version);
    if (!restored) {
        err << restored.message << '\n';
        return ExitFileError;
    }
    // A notice from saving is passed on but does not turn a successful restore into a failure.
    if (!state->SaveNotice.empty())
        err << ' ' << state->SaveNotice << '\n';
    // The count is read after the restore, from the same state that RestoreVersion was given.
    out << "Stand vom " << VersionHeading(*version) << " wiederhergestellt: " << args.contest
        << " hat wieder " << state->ParticipantCount << " Teilnehmer.\n";
    out.flush();
    return out ? ExitSuccess : ExitFileError;
}

}  // namespace qm7
