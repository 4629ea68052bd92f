// Loading from and saving to disk: messages for missing and unreadable files, the
// backup copy made on load, atomic saving that keeps the old file on any failure, and
// the new-file command.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "FileAccess.h"
#include "TempDir.h"

using namespace qm7;
using namespace contest_test;

namespace {

// Passes the first `limit` bytes on to the target, then fails every write.
class FailAfterDevice : public QIODevice {
public:
    // The device opens itself because QIODevice::write() refuses a device that is not open for
    // writing and would return -1 without reaching writeData(), whatever the limit.
    FailAfterDevice(QIODevice& target, qint64 limit) : target_(target), left_(limit) {
        open(QIODevice::WriteOnly);
    }

protected:
    // QIODevice declares this pure virtual, so it has to exist; -1 reports an error, which suits a
    // device opened for writing alone.
    qint64 readData(char*, qint64) override { return -1; }
    // The write that crosses the limit is a short one. With a limit of 3 and a block of 10 bytes,
    // 3 reach the target and 3 is returned; the next call finds left_ at 0 and returns -1. A limit
    // of 0 fails the first write.
    qint64 writeData(const char* data, qint64 length) override {
        if (left_ <= 0)
            return -1;
        // An error of the target itself is handed on unchanged and uses up nothing of the limit,
        // since left_ shrinks just by bytes really written.
        const qint64 written = target_.write(data, std::min(length, left_));
        if (written > 0)
            left_ -= written;
        return written;
    }

private:
    // Not owned: the target has to outlive this device.
    QIODevice& target_;
    // Bytes that may still pass; std::min keeps a write from taking more than this.
    qint64 left_;
};

// The limit is captured by value, so the filter stays valid after this function returns, and each
// call of it builds a new device with the full limit.
SaveDeviceFilter FailAfter(qint64 limit) {
    return [limit](QIODevice& target) { return std::make_unique<FailAfterDevice>(target, limit); };
}

// Hidden files are listed too, so a leftover temporary file with a leading dot would show up.
// Sorting by name gives the comparisons a fixed order; subfolders are left out.
QStringList FilesIn(const TempDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

TEST(ContestFileLoad, MissingAndUnreadableFiles) {
    TempDir dir;
    auto state = NewState(MusterConfig());
    FillTable(*state, 2);
    // A second state filled the same way serves as the reference for the table, as both failed
    // loads run on the first one.
    const auto before = NewState(MusterConfig());
    FillTable(*before, 2);

    const std::string missing = LocalName(dir.filePath("fehlt.dat"));
    EXPECT_EQ(LoadContestFile(*state, missing).message, " Datei " + missing + " nicht gefunden!");

    // A folder exists but is no file to read.
    const std::string folder = LocalName(dir.path());
    EXPECT_EQ(LoadContestFile(*state, folder).message,
              " Die Datei " + folder + " ist keine gewöhnliche Datei und wurde nicht gelesen!");

    EXPECT_TRUE(state->Participants == before->Participants);
    EXPECT_EQ(state->ParticipantCount, 2);
    EXPECT_FALSE(state->ContestFileOpen);
}

TEST(ContestFileLoad, ReadMakesTheBackupACopyOfTheLoadedFile) {
    TempDir data;
    TempDir backup;
    const QString backupPath = backup.filePath("QM7.bak");
    const std::string first = FixtureBytes("muster.dat");
    data.writeBytes("erster.dat", first);
    // Different bytes from the first file and three participants, so a backup left over from the
    // first load cannot pass for the second.
    std::string second;
    {
        auto other = NewState(MusterConfig());
        FillTable(*other, 3);
        ASSERT_TRUE(FormatContestFile(*other, " QM7 - zweiter", second));
    }
    data.writeBytes("zweiter.dat", second);

    auto state = NewState(MusterConfig());
    state->ContestFileName = LocalName(data.filePath("erster.dat"));
    ASSERT_TRUE(ReadContestFile(*state, backup.path()));
    EXPECT_TRUE(state->ContestFileOpen);
    EXPECT_EQ(ReadBytes(backupPath), first);
    EXPECT_EQ(ReadBytes(data.filePath("erster.dat")), first);  // stays where it is

    // A second load replaces the backup.
    state->ContestFileName = LocalName(data.filePath("zweiter.dat"));
    ASSERT_TRUE(ReadContestFile(*state, backup.path()));
    EXPECT_EQ(state->ParticipantCount, 3);
    EXPECT_EQ(ReadBytes(backupPath), second);
    // The exact list also shows that copying leaves no other file beside the backup.
    EXPECT_EQ(FilesIn(backup), QStringList{"QM7.bak"});

    // Loading the same file again finds its copy in place and leaves it untouched.
    QFile copy(backupPath);
    // setFileTime() needs an open file. ReadWrite keeps the content, whereas WriteOnly alone would
    // truncate the backup to nothing.
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // The bytes would be the same after a needless new copy, so the test tells by the time: three
    // days back, any rewrite would move it to today.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(copy.setFileTime(old, QFileDevice::FileModificationTime));
    copy.close();
    ASSERT_TRUE(ReadContestFile(*state, backup.path()));
    // Compared in whole seconds, because a file system may not keep the milliseconds.
    EXPECT_EQ(QFileInfo(backupPath).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(ReadBytes(backupPath), second);
}

// The backup folder is the folder of the loaded file, so source and destination of the copy are
// one file. Copying it onto itself could destroy the data just loaded; the old time and the
// unchanged bytes show that it is left alone.
TEST(ContestFileLoad, LoadingTheBackupItselfMakesNoCopy) {
    TempDir dir;
    dir.writeBytes("QM7.bak", FixtureBytes("muster.dat"));
    QFile file(dir.filePath("QM7.bak"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    auto state = NewState(MusterConfig());
    // Named by another path to the same file.
    state->ContestFileName = LocalName(dir.path() + "/./QM7.bak");
    ASSERT_TRUE(ReadContestFile(*state, dir.path()));
    EXPECT_EQ(state->ParticipantCount, 1);
    EXPECT_EQ(QFileInfo(dir.filePath("QM7.bak")).lastModified().toSecsSinceEpoch(),
              old.toSecsSinceEpoch());
    EXPECT_EQ(ReadBytes(dir.filePath("QM7.bak")), FixtureBytes("muster.dat"));
}

TEST(ContestFileLoad, FailedLoadMakesNoBackupAndOpensNothing) {
    TempDir data;
    TempDir backup;
    data.writeLines("kaputt.dat", "1\nName\nVerein\nsieben\n");
    // Arbitrary bytes that match neither file, so any write to the backup is noticed.
    backup.writeBytes("QM7.bak", "older backup");
    // One file exists but fails to load, the other was never created. Each gets a fresh state, so
    // the first failure cannot influence the second.
    for (const char* name : {"kaputt.dat", "fehlt.dat"}) {
        SCOPED_TRACE(name);
        auto state = NewState(MusterConfig());
        state->ContestFileName = LocalName(data.filePath(name));
        EXPECT_FALSE(ReadContestFile(*state, backup.path()));
        EXPECT_FALSE(state->ContestFileOpen);
        EXPECT_EQ(ReadBytes(backup.filePath("QM7.bak")), "older backup");
    }
}

TEST(ContestFileSave, WritingWithoutAFileIsRefused) {
    TempDir dir;
    auto state = NewState(MusterConfig());
    FillTable(*state, 1);
    // A name alone does not permit saving: ContestFileOpen is still false here, and the refusal
    // comes before anything is created in the folder.
    state->ContestFileName = LocalName(dir.filePath("a.dat"));
    EXPECT_EQ(SaveContestFile(*state).message, " Bitte Datei auswaehlen!");
    EXPECT_TRUE(FilesIn(dir).isEmpty());
}

TEST(ContestFileSave, InterruptedSaveAtAnyByteKeepsTheOldFile) {
    TempDir dir;
    const std::string old = FixtureBytes("muster.dat");
    dir.writeBytes("wettbewerb.dat", old);
    auto state = NewState(MusterConfig());
    FillTable(*state, 2);
    state->ContestFileName = LocalName(dir.filePath("wettbewerb.dat"));
    // Set by hand in place of a load; without it the save would be refused before the first byte,
    // and the loop would test nothing.
    state->ContestFileOpen = true;

    std::string content;
    ASSERT_TRUE(FormatContestFile(*state, ContestFileTrailer(), content));
    // The loop needs the exact length that SaveContestFile writes. Were this number larger, the
    // save with limit size - 1 would succeed and fail the test; were it smaller, the save with
    // FailAfter(size) further down would break off.
    const auto size = static_cast<qint64>(content.size());
    // From 0, where nothing gets through, to size - 1, where just the last byte is missing.
    for (qint64 limit = 0; limit < size; ++limit) {
        const FileStatus status = SaveContestFile(*state, FailAfter(limit));
        // ASSERT ends the test at the first bad limit, as later rounds would start from a damaged
        // file.
        ASSERT_FALSE(status) << "failed after " << limit << " bytes";
        EXPECT_EQ(status.message, WriteErrorMessage(state->ContestFileName));
        ASSERT_EQ(ReadBytes(dir.filePath("wettbewerb.dat")), old) << "after " << limit;
    }
    EXPECT_EQ(FilesIn(dir), QStringList{"wettbewerb.dat"});  // no temporary file left

    // Same filter, one byte more than the last round: this shows that the missing byte caused the
    // failures, not the filter itself.
    ASSERT_TRUE(SaveContestFile(*state, FailAfter(size)));
    auto reread = NewState(MusterConfig());
    ASSERT_TRUE(LoadContestFile(*reread, state->ContestFileName));
    EXPECT_TRUE(reread->Participants == state->Participants);
}

// The windows that show the standings elsewhere follow FileVersion: every save and load
// that succeeds counts, one that fails does not.
TEST(ContestFileSave, FileVersionCountsTheSavesAndLoadsThatSucceed) {
    TempDir dir;
    dir.writeLines("kaputt.dat", "1\nName\nVerein\nsieben\n");
    auto state = NewState(MusterConfig());
    FillTable(*state, 2);
    state->ContestFileName = LocalName(dir.filePath("wettbewerb.dat"));
    // The steps share one state and build on each other, so their order matters; version is the
    // running total after the step, not its increase.
    const struct {
        const char* what;
        std::function<bool()> step;
        int64_t version;
    } steps[] = {
        {"no file open", [&] { return static_cast<bool>(SaveContestFile(*state)); }, 0},
        {"saved",
         [&] {
             // Stays set for the later steps. The last save counts again, which also shows that
             // the failed load before it left the contest file open.
             state->ContestFileOpen = true;
             return static_cast<bool>(SaveContestFile(*state));
         },
         1},
        {"interrupted", [&] { return static_cast<bool>(SaveContestFile(*state, FailAfter(3))); },
         1},
        {"loaded",
         [&] { return static_cast<bool>(LoadContestFile(*state, state->ContestFileName)); }, 2},
        {"broken file",
         [&] {
             return static_cast<bool>(
                 LoadContestFile(*state, LocalName(dir.filePath("kaputt.dat"))));
         },
         2},
        {"saved again", [&] { return static_cast<bool>(SaveContestFile(*state)); }, 3},
    };
    for (const auto& step : steps) {
        // The result is dropped on purpose: the counter alone has to tell success from failure.
        step.step();
        EXPECT_EQ(state->FileVersion, step.version) << step.what;
    }
}

TEST(ContestFileSave, SaveIntoAMissingFolderFails) {
    TempDir dir;
    auto state = NewState(MusterConfig());
    FillTable(*state, 1);
    state->ContestFileName = LocalName(dir.filePath("fehlt/a.dat"));
    state->ContestFileOpen = true;
    // The message is the one for creating, not for writing, since the save already fails before it
    // has a device to write to.
    EXPECT_EQ(SaveContestFile(*state).message, CreateErrorMessage(state->ContestFileName));
    EXPECT_TRUE(FilesIn(dir).isEmpty());
}

// A read-only contest file (mode 0444) is never replaced, also where its mode would not
// stop the writer (root): the save names it, the file keeps its bytes and its mode, and
// no temporary file is left. Through a symbolic link the same.
TEST(ContestFileSave, ReadOnlyFileIsNeverReplaced) {
    TempDir dir;
    const std::string old = FixtureBytes("muster.dat");
    dir.writeBytes("wettbewerb.dat", old);
    const QString path = dir.filePath("wettbewerb.dat");
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // All three write bits as a mask, so the check below notices if any one of them comes back.
    const auto writers = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    ASSERT_TRUE(QFile::link(path, dir.filePath("verweis.dat")));
    auto state = NewState(MusterConfig());
    FillTable(*state, 2);
    state->ContestFileOpen = true;
    for (const char* name : {"wettbewerb.dat", "verweis.dat"}) {
        // For the link, the expected message carries the name of the link, not that of the file it
        // points to.
        state->ContestFileName = LocalName(dir.filePath(name));
        const std::string message = " Die Datei " + state->ContestFileName +
                                    " ist schreibgeschützt und wurde nicht gespeichert!";
        EXPECT_EQ(SaveContestFile(*state).message, message) << name;
        EXPECT_EQ(ReadBytes(path), old) << name;
        EXPECT_EQ(QFileInfo(path).permissions() & writers, 0) << name;
        EXPECT_EQ(FilesIn(dir), (QStringList{"verweis.dat", "wettbewerb.dat"})) << name;
    }
    // Writable again, it is saved.
    ASSERT_TRUE(QFile::setPermissions(path, readOnly | QFile::WriteOwner));
    // ContestFileName still holds the link from the last round. The new bytes are then looked for
    // under the real path, so a save that put a new file in place of the link would be caught.
    EXPECT_TRUE(SaveContestFile(*state));
    EXPECT_NE(ReadBytes(path), old);
}

TEST(ContestFileCreate, CreatesAnEmptyFileAndKeepsTheTable) {
    TempDir dir;
    dir.writeLines("alt.dat", "1\nalter Inhalt\n");
    auto state = NewState(MusterConfig());
    FillTable(*state, 2);
    // An independent copy taken before the call; comparing the state with itself afterwards would
    // prove nothing.
    const auto table =
        std::make_unique<OneBased<TParticipant, MaxParticipants>>(state->Participants);

    const std::string path = LocalName(dir.filePath("alt.dat"));
    ASSERT_TRUE(CreateContestFile(*state, path));
    // The old content is gone at once, while the table stays in memory until the next save.
    EXPECT_EQ(ReadBytes(dir.filePath("alt.dat")), "");
    EXPECT_EQ(state->ContestFileName, path);
    // Name and open flag are both set by the call, which is what lets SaveContestFile run below
    // without further preparation.
    EXPECT_TRUE(state->ContestFileOpen);
    EXPECT_EQ(state->ParticipantCount, 2);
    EXPECT_TRUE(state->Participants == *table);

    // The next save stores the table under the new name.
    ASSERT_TRUE(SaveContestFile(*state));
    auto reread = NewState(MusterConfig());
    ASSERT_TRUE(LoadContestFile(*reread, path));
    EXPECT_TRUE(reread->Participants == state->Participants);
}

TEST(ContestFileCreate, FailureLeavesTheStateAlone) {
    TempDir dir;
    auto state = NewState(MusterConfig());
    // A mere marker, no such file is made: the name may change just when creating succeeds, or a
    // later save would go to a file that does not exist.
    state->ContestFileName = "vorher.dat";
    const std::string path = LocalName(dir.filePath("fehlt/neu.dat"));
    EXPECT_EQ(CreateContestFile(*state, path).message, CreateErrorMessage(path));
    EXPECT_FALSE(state->ContestFileOpen);
    EXPECT_EQ(state->ContestFileName, "vorher.dat");
}
