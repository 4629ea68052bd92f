// qm7-cli import and export-participants on a copy of the club contest (Anna Bäcker 3,
// Bernd Müller 7, Carla Schäfer 9, Dieter Groß 12).
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "TempDir.h"

namespace {

using Lines = std::vector<std::string>;

class CliImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CopyFixture("club", dir_.path()));
        contestBytes_ = ReadBytes(dir_.filePath("club.dat"));
    }
    // Runs also after the tests whose import saved, so a save from the command line must not leave
    // a QM7.bak beside the contest.
    void TearDown() override { EXPECT_FALSE(QFileInfo::exists(dir_.filePath("QM7.bak"))); }
    CliRun Run(const QStringList& args) { return RunCli(dir_.path(), args); }
    bool ContestUnchanged() { return ReadBytes(dir_.filePath("club.dat")) == contestBytes_; }
    // Reads the contest back through the tool's own list and cuts the four heading lines, so index
    // 0 is the participant listed first. Output of four lines or fewer comes back whole, so a
    // failed comparison shows what was printed instead.
    Lines Participants() {
        const CliRun run = Run({"participants", "club.dat"});
        const Lines lines = SplitLines(run.out);
        return lines.size() > 4 ? Lines(lines.begin() + 4, lines.end()) : lines;
    }

    TempDir dir_;
    std::string contestBytes_;
};

// A list as a spreadsheet saves it: UTF-8 with byte-order mark, CR LF, a header, a row of
// each kind.
const std::string MixedList =
    "\xEF\xBB\xBFName;Verein;Startnr.;Modell;Kanal;Ger\xC3\xA4usch\r\n"
    "Hans M\xC3\xBCller;MFC Musterstadt;4;Piper;35;80\r\n"
    "Bernd M\xC3\xBCller;LSV M\xC3\xB6we;7;B\xC3\xBC"
    "cker;61;0\r\n"
    "Eva Roth;LSV Nord;4a;;;\r\n"
    "Hans-Joachim M\xC3\xBCller-L\xC3\xBC"
    "denscheid;FG S\xC3\xBC"
    "d;1;Ju 52;;\r\n"
    ";MFC;5\r\n";

const Lines MixedListLines = {
    "übernommen   Zeile 2: Hans Müller, MFC Musterstadt, Startnr. 4",
    "übersprungen Zeile 3: Bernd Müller, LSV Möwe, Startnr. 7 (schon im Wettbewerb (Startnr. 7))",
    "abgewiesen   Zeile 4: Startnr. „4a“ ist keine ganze Zahl",
    "übernommen   Zeile 5: Hans-Joachim Müller-, FG Süd, Startnr. 1",
    "             Hinweis: Name zu lang, gespeichert als „Hans-Joachim Müller-“",
    "abgewiesen   Zeile 6: Name fehlt",
};

}  // namespace

// Every row gets its line; the rows taken are saved once, placed by start number; a refused
// row ends with status 1. A dry run prints the same and leaves the file's bytes.
TEST_F(CliImportTest, ImportPrintsEveryRowAndSavesTheRowsTaken) {
    dir_.writeBytes("liste.csv", MixedList);

    // The dry run comes first, while the contest still lacks the two new rows; after a real import
    // the same list would report them as skipped.
    const CliRun dry = Run({"import", "club.dat", "liste.csv", "--dry-run"});
    Lines expected = MixedListLines;
    expected.push_back(
        "2 übernommen, 1 übersprungen, 2 abgewiesen (Probelauf, nichts gespeichert)");
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_EQ(SplitLines(dry.out), expected);
    EXPECT_EQ(dry.err, "");
    EXPECT_TRUE(ContestUnchanged());

    const CliRun run = Run({"import", "club.dat", "liste.csv"});
    // Only the closing line differs from the dry run, so the row lines are compared with the same
    // expected text.
    expected.back() = "2 übernommen, 1 übersprungen, 2 abgewiesen";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(SplitLines(run.out), expected);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(ContestUnchanged());
    // The skipped row changes nothing: Bernd Müller keeps "Bücker Jungmann", though the list says
    // "Bücker". The empty channel of the first participant is listed as 0.
    EXPECT_EQ(Participants(), (Lines{
                                  "  1   Hans-Joachim Müller- FG Süd          Ju 52             0",
                                  "  3   Anna Bäcker          MFC Adler       Piper J-3 Cub    35",
                                  "  4   Hans Müller          MFC Musterstadt Piper            35",
                                  "  7   Bernd Müller         LSV Möwe        Bücker Jungmann  61",
                                  "  9   Carla Schäfer        MFC Adler       Fieseler Storch  72",
                                  " 12   Dieter Groß          FG Überlingen   Spitfire         40",
                              }));

    // Imported again, everything taken is already there.
    const CliRun again = Run({"import", "club.dat", "liste.csv"});
    EXPECT_EQ(again.exitCode, 1);
    const Lines lines = SplitLines(again.out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0],
              "übersprungen Zeile 2: Hans Müller, MFC Musterstadt, Startnr. 4 (schon im "
              "Wettbewerb (Startnr. 4))");
    EXPECT_EQ(lines.back(), "0 übernommen, 3 übersprungen, 2 abgewiesen");
}

// Without a header the columns follow --columns; in Windows-1252 too. Nothing refused:
// status 0.
TEST_F(CliImportTest, ColumnsGivenOnTheCommandLine) {
    // Tabs separate the fields here, and the "-" in --columns passes over the third one ("egal").
    // The empty second line yields no row but is counted, so Eva is reported as Zeile 3.
    dir_.writeBytes("liste.txt", "5\tJ\xF6rg Kr\xE4mer\tegal\tMFC K\xF6ln\n\n20\tEva\t\t\n");
    const CliRun run = Run({"import", "club.dat", "liste.txt", "--columns", "start,name,-,club"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(SplitLines(run.out), (Lines{
                                       "übernommen   Zeile 1: Jörg Krämer, MFC Köln, Startnr. 5",
                                       "übernommen   Zeile 3: Eva, Startnr. 20",
                                       "2 übernommen, 0 übersprungen, 0 abgewiesen",
                                   }));
    const Lines participants = Participants();
    ASSERT_EQ(participants.size(), 6u);
    // rfind with position 0 tests for a prefix. Start numbers 5 and 20 join 3, 7, 9 and 12, which
    // puts them at index 1 and index 5.
    EXPECT_EQ(participants[1].rfind("  5   Jörg Krämer ", 0), 0u) << participants[1];
    EXPECT_EQ(participants[5].rfind(" 20   Eva ", 0), 0u) << participants[5];
}

// The exported list holds what was imported, and imported into the contest it came from,
// every row is already there.
TEST_F(CliImportTest, ImportThenExportGivesBackTheImportedValues) {
    // Other header words and another separator than in the first list: "Pilot", "Frequenz" and
    // "Lärm" must find their columns, and the quoted fields hold a comma and doubled quotes.
    dir_.writeBytes("liste.csv",
                    "Pilot,Club,Start-Nr,Modell,Frequenz,L\xC3\xA4rm\n"
                    "\"Roth, Eva\",\"LSV \"\"Nord\"\"\",14,=Cub,40,82\n");
    ASSERT_EQ(Run({"import", "club.dat", "liste.csv"}).exitCode, 0);

    const CliRun exported = Run({"export-participants", "club.dat", "teilnehmer.csv"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "teilnehmer.csv\n");
    const std::string csv = ReadBytes(dir_.filePath("teilnehmer.csv"));
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBFName;Verein;Startnr.;Modell;Kanal;Ger\xC3\xA4usch\r\n", 0),
              0u);
    // The leading line break makes the match start at a row's beginning. With semicolons as
    // separator the comma in the name needs no quotes, while "=Cub" gets an apostrophe in front.
    const std::string last = "\r\nRoth, Eva;\"LSV \"\"Nord\"\"\";14;\"'=Cub\";40;82\r\n";
    ASSERT_GT(csv.size(), last.size());
    EXPECT_EQ(csv.substr(csv.size() - last.size()), last);

    // Skipped rows alone leave the status at 0; only refused rows raise it. Five participants and
    // the summary give six lines, and the apostrophe and quotes added by the export must not make
    // a row look new.
    const CliRun again = Run({"import", "club.dat", "teilnehmer.csv", "--dry-run"});
    EXPECT_EQ(again.exitCode, 0);
    const Lines lines = SplitLines(again.out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4],
              "übersprungen Zeile 6: Roth, Eva, LSV \"Nord\", Startnr. 14 (schon im "
              "Wettbewerb (Startnr. 14))");
    EXPECT_EQ(lines[5],
              "0 übernommen, 5 übersprungen, 0 abgewiesen (Probelauf, nichts gespeichert)");
}

// A list that cannot be read, a contest that cannot be saved: status 1 and the message; a
// wrong command line: status 2 and the usage.
TEST_F(CliImportTest, FileAndUsageErrors) {
    const CliRun missing = Run({"import", "club.dat", "fehlt.csv"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, " Datei fehlt.csv nicht gefunden!\n");
    EXPECT_EQ(missing.out, "");

    dir_.writeBytes("liste.csv", "Neu;Verein;30\n");
    // Write permission is taken from the copy only, after the list is in place, so the refusal
    // concerns saving the contest and not reading the list.
    ASSERT_TRUE(QFile::setPermissions(dir_.filePath("club.dat"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const CliRun readOnly = Run({"import", "club.dat", "liste.csv"});
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_NE(readOnly.err.find("club.dat ist schreibgeschützt"), std::string::npos)
        << readOnly.err;
    EXPECT_TRUE(ContestUnchanged());

    // Missing and surplus names, an option without its value, an unknown and a repeated column,
    // options of other commands, and the contest as its own export target. Status 2 for a.csv and
    // b.csv, which do not exist, shows that the command line is judged before such files are
    // looked for.
    const QStringList usage[] = {
        {"import", "club.dat"},
        {"import", "club.dat", "a.csv", "b.csv"},
        {"import", "club.dat", "liste.csv", "--columns"},
        {"import", "club.dat", "liste.csv", "--columns", "name,verein"},
        {"import", "club.dat", "liste.csv", "--columns", "name,name"},
        {"ranking", "gesamt", "club.dat", "--dry-run"},
        {"participants", "club.dat", "--columns", "name"},
        {"export-participants", "club.dat"},
        {"export-participants", "club.dat", "club.dat"},
    };
    for (const QStringList& args : usage) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.out, "") << args.join(' ').toStdString();
    }
    EXPECT_TRUE(ContestUnchanged());
}
