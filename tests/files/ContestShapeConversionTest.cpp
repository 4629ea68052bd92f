/*
 * Checks converting a contest to other numbers of items and judges, where the table in memory, the
 * contest file and qm7.ini have to change together or not at all. The helpers build a full-size
 * contest, save it with its configuration in a temporary directory and later read both files into
 * a fresh state, which is compared with the state held in memory. The configuration has to be read
 * before the contest file, because it decides how the file's lines are understood. The tests
 * convert down and up again, let conversions fail at different steps, and convert with no contest
 * file open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <string>

#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "ContestFile.h"
#include "ContestShapeConversion.h"
#include "FileAccess.h"
#include "FullSizeContest.h"
#include "Rankings.h"
#include "ScoreComputation.h"
#include "TempDir.h"

using namespace qm7;

namespace {

// Starts from the full-size configuration and gives all three sections the same numbers of items
// and judges; the numbers of rounds stay as they are.
TContestConfig Resized(int items, int judges) {
    TContestConfig c;
    fullsize::SetConfiguration(c);
    // A single byte outside ASCII, which has to pass through qm7.ini unchanged. The hex escape
    // ends at the w only because that is no hex digit; a letter from a to f would be taken into
    // it.
    c.Description = "Gro\xDFwettbewerb";
    for (TSectionConfig* s : {&c.Build, &c.Compulsory, &c.Free}) {
        s->Items = items;
        s->Judges = judges;
        // qm7.ini holds the default entries of the items there are.
        for (int i = items + 1; i <= MaxItems; ++i)
            s->DefaultK[i] = 0;
    }
    return c;
}

// A state with the full-size catalogues and counted rounds under config, no participant.
std::unique_ptr<ContestState> EmptyState(const TContestConfig& config) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = config;
    fullsize::SetCatalogues(*state);
    // Held and reread states both come from here and so count the same rounds; different numbers
    // could give different totals and rankings for equal entries.
    state->SheetInput.CompulsoryRoundsFlown = 3;
    state->SheetInput.FreeRoundsFlown = 2;
    return state;
}

// The full-size contest saved as gross.dat with its qm7.ini in dir, open.
std::unique_ptr<ContestState> SavedFullSizeContest(const TempDir& dir) {
    auto state = EmptyState(Resized(MaxItems, MaxJudges));
    fullsize::FillParticipants(*state);
    state->ContestFileName = FileSystemPath(dir.filePath("gross.dat"));
    state->ContestFileOpen = true;
    EXPECT_TRUE(WriteContestConfig(state->Config, dir.path()));
    EXPECT_TRUE(SaveContestFile(*state));
    return state;
}

// The contest file read back under the qm7.ini of dir, computed.
std::unique_ptr<ContestState> ReadBack(const TempDir& dir, const ContestState& written) {
    // The shape comes from the file and not from the written state, so a qm7.ini that does not fit
    // the contest file shows up as a difference.
    auto state = EmptyState(ReadContestConfig(dir.path()));
    EXPECT_TRUE(LoadContestFile(*state, written.ContestFileName));
    RecomputeAllParticipants(*state);
    return state;
}

void ExpectSameTable(const ContestState& read, const ContestState& held) {
    // A failing ASSERT leaves only this helper, which keeps the loop from comparing tables of
    // different length; the calling test goes on.
    ASSERT_EQ(read.ParticipantCount, held.ParticipantCount);
    for (int n = 1; n <= held.ParticipantCount; ++n)
        EXPECT_TRUE(SameSheetEntries(read.Participants[n], held.Participants[n])) << n;
    // Equal entries are not enough: the ranking also shows whether the computed totals and the
    // order agree.
    EXPECT_EQ(MakeRankingList(read, RankingKind::Overall).lines,
              MakeRankingList(held, RankingKind::Overall).lines);
}

}  // namespace

// The full-size contest to 12 items and 4 judges and back, through its files.
TEST(ContestShapeConversion, FullSizeContestShrinksAndGrowsBackInItsFiles) {
    TempDir dir;
    auto state = SavedFullSizeContest(dir);
    const QString contestPath = LocalPath(state->ContestFileName);
    const QString backupPath = contestPath + ShapeBackupSuffix;
    // Taken before the conversion, which replaces this file; the backup has to match it byte for
    // byte.
    const std::string fullBytes = FileBytes(contestPath);

    const TContestConfig small = Resized(12, 4);
    const FileStatus shrunk = ConvertContest(*state, small, dir.path());
    ASSERT_TRUE(shrunk) << shrunk.message;
    EXPECT_EQ(state->Config, small);
    // The conversion has saved the table itself, so nothing is left to be saved.
    EXPECT_FALSE(state->TableUnsaved);
    EXPECT_EQ(ReadContestConfig(dir.path()), small);
    EXPECT_EQ(FileBytes(backupPath), fullBytes);
    ExpectSameTable(*ReadBack(dir, *state), *state);
    // Item 13 and judge 5 no longer exist with 12 items and 4 judges. Their points are cleared in
    // memory too, so that they cannot come back when the contest grows again.
    EXPECT_EQ(state->Participants[7].Free[3].Points[13][1], 0.0);
    EXPECT_EQ(state->Participants[7].Build.Points[1][5], 0.0);

    // Back: the copy is the small file now, the one copy there is.
    const std::string smallBytes = FileBytes(contestPath);
    const TContestConfig full = Resized(MaxItems, MaxJudges);
    const FileStatus grown = ConvertContest(*state, full, dir.path());
    ASSERT_TRUE(grown) << grown.message;
    EXPECT_EQ(ReadContestConfig(dir.path()), full);
    EXPECT_EQ(FileBytes(backupPath), smallBytes);
    // Growing back does not restore the points cut off before; memory and files only have to agree
    // with each other.
    ExpectSameTable(*ReadBack(dir, *state), *state);
    // The exact list also shows that no temporary file and no second backup is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"gross.dat", "gross.dat.vor-Umstellung", "qm7.ini"}));
}

// A conversion that fails at any step leaves memory and both files as they were.
TEST(ContestShapeConversion, AFailedConversionChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> prepare;
        bool failContestWrite;
        int judges;
    };
    // The first two cases block one file each, the third lets the contest file fail when qm7.ini
    // is already written, and the last asks for a shape beyond the largest of five judges.
    const Case cases[] = {
        {"read-only contest file",
         [](const TempDir& d) {
             QFile::setPermissions(d.filePath("gross.dat"), QFile::ReadOwner | QFile::ReadGroup);
         },
         false, 4},
        {"read-only qm7.ini",
         [](const TempDir& d) {
             QFile::setPermissions(d.filePath("qm7.ini"), QFile::ReadOwner | QFile::ReadGroup);
         },
         false, 4},
        {"contest file write fails after qm7.ini", [](const TempDir&) {}, true, 4},
        {"six judges", [](const TempDir&) {}, false, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TempDir dir;
        auto state = SavedFullSizeContest(dir);
        // Runs after the contest is saved, as the files must exist before they can be made
        // read-only.
        k.prepare(dir);
        const auto before = std::make_unique<ContestState>(*state);
        const QString contestPath = LocalPath(state->ContestFileName);
        const std::string contestBytes = FileBytes(contestPath);
        const std::string configBytes = FileBytes(dir.filePath("qm7.ini"));

        TContestConfig to = Resized(12, 4);
        // Only the compulsory section gets the number from the case; build and free judging stay
        // at a valid 4, so one bad section has to be enough for a refusal.
        to.Compulsory.Judges = k.judges;
        SaveDeviceFilter filter;
        if (k.failContestWrite)
            filter = [](QIODevice&) { return std::unique_ptr<QIODevice>(); };
        const FileStatus status = ConvertContest(*state, to, dir.path(), filter);
        EXPECT_FALSE(status);
        EXPECT_FALSE(status.message.empty());
        EXPECT_EQ(state->Config, before->Config);
        EXPECT_TRUE(state->Participants == before->Participants);
        EXPECT_EQ(state->CurrentParticipant, before->CurrentParticipant);
        EXPECT_EQ(FileBytes(contestPath), contestBytes);
        // In the third case this means that the new qm7.ini was taken back after the contest file
        // failed. Otherwise the old contest file would be read under the wrong shape.
        EXPECT_EQ(FileBytes(dir.filePath("qm7.ini")), configBytes);
        if (k.failContestWrite) {
            EXPECT_NE(status.message.find("nicht ausgeführt"), std::string::npos) << status.message;
        }
    }
}

// Without an open contest file only qm7.ini is written.
TEST(ContestShapeConversion, WithoutAContestFileOnlyTheConfigurationIsWritten) {
    TempDir dir;
    auto state = EmptyState(Resized(MaxItems, MaxJudges));
    const TContestConfig small = Resized(3, 2);
    const FileStatus status = ConvertContest(*state, small, dir.path());
    ASSERT_TRUE(status) << status.message;
    EXPECT_EQ(state->Config, small);
    EXPECT_EQ(FileBytes(dir.filePath("qm7.ini")), FormatContestConfig(small));
    // Neither a contest file nor a backup may appear, since there was nothing to convert.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"qm7.ini"});
}
