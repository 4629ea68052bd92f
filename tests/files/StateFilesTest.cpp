// "QM7.$$$" and the writer of "qm7save.txt".
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include "StateFiles.h"
#include "TempDir.h"

namespace qm7 {
namespace {

TEST(StateFilesTest, SaveStateIsFiveRightAlignedFieldsWithCrLf) {
    EXPECT_EQ(FormatSaveState({2, 3, 2, 1, 7}), "   2   3   2   1   7\r\n");
    EXPECT_EQ(FormatSaveState({1, 1, 1, 0, 50}), "   1   1   1   0  50\r\n");
    // Wider values are written whole, with a blank before them so the line stays readable.
    EXPECT_EQ(FormatSaveState({-1, 1, 1, 1234, 12345}), "  -1   1   1 1234 12345\r\n");
    EXPECT_EQ(ParseSaveState(FormatSaveState({-1, 1, 1, 1234, 12345})),
              (SaveState{-1, 1, 1, 1234, 12345}));
}

TEST(StateFilesTest, SaveStateWrittenIsReadBackTheSame) {
    TempDir dir;
    const SaveState saved{3, 2, 2, 1, 4};
    ASSERT_TRUE(WriteSaveState(saved, dir.path()));
    EXPECT_EQ(FileBytes(dir.filePath("qm7save.txt")), "   3   2   2   1   4\r\n");
    EXPECT_EQ(ReadSaveState(dir.path()), saved);
}

TEST(StateFilesTest, SaveStateIntoMissingDirectoryFailsWithoutCrash) {
    TempDir dir;
    const FileStatus status = WriteSaveState({1, 1, 1, 0, 1}, dir.filePath("missing/deeper"));
    EXPECT_FALSE(status.ok);
    EXPECT_FALSE(status.message.empty());
}

TEST(StateFilesTest, DataDirectoryFileHoldsTwoLines) {
    TempDir dir;
    ASSERT_TRUE(WriteDataDirectoryFile(dir.path(), "/data/verein", "/data/verein/2024.dat"));
    EXPECT_EQ(FileBytes(dir.filePath("QM7.$$$")), "/data/verein\r\n/data/verein/2024.dat\r\n");
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::optional<std::string>("/data/verein"));
}

TEST(StateFilesTest, DataDirectoryIsTheWholeFirstLine) {
    TempDir dir;
    // Blanks belong to the directory name; a missing line end is fine; LF alone too.
    dir.writeBytes("QM7.$$$", " /mit Leer zeichen \r\n/x.dat\r\n");
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::optional<std::string>(" /mit Leer zeichen "));
    dir.writeBytes("QM7.$$$", "/nur/eine/Zeile");
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::optional<std::string>("/nur/eine/Zeile"));
    dir.writeBytes("QM7.$$$", "/unix\n/zeilen.dat\n");
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::optional<std::string>("/unix"));
    dir.writeBytes("QM7.$$$", "");
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::optional<std::string>(""));
}

TEST(StateFilesTest, MissingOrUnreadableDataDirectoryFileCountsAsMissing) {
    TempDir dir;
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::nullopt);
    // A directory of that name cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("QM7.$$$"));
    EXPECT_EQ(ReadDataDirectoryFile(dir.path()), std::nullopt);
}

TEST(StateFilesTest, RewritingDataDirectoryFileReplacesItWhole) {
    TempDir dir;
    ASSERT_TRUE(
        WriteDataDirectoryFile(dir.path(), "/ein/sehr/langer/Pfad", "/ein/sehr/langer/Pfad/a.dat"));
    ASSERT_TRUE(WriteDataDirectoryFile(dir.path(), "/kurz", "/kurz/b.dat"));
    EXPECT_EQ(FileBytes(dir.filePath("QM7.$$$")), "/kurz\r\n/kurz/b.dat\r\n");
}

// Made three days old, so that a rewrite shows in its modification time.
QDateTime AgeFile(const QString& path) {
    QFile file(path);
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(old, QFileDevice::FileModificationTime))
        ADD_FAILURE() << "cannot age " << path.toStdString();
    return old;
}

qint64 ModifiedAt(const QString& path) {
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

// Both state files are written at every start and close: a file that holds the same
// bytes already is left untouched; any other content replaces it.
TEST(StateFilesTest, StateFilesAreRewrittenOnlyWhenTheirContentChanges) {
    TempDir dir;
    const QString dataDirectoryFile = dir.filePath("QM7.$$$");
    const QString saveStateFile = dir.filePath("qm7save.txt");
    ASSERT_TRUE(WriteDataDirectoryFile(dir.path(), "/daten", "/daten/a.dat"));
    ASSERT_TRUE(WriteSaveState({1, 1, 3, 3, 7}, dir.path()));
    const qint64 old = AgeFile(dataDirectoryFile).toSecsSinceEpoch();
    AgeFile(saveStateFile);

    ASSERT_TRUE(WriteDataDirectoryFile(dir.path(), "/daten", "/daten/a.dat"));
    ASSERT_TRUE(WriteSaveState({1, 1, 3, 3, 7}, dir.path()));
    EXPECT_EQ(ModifiedAt(dataDirectoryFile), old);
    EXPECT_EQ(ModifiedAt(saveStateFile), old);

    // The same length with other bytes, and another length.
    ASSERT_TRUE(WriteDataDirectoryFile(dir.path(), "/daten", "/daten/b.dat"));
    ASSERT_TRUE(WriteSaveState({1, 1, 3, 3, 12}, dir.path()));
    EXPECT_EQ(FileBytes(dataDirectoryFile), "/daten\r\n/daten/b.dat\r\n");
    EXPECT_EQ(FileBytes(saveStateFile), "   1   1   3   3  12\r\n");
    EXPECT_GT(ModifiedAt(dataDirectoryFile), old);
    EXPECT_GT(ModifiedAt(saveStateFile), old);
}

}  // namespace
}  // namespace qm7
