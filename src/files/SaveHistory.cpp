// The contest's history: the versions a save replaces, their thinning, and going back to
// one of them.
#include "SaveHistory.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "AtomicSave.h"
#include "ContestDifferences.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "ParticipantTable.h"

namespace qm7 {

namespace {

// Zero-padded fields from year down to second make the text sort as the times do. ParseVersionName
// checks this same shape, so the two must change together.
inline constexpr const char* StampFormat = "yyyy-MM-dd_HH-mm-ss";
// ListVersions filters by "*.dat" and cuts four characters, so it depends on this value as well.
inline constexpr const char* VersionExtension = ".dat";

// The text before the trailer line: everything up to and including the line end before
// the last line (a file's last line may end with a line end or not).
std::string_view WithoutTrailer(std::string_view bytes) {
    // For "A\r\nB\r\nT\r\n" the final line end goes first, then the search finds the one after B,
    // and "A\r\nB\r\n" remains. A text of a single line yields nothing, so two such texts count as
    // the same.
    std::string_view body = bytes;
    if (!body.empty() && body.back() == '\n')
        body.remove_suffix(1);
    if (!body.empty() && body.back() == '\r')
        body.remove_suffix(1);
    const size_t lineEnd = body.find_last_of('\n');
    return lineEnd == std::string_view::npos ? std::string_view() : body.substr(0, lineEnd + 1);
}

std::string HistoryFailure(const std::string& reason) {
    return "Der Verlauf konnte nicht geschrieben werden: " + reason;
}

// A version's file name parsed: its time and the number after it (1 without one).
// Read by hand, as a folder of hundreds of versions is read at every save.
struct VersionName {
    QString base;  // "2026-06-14_10-30-00", which sorts as the times do
    QDateTime time;
    int number = 1;
};
std::optional<VersionName> ParseVersionName(const QString& fileName) {
    constexpr qsizetype StampLength = 19;  // "2026-06-14_10-30-00"
    const QLatin1String extension(VersionExtension);
    // The length check also guards the reads of stamp[i] below, which go up to index 18.
    if (fileName.size() < StampLength + extension.size() || !fileName.endsWith(extension))
        return std::nullopt;
    const QString stamp = fileName.chopped(extension.size());
    // Digits where the pattern has '9', the pattern's characters elsewhere.
    const char* pattern = "9999-99-99_99-99-99";
    for (qsizetype i = 0; i < StampLength; ++i) {
        const char16_t c = stamp[i].unicode();
        if (pattern[i] == '9' ? (c < u'0' || c > u'9') : c != char16_t(pattern[i]))
            return std::nullopt;
    }
    // The characters read here were found to be digits above, so toInt cannot fail on them.
    const auto number = [&](qsizetype at, qsizetype length) {
        return QStringView(stamp).mid(at, length).toInt();
    };
    VersionName name;
    name.base = stamp.left(StampLength);
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    // The pattern alone would let month 13 or hour 25 through.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    name.time = QDateTime(date, time);
    if (stamp.size() > StampLength) {
        // "_2", "_3", ...: digits without a leading zero, at most six.
        const QStringView suffix = QStringView(stamp).mid(StampLength + 1);
        // Six digits at most keep toInt far from overflow.
        if (stamp[StampLength] != u'_' || suffix.isEmpty() || suffix.size() > 6 ||
            suffix[0] == u'0')
            return std::nullopt;
        for (const QChar c : suffix) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        name.number = suffix.toInt();
        // "_1" is refused, as the first version of a second has no suffix and already counts as
        // number 1.
        if (name.number < 2)
            return std::nullopt;
    }
    return name;
}

// Copies what a contest file is read under (configuration, catalogues, multipliers).
void TakeConfiguration(const ContestState& from, ContestState& into) {
    // These fields must be in place before a file is loaded or parsed into the state. A further
    // setting that reading depends on has to be added to this list.
    into.Config = from.Config;
    into.BuildCatalogue = from.BuildCatalogue;
    into.CompulsoryCatalogue = from.CompulsoryCatalogue;
    into.FreeCatalogue = from.FreeCatalogue;
    into.BuildMultiplier = from.BuildMultiplier;
    into.CompulsoryMultiplier = from.CompulsoryMultiplier;
    into.FreeMultiplier = from.FreeMultiplier;
    into.RoundMultiplier = from.RoundMultiplier;
    into.CataloguesLoaded = from.CataloguesLoaded;
    into.SheetInput = from.SheetInput;
}

}  // namespace

// "demo.dat" gets the folder "demo.dat.verlauf" beside it, so contests in one directory keep
// separate histories.
std::string HistoryFolderOf(const std::string& contestFileName) {
    return contestFileName + ".verlauf";
}

std::vector<HistoryVersion> ListVersions(const std::string& contestFileName) {
    const std::string folder = HistoryFolderOf(contestFileName);
    const QDir dir(LocalPath(folder));
    std::vector<std::pair<VersionName, HistoryVersion>> found;
    // Unsorted, because the order by parsed name is made below.
    for (const QString& fileName :
         dir.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::NoSort)) {
        const std::optional<VersionName> name = ParseVersionName(fileName);
        if (!name)
            continue;
        HistoryVersion version;
        version.path = FileSystemPath(dir.filePath(fileName));
        version.stamp = fileName.chopped(4).toStdString();
        version.time = name->time;
        found.emplace_back(*name, std::move(version));
    }
    // Newest first, which VersionsToThin relies on. The number is compared as an integer: as text,
    // "_10" would come before "_2" and versions of one second would be out of order.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.base != b.first.base)
            return a.first.base > b.first.base;
        return a.first.number > b.first.number;
    });
    std::vector<HistoryVersion> versions;
    versions.reserve(found.size());
    for (auto& entry : found)
        versions.push_back(std::move(entry.second));
    return versions;
}

bool SameButTrailer(std::string_view a, std::string_view b) {
    return WithoutTrailer(a) == WithoutTrailer(b);
}

FileStatus KeepVersion(const std::string& contestFileName, std::string_view oldBytes,
                       std::string_view newBytes, const QDateTime& now) {
    // Nothing is kept for a contest without earlier bytes, nor for a save that changes the trailer
    // line alone; otherwise repeated saves would fill the history with equal versions.
    if (oldBytes.empty() || SameButTrailer(oldBytes, newBytes))
        return FileStatus::Success();
    const std::string folder = HistoryFolderOf(contestFileName);
    const QString folderPath = LocalPath(folder);
    if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isDir())
        return FileStatus::Failure(
            HistoryFailure("Der Ordner " + folder + " kann nicht angelegt werden."));

    // Quick saves within one second are all kept: "..._2", "..._3", ...
    const QDir dir(folderPath);
    // The stamp is the time passed as now, at which the old bytes are replaced, and not the time
    // they were first written.
    const QString stamp = now.toString(QString::fromLatin1(StampFormat));
    QString fileName = stamp + QLatin1String(VersionExtension);
    for (int number = 2; QFileInfo::exists(dir.filePath(fileName)); ++number)
        fileName =
            stamp + QLatin1Char('_') + QString::number(number) + QLatin1String(VersionExtension);
    const QString path = dir.filePath(fileName);
    // A failure returns before the thinning, so no older version is removed when the new one could
    // not be stored.
    if (FileStatus saved = SaveFileAtomically(path, oldBytes, FileSystemPath(path)); !saved)
        return FileStatus::Failure(HistoryFailure(saved.message));

    // Thinning; a version that cannot be removed is merely kept.
    const std::vector<HistoryVersion> versions = ListVersions(contestFileName);
    // The newest KeptRecentVersions are exempt, so up to that number there is nothing to thin.
    if (versions.size() > static_cast<size_t>(KeptRecentVersions)) {
        std::vector<QDateTime> times;
        times.reserve(versions.size());
        for (const HistoryVersion& version : versions)
            times.push_back(version.time);
        // The indexes refer to times, which has the same order as versions.
        for (const size_t index : VersionsToThin(times, now))
            QFile::remove(LocalPath(versions[index].path));
    }
    return FileStatus::Success();
}

// Returns the indexes to remove. Past the KeptRecentVersions newest, one version per clock hour
// stays for seven days and one per calendar day after that. Since the list runs newest first, the
// first one met in each hour or day is the one kept: of 10:50, 10:20 and 9:40 two days ago, 10:20
// is thinned.
std::vector<size_t> VersionsToThin(const std::vector<QDateTime>& timesNewestFirst,
                                   const QDateTime& now) {
    constexpr qint64 HourlyForSeconds = 7 * 24 * 3600;
    // The newest version seen of each clock hour ('h') or calendar day ('d').
    std::map<std::pair<char, qint64>, bool> seen;
    std::vector<size_t> thinned;
    // The exempt versions are not entered in seen, so an older version from the same hour as one
    // of them can still stay.
    for (size_t n = static_cast<size_t>(KeptRecentVersions); n < timesNewestFirst.size(); ++n) {
        const QDateTime& time = timesNewestFirst[n];
        const qint64 day = time.date().toJulianDay();
        // At exactly 604800 seconds a version falls under the daily rule. A time after now gives a
        // negative distance and counts as hourly.
        const bool hourly = time.secsTo(now) < HourlyForSeconds;
        // Day times 24 plus the hour numbers the hours across days, so 10 o'clock on two days
        // gives two keys. The letter keeps hour numbers and day numbers apart.
        const std::pair<char, qint64> key =
            hourly ? std::pair<char, qint64>('h', day * 24 + time.time().hour())
                   : std::pair<char, qint64>('d', day);
        // emplace reports false when the key is already there, which means a newer version holds
        // that hour or day.
        if (!seen.emplace(key, true).second)
            thinned.push_back(n);
    }
    return thinned;
}

FileStatus LoadVersion(const ContestState& state, const HistoryVersion& version,
                       ContestState& into) {
    // The configuration goes in before the load, which reads the file under it. Callers pass a
    // separate state, so a failed load leaves the contest in use untouched.
    TakeConfiguration(state, into);
    into.ContestFileName = version.path;
    return LoadContestFile(into, version.path);
}

FileStatus SummarizeVersion(const ContestState& state, const HistoryVersion& version,
                            VersionSummary& summary) {
    // The states are large: on the heap.
    const auto old = std::make_unique<ContestState>();
    FileStatus status = LoadVersion(state, version, *old);
    if (!status)
        return status;
    // The current table as its file holds it, so that values typed with more decimals
    // than the file keeps do not count as changes.
    const auto current = std::make_unique<ContestState>();
    TakeConfiguration(state, *current);
    std::string bytes;
    // Formats the present state and parses it back in memory, without touching a file. Should
    // either step fail, the table is compared as it stands, unrounded.
    if (!FormatContestFile(state, std::string(), bytes) || !ParseContestFile(*current, bytes)) {
        current->Participants = state.Participants;
        current->ParticipantCount = state.ParticipantCount;
    }
    summary.participants = old->ParticipantCount;
    summary.differences = ContestDifferences(state.Config, *old, *current);
    return FileStatus::Success();
}

// Takes the participants alone from the version; configuration, catalogues and multipliers stay as
// they are now. They are copied after the load has succeeded, so a failure changes nothing in
// state.
FileStatus RestoreVersion(ContestState& state, const HistoryVersion& version) {
    const auto old = std::make_unique<ContestState>();
    if (FileStatus status = LoadVersion(state, version, *old); !status)
        return status;
    state.Participants = old->Participants;
    state.ParticipantCount = old->ParticipantCount;
    // The restored table may be shorter: with row 12 selected and 8 participants restored, row 8
    // becomes current. An empty table gives 0, for which the default participant is set.
    state.CurrentNumber = std::clamp(state.CurrentNumber, 0, state.ParticipantCount);
    if (state.CurrentNumber >= 1)
        LoadCurrentParticipant(state);
    else
        SetDefaultParticipant(state);
    state.RefreshRequest = RefreshTableReloaded;
    return SaveContestFile(state);
}

FileStatus RestoreParticipant(ContestState& state, const HistoryVersion& version,
                              int32_t versionSlot) {
    const auto old = std::make_unique<ContestState>();
    if (FileStatus status = LoadVersion(state, version, *old); !status)
        return status;
    // The slot counts from 1 in the version's table, which may differ from the row the participant
    // has now.
    if (versionSlot < 1 || versionSlot > old->ParticipantCount)
        return FileStatus::Failure(" Diesen Teilnehmer gibt es in diesem Stand nicht!");
    const TParticipant& wanted = old->Participants[versionSlot];

    const int32_t count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    // 0 means not found yet; it also ends both searches at the first match.
    int32_t slot = 0;
    // Name and club together are tried first, so a participant whose start number has changed
    // since is still recognised.
    for (int32_t n = 1; n <= count && slot == 0; ++n) {
        const TParticipant& p = state.Participants[n];
        if (p.Name == wanted.Name && p.Club == wanted.Club)
            slot = n;
    }
    // The second try finds one whose name or club was corrected since. Start number 0 is left out,
    // as it would match the first row that also has 0.
    for (int32_t n = 1; n <= count && slot == 0 && wanted.StartNumber != 0; ++n) {
        if (state.Participants[n].StartNumber == wanted.StartNumber)
            slot = n;
    }
    // Noted now, because slot is about to be set to the new row.
    const bool added = slot == 0;
    if (added) {
        if (count >= MaxParticipants)
            return FileStatus::Failure(" Die Teilnehmertabelle ist voll!");
        slot = count + 1;
        state.ParticipantCount = slot;
    }
    // Must be worked out before the row is overwritten, since it compares the old start number
    // with the restored one.
    const bool reordered = added || state.Participants[slot].StartNumber != wanted.StartNumber;
    state.Participants[slot] = wanted;
    // Done before the sort, while slot is still the index of the restored row.
    if (state.CurrentNumber == slot)
        LoadCurrentParticipant(state);
    if (reordered)
        SortByStartNumber(state);
    state.RefreshRequest = RefreshTableReloaded;
    return SaveContestFile(state);
}

}  // namespace qm7
