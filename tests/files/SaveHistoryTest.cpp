// The contest's history: versions kept by the save only when the file changes, quick saves
// all kept, the thinning rule, a history that cannot be written failing no save, and going
// back to a version, whole or one participant of it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "FileAccess.h"
#include "SaveHistory.h"
#include "TempDir.h"

using namespace qm7;
using namespace contest_test;

namespace {

// A muster contest of `count` participants saved as "wettbewerb.dat" in dir.
std::unique_ptr<ContestState> SavedContest(const TempDir& dir, int count) {
    // The table is filled and the file name and open flag are set before the save, which creates
    // the file. In a new folder there is nothing to replace, so the history starts empty.
    auto state = NewState(MusterConfig());
    LoadMusterCatalogues(*state);
    FillTable(*state, count);
    state->ContestFileName = LocalName(dir.filePath("wettbewerb.dat"));
    state->ContestFileOpen = true;
    // EXPECT instead of ASSERT, because ASSERT returns without a value and so can only stand in a
    // void function.
    EXPECT_TRUE(SaveContestFile(*state));
    return state;
}

std::vector<std::string> Stamps(const std::vector<HistoryVersion>& versions) {
    std::vector<std::string> stamps;
    for (const HistoryVersion& version : versions)
        stamps.push_back(version.stamp);
    return stamps;
}

// All lines of a contest file but the trailer.
std::string Body(const std::string& bytes) {
    // Splitting the text and joining it again with a plain line feed also evens out the line ends.
    // Texts are equal here when all lines but the last agree; an empty text gives an empty body.
    std::vector<std::string> lines = SplitLines(bytes);
    if (!lines.empty())
        lines.pop_back();
    std::string body;
    for (const std::string& line : lines)
        body += line + "\n";
    return body;
}

QDateTime At(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

}  // namespace

TEST(SaveHistory, TrailerOnlyDifferencesAreNoChange) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The trailer is simply the last line, with or without a line end. A further line counts as a
    // change even when the others look alike, and so does content compared with an empty file.
    const Case cases[] = {
        {"1\r\nA\r\n QM7 - 1.1.2026 10:00:00\r\n", "1\r\nA\r\n QM7 - 2.1.2026 11:00:00\r\n", true},
        {"1\r\nA\r\n QM7 - x\r\n", "1\r\nA\r\n QM7 - y", true},  // last line without line end
        {"1\r\nA\r\n QM7 - x\r\n", "1\r\nB\r\n QM7 - x\r\n", false},
        {"1\r\nA\r\n QM7 - x\r\n", "2\r\nA\r\nA\r\n QM7 - x\r\n", false},
        {"", "", true},
        {"", "1\r\nA\r\n QM7 - x\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameButTrailer(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(SaveHistory, SavesKeepTheReplacedFileOnlyWhenItChanges) {
    TempDir dir;
    auto state = SavedContest(dir, 2);  // the first save replaces no file
    const QString path = dir.filePath("wettbewerb.dat");
    EXPECT_TRUE(ListVersions(state->ContestFileName).empty());
    // Not even the folder may exist as long as there is no version to keep.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("wettbewerb.dat.verlauf")));

    // A save without edits over a file of another trailer keeps nothing.
    std::string older;
    // The same table under another trailer: the following save does replace different bytes, but
    // only the last line differs.
    ASSERT_TRUE(FormatContestFile(*state, " QM7 - 01.01.2020 08:00:00", older));
    dir.writeBytes("wettbewerb.dat", older);
    ASSERT_TRUE(SaveContestFile(*state));
    EXPECT_TRUE(ListVersions(state->ContestFileName).empty());
    EXPECT_EQ(state->SaveNotice, "");

    // An edit keeps the file as it was, byte for byte.
    const std::string beforeEdit = ReadBytes(path);
    // One changed point is enough to make the bodies differ, so the next save must keep the file
    // it replaces.
    state->Participants[1].Build.Points[1][1] = 7;
    ASSERT_TRUE(SaveContestFile(*state));
    const std::vector<HistoryVersion> versions = ListVersions(state->ContestFileName);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(ReadBytes(LocalPath(versions[0].path)), beforeEdit);
    EXPECT_EQ(QFileInfo(LocalPath(versions[0].path)).dir().dirName(), "wettbewerb.dat.verlauf");
    EXPECT_NE(Body(ReadBytes(path)), Body(beforeEdit));
}

TEST(SaveHistory, QuickSavesInOneSecondAreAllKept) {
    TempDir dir;
    const std::string contest = LocalName(dir.filePath("w.dat"));
    const QDateTime now = At("2026-06-14T10:30:00");
    // All three calls get the same time and thus the same stamp. The first version takes the plain
    // name, the next ones get _2 and _3, so none overwrites another.
    for (const char* bytes : {"1\r\nA\r\n QM7\r\n", "1\r\nB\r\n QM7\r\n", "1\r\nC\r\n QM7\r\n"})
        ASSERT_TRUE(KeepVersion(contest, bytes, "1\r\nZ\r\n QM7\r\n", now));
    ASSERT_TRUE(KeepVersion(contest, "1\r\nD\r\n QM7\r\n", "x", At("2026-06-14T10:30:01")));
    // Not versions' names: ignored.
    for (const char* name : {"notiz.dat", "2026-06-14_10-30-00_1.dat", "2026-06-14_10-30-00.txt",
                             "2026-13-14_10-30-00.dat"})
        dir.writeBytes(QString("w.dat.verlauf/") + name, "");

    const std::vector<HistoryVersion> versions = ListVersions(contest);
    // Newest first. Within one second the higher suffix is the newer version, so _3 comes before
    // _2 and the name without suffix last. This also shows why a name ending in _1 is not
    // accepted: the numbering starts at 2.
    EXPECT_EQ(Stamps(versions),
              (std::vector<std::string>{"2026-06-14_10-30-01", "2026-06-14_10-30-00_3",
                                        "2026-06-14_10-30-00_2", "2026-06-14_10-30-00"}));
    ASSERT_EQ(versions.size(), 4u);
    EXPECT_EQ(ReadBytes(LocalPath(versions[1].path)), "1\r\nC\r\n QM7\r\n");
    EXPECT_EQ(ReadBytes(LocalPath(versions[3].path)), "1\r\nA\r\n QM7\r\n");
    // The suffix only tells versions apart and does not enter the time.
    EXPECT_EQ(versions[1].time, now);
}

TEST(SaveHistory, ThinningKeepsTheNewestAndThenOnePerHourAndPerDay) {
    const QDateTime now = At("2026-06-14T12:00:00");
    struct Case {
        const char* what;
        std::vector<const char*> older;  // after the newest 200, newest first
        std::vector<size_t> thinned;     // indexes into `older`
    };
    // Beyond the newest 200, one version per hour stays for the last seven days and one per day
    // before that, the newest in each case. With now at 12:00 on June 14 the limit is 12:00 on
    // June 7. In the last case 13:00 stays for its hour and 11:30 as the newest of that day beyond
    // the limit, so only 11:10 goes.
    const std::vector<Case> cases = {
        {"none older", {}, {}},
        {"one hour, this week",
         {"2026-06-12T10:50:00", "2026-06-12T10:20:00", "2026-06-12T10:05:00"},
         {1, 2}},
        {"other hours, this week", {"2026-06-12T10:20:00", "2026-06-12T09:50:00"}, {}},
        {"one day, earlier",
         {"2026-06-05T18:00:00", "2026-06-05T12:00:00", "2026-06-05T08:00:00"},
         {1, 2}},
        {"other days, earlier", {"2026-06-05T08:00:00", "2026-06-04T23:00:00"}, {}},
        {"both kinds",
         {"2026-06-13T11:59:00", "2026-06-13T11:00:00", "2026-06-13T10:59:59",
          "2026-06-01T20:00:00", "2026-06-01T01:00:00", "2025-12-24T09:00:00"},
         {1, 4}},
        {"the week's limit: the day just beyond is thinned by day",
         {"2026-06-07T13:00:00", "2026-06-07T11:30:00", "2026-06-07T11:10:00"},
         {2}},
    };
    for (const Case& c : cases) {
        std::vector<QDateTime> times;
        for (int n = 0; n < KeptRecentVersions; ++n)
            times.push_back(now.addSecs(-n));  // all in one hour: the newest 200 stay anyway
        for (const char* text : c.older)
            times.push_back(At(text));
        std::vector<size_t> expected;
        // VersionsToThin answers with indexes into the whole list, in which the older times follow
        // the 200 recent ones, so index 1 of a case becomes 201.
        for (size_t index : c.thinned)
            expected.push_back(index + static_cast<size_t>(KeptRecentVersions));
        EXPECT_EQ(VersionsToThin(times, now), expected) << c.what;
    }
}

TEST(SaveHistory, KeepingAVersionThinsTheFolder) {
    TempDir dir;
    const std::string contest = LocalName(dir.filePath("w.dat"));
    // The folder is made by hand because the versions are placed in it before KeepVersion runs for
    // the first time.
    QDir().mkpath(LocalPath(HistoryFolderOf(contest)));
    // 200 recent versions and three older ones of one hour.
    const QDateTime now = At("2026-06-14T12:00:00");
    // Counting starts at 1, so no prepared version has the stamp of now and the one kept below
    // gets its name without a suffix.
    for (int n = 1; n <= KeptRecentVersions; ++n)
        dir.writeBytes("w.dat.verlauf/" + now.addSecs(-n).toString("yyyy-MM-dd_HH-mm-ss") + ".dat",
                       "");
    for (const char* name : {"2026-06-10_08-40-00", "2026-06-10_08-20-00", "2026-06-10_08-00-00"})
        dir.writeBytes(QString("w.dat.verlauf/") + name + ".dat", "");

    ASSERT_TRUE(KeepVersion(contest, "1\r\nA\r\n QM7\r\n", "1\r\nB\r\n QM7\r\n", now));
    const std::vector<HistoryVersion> versions = ListVersions(contest);
    // 200 + 3 prepared versions and the new one make 204. The new one pushes the oldest recent
    // version out of the newest 200, where it stays as the only one of its hour. Of the three
    // older ones 08:20 and 08:00 go, which leaves 202.
    ASSERT_EQ(versions.size(), static_cast<size_t>(KeptRecentVersions) + 2);
    EXPECT_EQ(versions.front().stamp, "2026-06-14_12-00-00");
    // Beyond the newest 200: the oldest recent one, alone in its hour, and the newest of
    // the older hour.
    EXPECT_EQ(Stamps(versions).back(), "2026-06-10_08-40-00");
}

TEST(SaveHistory, AHistoryThatCannotBeWrittenFailsNoSave) {
    TempDir dir;
    auto state = SavedContest(dir, 2);
    // A plain file where the history's folder would be.
    dir.writeBytes("wettbewerb.dat.verlauf", "kein Ordner");
    // Without an edit the save would have no version to keep and would never try to create the
    // folder.
    state->Participants[2].Compulsory[1].Points[2][3] = 4.5;
    // The contest itself has to be saved even though the history fails; the failure shows only in
    // the notice.
    ASSERT_TRUE(SaveContestFile(*state));
    EXPECT_FALSE(state->TableUnsaved);
    EXPECT_EQ(state->SaveNotice, "Der Verlauf konnte nicht geschrieben werden: Der Ordner " +
                                     state->ContestFileName +
                                     ".verlauf kann nicht angelegt werden.");
    // The trailer can stay empty here, as Body cuts off the last line on both sides.
    std::string expected;
    ASSERT_TRUE(FormatContestFile(*state, "", expected));
    EXPECT_EQ(Body(ReadBytes(dir.filePath("wettbewerb.dat"))), Body(expected));

    // The next save that can keep its version clears the notice.
    QFile::remove(dir.filePath("wettbewerb.dat.verlauf"));
    // Another edit, so that this save has a version to keep and really uses the history again.
    state->Participants[2].Compulsory[1].Points[2][3] = 5;
    ASSERT_TRUE(SaveContestFile(*state));
    EXPECT_EQ(state->SaveNotice, "");
    EXPECT_EQ(ListVersions(state->ContestFileName).size(), 1u);
}

TEST(SaveHistory, RestoringAVersionCanBeUndone) {
    TempDir dir;
    auto state = SavedContest(dir, 3);
    const QString path = dir.filePath("wettbewerb.dat");
    const std::string first = ReadBytes(path);
    // A copy of the whole table as it was first saved, untouched by the edits that follow.
    const auto firstTable = state->Participants;
    state->Participants[1].Build.Points[2][1] = 9;
    ASSERT_TRUE(SaveContestFile(*state));
    // Lowering the count is enough to remove the last participant, since the slots beyond it are
    // no longer part of the table.
    state->ParticipantCount = 2;  // the third one gone
    ASSERT_TRUE(SaveContestFile(*state));
    const std::string last = ReadBytes(path);

    std::vector<HistoryVersion> versions = ListVersions(state->ContestFileName);
    // Three saves give two versions: the first save replaced nothing, and the latest contents are
    // in the contest file itself. The list runs from new to old, so back() is the first save.
    ASSERT_EQ(versions.size(), 2u);
    ASSERT_TRUE(RestoreVersion(*state, versions.back()));
    EXPECT_EQ(Body(ReadBytes(path)), Body(first));
    EXPECT_EQ(state->ParticipantCount, 3);
    EXPECT_TRUE(state->Participants == firstTable);

    // The contest as it was before the restore is now the newest version.
    versions = ListVersions(state->ContestFileName);
    ASSERT_EQ(versions.size(), 3u);
    // Restoring keeps the replaced file like any other save, byte for byte, which is what makes
    // the step back possible.
    EXPECT_EQ(ReadBytes(LocalPath(versions.front().path)), last);
    ASSERT_TRUE(RestoreVersion(*state, versions.front()));
    EXPECT_EQ(Body(ReadBytes(path)), Body(last));
    EXPECT_EQ(state->ParticipantCount, 2);

    // A version that cannot be read changes nothing.
    dir.writeBytes("wettbewerb.dat.verlauf/2026-01-01_00-00-00.dat", "kaputt");
    versions = ListVersions(state->ContestFileName);
    // The damaged version is the last in the list because its stamp is older than those of the
    // versions saved during the test. The restore must fail before file or table is touched.
    ASSERT_FALSE(RestoreVersion(*state, versions.back()));
    EXPECT_EQ(Body(ReadBytes(path)), Body(last));
    EXPECT_EQ(state->ParticipantCount, 2);
}

TEST(SaveHistory, RestoringOneParticipantLeavesTheOthers) {
    struct Case {
        const char* what;
        // How the contest changed after the version was saved.
        std::function<void(ContestState&)> change;
        // The slot in the version's table, counted from 1, not the slot in the present contest;
        // after a deletion the two can name different participants.
        int versionSlot;
        bool restored;
    };
    // The deletion moves participant 3 into slot 2, so the restore has to make room there again.
    // The renamed one no longer matches by name and club and is found by its start number. Slot 4
    // does not exist in a version of three participants and must be refused.
    const std::vector<Case> cases = {
        {"deleted: comes back in start-number order",
         [](ContestState& s) {
             s.Participants[2] = s.Participants[3];
             s.ParticipantCount = 2;
         },
         2, true},
        {"points overwritten: same name and club",
         [](ContestState& s) { s.Participants[2].Compulsory[1].Points[1][1] = 0; }, 2, true},
        {"renamed: found by start number",
         [](ContestState& s) {
             s.Participants[2].Name = "Neuer Name";
             s.Participants[2].Build.Points[1][2] = 1;
         },
         2, true},
        {"no such slot in the version", [](ContestState&) {}, 4, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        auto state = SavedContest(dir, 3);
        const auto version = state->Participants;
        c.change(*state);
        // This edit also makes the file differ in the last case, which changes nothing itself, so
        // that each case has exactly one version.
        state->Participants[1].Model = "anders";  // a change that must survive
        ASSERT_TRUE(SaveContestFile(*state)) << c.what;
        // The table just before the restore, against which a refused restore is compared.
        const auto before = state->Participants;
        const std::vector<HistoryVersion> versions = ListVersions(state->ContestFileName);
        ASSERT_EQ(versions.size(), 1u) << c.what;

        const FileStatus status = RestoreParticipant(*state, versions[0], c.versionSlot);
        EXPECT_EQ(static_cast<bool>(status), c.restored) << c.what << ": " << status.message;
        if (!c.restored) {
            EXPECT_TRUE(state->Participants == before) << c.what;
            // After a refusal nothing was restored, so the checks below do not apply.
            continue;
        }
        EXPECT_EQ(state->ParticipantCount, 3) << c.what;
        // Slots 2 and 3 must both match the version: the restored participant is back in its place
        // and the one after it has neither moved nor changed.
        EXPECT_TRUE(state->Participants[2] == version[2]) << c.what;
        EXPECT_TRUE(state->Participants[3] == version[3]) << c.what;
        EXPECT_EQ(state->Participants[1].Model, "anders") << c.what;
        // The file holds the table.
        auto reread = NewState(MusterConfig());
        // The same catalogues as in SavedContest are loaded before the file is read, so both
        // states have the same basis.
        LoadMusterCatalogues(*reread);
        ASSERT_TRUE(LoadContestFile(*reread, state->ContestFileName)) << c.what;
        EXPECT_TRUE(SameSheetEntries(reread->Participants[2], version[2])) << c.what;
        EXPECT_EQ(reread->Participants[2].Name, version[2].Name) << c.what;
        EXPECT_EQ(reread->Participants[1].Model, "anders") << c.what;
    }
}

TEST(SaveHistory, SummaryNamesTheParticipantsAndTheChanges) {
    TempDir dir;
    auto state = SavedContest(dir, 2);
    // Two different points of the same round, which the summary has to join into one line with the
    // count 2.
    state->Participants[1].Compulsory[1].Points[1][1] = 3;
    state->Participants[1].Compulsory[1].Points[2][3] = 3;
    // The slot is filled and the count is raised separately; only both together add the
    // participant to the table.
    state->Participants[3] = MakeParticipant(state->Config, 3);
    state->ParticipantCount = 3;
    ASSERT_TRUE(SaveContestFile(*state));
    // A value typed with more decimals than the file keeps is no change of its own.
    state->Participants[2].Build.Points[1][1] += 0.01;
    const std::vector<HistoryVersion> versions = ListVersions(state->ContestFileName);
    ASSERT_EQ(versions.size(), 1u);

    VersionSummary summary;
    ASSERT_TRUE(SummarizeVersion(*state, versions[0], summary));
    // The number belongs to the version, which was saved with two participants, not to the present
    // contest with three.
    EXPECT_EQ(summary.participants, 2);
    // The differences are told from the version towards the present contest, so participant 3,
    // missing in the version, counts as added. Participant 2 must not appear, as 0.01 is lost when
    // the file's decimals are applied.
    EXPECT_EQ(summary.differences,
              (std::vector<std::string>{"Teilnehmer 1: Pflicht 1, 2 Punkte geändert",
                                        "Teilnehmer 3 hinzugekommen"}));
}
