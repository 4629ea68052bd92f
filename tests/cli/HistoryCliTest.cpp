// qm7-cli history on a copy of the demo contest whose history the test writes itself, with
// fixed version names: the listing and going back to a version and undoing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// The lines of a contest file (CR LF).
Lines FileLines(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinLines(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// All but the trailer line.
Lines Body(const std::string& bytes) {
    Lines lines = FileLines(bytes);
    if (!lines.empty())
        lines.pop_back();
    return lines;
}

// The demo contest in a folder of its own with two versions in its history: one where
// Jürgen Weiß had another club and one other build point, and a later one of the same
// second without the last participant.
class HistoryCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CopyFiles(QStringLiteral(QM7_DEMO_DIR), dir_.path()));
        demo_ = ReadBytes(dir_.filePath("demo.dat"));
        const Lines lines = FileLines(demo_);
        ASSERT_EQ(lines[0], "12");
        ASSERT_EQ(lines[2], "MFC H\xFClben");
        ASSERT_EQ(lines[7], " 1   8.0   8.0   9.0   9.0   8.0");
        const std::size_t block = (lines.size() - 2) / 12;

        Lines first = lines;
        first[2] = "MFC Hemmingen";
        first[7] = " 1   5.0   8.0   9.0   9.0   8.0";
        first_ = JoinLines(first);
        Lines second = lines;
        second[0] = "11";
        second.erase(second.begin() + 1 + 11 * static_cast<std::ptrdiff_t>(block),
                     second.begin() + 1 + 12 * static_cast<std::ptrdiff_t>(block));
        second_ = JoinLines(second);
        ASSERT_TRUE(QDir().mkdir(dir_.filePath("demo.dat.verlauf")));
        dir_.writeBytes("demo.dat.verlauf/2026-06-14_10-30-00.dat", first_);
        dir_.writeBytes("demo.dat.verlauf/2026-06-14_10-30-00_2.dat", second_);
        dir_.writeBytes("demo.dat.verlauf/notiz.txt", "keine Version");
    }
    CliRun Run(const QStringList& args) { return RunCli(dir_.path(), args); }
    QStringList VersionFiles() const {
        return QDir(dir_.filePath("demo.dat.verlauf"))
            .entryList({"*.dat"}, QDir::Files, QDir::Name);
    }

    TempDir dir_;
    std::string demo_, first_, second_;
};

}  // namespace

TEST_F(HistoryCli, ListsTheVersionsNewestFirstWithTheirDifferences) {
    const CliRun run = Run({"history", "demo.dat"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "2026-06-14 10:30:00 (2)  11 Teilnehmer\n"
              "  Uwe Schäfer hinzugekommen\n"
              "2026-06-14 10:30:00  12 Teilnehmer\n"
              "  Jürgen Weiß: Verein geändert; Baubewertung, 1 Punkt geändert\n");
    EXPECT_EQ(ReadBytes(dir_.filePath("demo.dat")), demo_);

    // A version equal to the contest, one that cannot be read, and --dir.
    dir_.writeBytes("demo.dat.verlauf/2026-06-15_08-00-00.dat", demo_);
    dir_.writeBytes("demo.dat.verlauf/2026-06-16_08-00-00.dat", "zwei\r\n");
    QDir().mkdir(dir_.filePath("anderswo"));
    const CliRun more = RunCli(dir_.filePath("anderswo"),
                               {"history", dir_.filePath("demo.dat"), "--dir", dir_.path()});
    EXPECT_EQ(more.exitCode, 0) << more.err;
    const Lines lines = SplitLines(more.out);
    ASSERT_EQ(lines.size(), 7u) << more.out;
    EXPECT_EQ(lines[0], "2026-06-16 08:00:00  nicht lesbar: Ungültige numerische Eingabe");
    EXPECT_EQ(lines[1], "2026-06-15 08:00:00  12 Teilnehmer");
    EXPECT_EQ(lines[2], "  keine Änderungen");

    // A contest without a history.
    QFile::copy(dir_.filePath("demo.dat"), dir_.filePath("neu.dat"));
    const CliRun none = Run({"history", "neu.dat"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "Keine früheren Stände vorhanden.\n");
}

TEST_F(HistoryCli, RestoresAVersionAndTheRestoreCanBeUndone) {
    const CliRun run = Run({"history", "demo.dat", "--restore", "2026-06-14_10-30-00_2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Stand vom 2026-06-14 10:30:00 (2) wiederhergestellt: demo.dat hat wieder 11 "
              "Teilnehmer.\n");
    EXPECT_EQ(Body(ReadBytes(dir_.filePath("demo.dat"))), Body(second_));

    // The contest as it was is the newest version now; restoring it undoes the restore.
    QStringList files = VersionFiles();
    ASSERT_EQ(files.size(), 3);
    const QString newest = files.back();  // named by today, after 2026-06-14
    EXPECT_EQ(ReadBytes(dir_.filePath("demo.dat.verlauf/" + newest)), demo_);
    const CliRun undo = Run({"history", "demo.dat", "--restore", newest.chopped(4)});
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(Body(ReadBytes(dir_.filePath("demo.dat"))), Body(demo_));
    EXPECT_EQ(VersionFiles().size(), 4);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("QM7.bak")));
}

TEST_F(HistoryCli, UnknownVersionsAndWrongCallsChangeNothing) {
    struct Case {
        QStringList args;
        int exitCode;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"history", "demo.dat", "--restore", "2026-06-14_11-00-00"},
         1,
         " Im Verlauf von demo.dat gibt es keinen Stand 2026-06-14_11-00-00; \"qm7-cli history "
         "demo.dat\" listet die Stände.\n"},
        {{"history", "demo.dat", "--restore"}, 2, "qm7-cli: --restore ohne Zeit\n"},
        {{"history"}, 2, "qm7-cli: history braucht WETTBEWERB\n"},
        {{"history", "demo.dat", "x"}, 2, "qm7-cli: zu viele Angaben: x\n"},
        {{"participants", "demo.dat", "--restore", "2026-06-14_10-30-00"},
         2,
         "qm7-cli: --restore gilt nur für history\n"},
        {{"history", "demo.dat", "--rounds", "1", "0"},
         2,
         "qm7-cli: --rounds gilt nicht für history\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadBytes(dir_.filePath("demo.dat")), demo_);
    EXPECT_EQ(VersionFiles().size(), 2);
}

TEST_F(HistoryCli, AContestFileThatCannotBeReadCanBeRestored) {
    dir_.writeBytes("demo.dat", "12\r\nkaputt\r\n");
    const CliRun list = Run({"history", "demo.dat"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.err, "");
    EXPECT_EQ(list.out,
              "2026-06-14 10:30:00 (2)  11 Teilnehmer\n2026-06-14 10:30:00  12 Teilnehmer\n");

    const CliRun run = Run({"history", "demo.dat", "--restore", "2026-06-14 10:30:00"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The version's entries, its sums recomputed as every save does.
    const Lines restored = Body(ReadBytes(dir_.filePath("demo.dat")));
    ASSERT_EQ(restored.size(), Body(first_).size());
    EXPECT_EQ(restored[2], "MFC Hemmingen");
    EXPECT_EQ(restored[7], " 1   5.0   8.0   9.0   9.0   8.0");
    // The broken file is kept too.
    EXPECT_EQ(ReadBytes(dir_.filePath("demo.dat.verlauf/" + VersionFiles().back())),
              "12\r\nkaputt\r\n");
}
