/*
 * Starts the built command-line tool as a separate process in temporary folders and compares its
 * exit status, both output streams and the files it leaves with expected text. Most tests first
 * call Use, which copies a fixture folder and remembers the contest's bytes; TearDown then checks
 * that the contest was left alone. Altered inputs are therefore written under other names, usually
 * by replacing a few bytes of the remembered contest. Some tests link the program's own reading
 * and saving code to prepare a contest or a check file before the tool runs. The last groups
 * compare the manual page with the tool's help and cover the commands for checking settings and
 * check state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CheckState.h"
#include "CheckStateFile.h"
#include "CliRunner.h"
#include "ContestConfigReader.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "FullSizeContest.h"
#include "KFactorCatalogueReader.h"
#include "ProgramVersion.h"
#include "TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// A temporary folder holding a copy of one fixture folder. Every test checks at the end
// that the contest file is unchanged and that no backup was made.
class CliTest : public ::testing::Test {
protected:
    // Has to come first in a test, since Run and the later byte replacements work on what it sets
    // up. An ASSERT that fails in here leaves Use but not the test that called it. ReadBytes
    // answers "<missing>" for a file it cannot open, hence the last check.
    void Use(const QString& fixture, const QString& contest) {
        ASSERT_TRUE(CopyFixture(fixture, dir_.path()));
        contest_ = contest;
        contestBytes_ = ReadBytes(dir_.filePath(contest));
        ASSERT_NE(contestBytes_, "<missing>");
    }
    void TearDown() override {
        // contest_ is still empty when a test never called Use or the fixture could not be copied;
        // then there are no bytes to compare with.
        if (contest_.isEmpty())
            return;
        EXPECT_EQ(ReadBytes(dir_.filePath(contest_)), contestBytes_) << "contest file changed";
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath("QM7.bak")));
    }
    // The temporary folder is the working directory, so plain names such as "club.dat" or "web" in
    // the arguments, and in the paths printed, are relative to it.
    CliRun Run(const QStringList& args) { return RunCli(dir_.path(), args); }

    TempDir dir_;
    QString contest_;
    std::string contestBytes_;
};

// The overall list with 2 compulsory and 1 free round, shared by several tests. Gesamt is Bau plus
// Flug, for example 22.5 + 247.5 = 270.0. Two equal totals of 225.0 share place 2 and the next
// place is 4; models are cut at 12 characters.
const Lines ClubOverall = {
    "Gesamtergebnis ( Bau, Pflicht, Kür )",
    "Platz Name             Modell         Gesamt     Bau     Flug",
    "  1. Dieter Groß      Spitfire          270.0     22.5    247.5",
    "  2. Anna Bäcker      Piper J-3 Cu      225.0     90.0    135.0",
    "  2. Bernd Müller     Bücker Jungm      225.0     45.0    180.0",
    "  4. Carla Schäfer    Fieseler Sto      204.0    136.5     67.5",
};

}  // namespace

// The club contest holds points only (its stored totals are stale zeros), so every total
// shown comes from the recomputation; qm7save.txt counts 2 compulsory and 1 free round.
TEST_F(CliTest, RankingListsEveryKindInPlacingOrder) {
    Use("club", "club.dat");
    struct Case {
        const char* kind;
        Lines lines;
    };
    // The expected lists fit together: Dieter Groß has 135.0 in the compulsory and 112.5 in the
    // free rounds, which gives 247.5 under "flug". The build list has one more space after the
    // place than the others, and equal totals share a place here too.
    const Case cases[] = {
        {"gesamt", ClubOverall},
        {"bau",
         {" Ergebnis Bau", "Platz Name             Modell         Bau",
          "  1.  Carla Schäfer    Fieseler Sto   136.5",
          "  2.  Anna Bäcker      Piper J-3 Cu    90.0",
          "  3.  Bernd Müller     Bücker Jungm    45.0",
          "  4.  Dieter Groß      Spitfire        22.5"}},
        {"pflicht",
         {" Ergebnis Pflicht", "Platz Name             Modell         Pflicht",
          "  1. Dieter Groß      Spitfire       135.0",
          "  2. Anna Bäcker      Piper J-3 Cu    90.0",
          "  2. Bernd Müller     Bücker Jungm    90.0",
          "  4. Carla Schäfer    Fieseler Sto    22.5"}},
        {"kuer",
         {" Ergebnis Kür", "Platz Name             Modell         Kür",
          "  1. Dieter Groß      Spitfire       112.5",
          "  2. Bernd Müller     Bücker Jungm    90.0",
          "  3. Anna Bäcker      Piper J-3 Cu    45.0",
          "  3. Carla Schäfer    Fieseler Sto    45.0"}},
        {"flug",
         {" Ergebnis Pflicht und Kür", "Platz Name             Modell         Pflicht, Kür",
          "  1. Dieter Groß      Spitfire       247.5",
          "  2. Bernd Müller     Bücker Jungm   180.0",
          "  3. Anna Bäcker      Piper J-3 Cu   135.0",
          "  4. Carla Schäfer    Fieseler Sto    67.5"}},
    };
    for (const Case& c : cases) {
        const CliRun run = Run({"ranking", c.kind, "club.dat"});
        EXPECT_EQ(run.exitCode, 0) << c.kind << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.kind;
        EXPECT_EQ(SplitLines(run.out), c.lines) << c.kind;
    }
}

// The overall ranking has a side effect that the four others lack: it leaves gesamt.txt in the
// folder. The others run first, so the file's absence can be checked before the overall ranking
// creates it.
TEST_F(CliTest, OnlyTheOverallRankingWritesGesamtTxtAsHeld) {
    Use("club", "club.dat");
    for (const char* kind : {"bau", "pflicht", "kuer", "flug"}) {
        ASSERT_EQ(Run({"ranking", kind, "club.dat"}).exitCode, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("gesamt.txt")));

    // An old file is overwritten; the texts keep their Windows-1252 bytes, lines end in CR LF.
    dir_.writeBytes("gesamt.txt", std::string(500, 'x'));
    // The 500 bytes put there are more than the new text needs, so a write that did not shorten
    // the old file would leave some of them at the end and fail the comparison.
    ASSERT_EQ(Run({"ranking", "gesamt", "club.dat"}).exitCode, 0);
    // The file is not a plain copy of the printed list: its total column stands three characters
    // further left, and it is Windows-1252 with CR LF where the output is UTF-8 with plain line
    // feeds. A change to one layout must not be carried over to the other unthinkingly.
    EXPECT_EQ(ReadBytes(dir_.filePath("gesamt.txt")),
              "Gesamtergebnis ( Bau, Pflicht, K\xFCr )\r\n"
              "Platz Name             Modell         Gesamt     Bau     Flug\r\n"
              "  1. Dieter Gro\xDF      Spitfire       270.0     22.5    247.5\r\n"
              "  2. Anna B\xE4"
              "cker      Piper J-3 Cu   225.0     90.0    135.0\r\n"
              "  2. Bernd M\xFCller     B\xFC"
              "cker Jungm   225.0     45.0    180.0\r\n"
              "  4. Carla Sch\xE4"
              "fer    Fieseler Sto   204.0    136.5     67.5\r\n");
}

TEST_F(CliTest, CountedRoundsComeFromTheOptionOrTheSaveFile) {
    Use("club", "club.dat");
    // One compulsory round and no free round counted.
    const Lines oneAndNone = {
        "  1. Carla Schäfer    Fieseler Sto      159.0    136.5     22.5",
        "  2. Dieter Groß      Spitfire          157.5     22.5    135.0",
        "  3. Anna Bäcker      Piper J-3 Cu      135.0     90.0     45.0",
        "  3. Bernd Müller     Bücker Jungm      135.0     45.0     90.0",
    };
    // Cuts the title and the column heading, so only the placings are compared. Shorter output is
    // kept whole to show up in a failure message.
    const auto participants = [](const CliRun& run) {
        Lines lines = SplitLines(run.out);
        return lines.size() > 2 ? Lines(lines.begin() + 2, lines.end()) : lines;
    };
    // The option wins over qm7save.txt.
    EXPECT_EQ(participants(Run({"ranking", "gesamt", "club.dat", "--rounds", "1", "0"})),
              oneAndNone);
    // Options may stand before the contest's name. 2 and 1 are also the counts in qm7save.txt, so
    // the result is the same list as without the option.
    EXPECT_EQ(participants(Run({"ranking", "gesamt", "--rounds", "2", "1", "club.dat"})),
              Lines(ClubOverall.begin() + 2, ClubOverall.end()));

    // Without qm7save.txt: one compulsory round, no free round.
    ASSERT_TRUE(QFile::remove(dir_.filePath("qm7save.txt")));
    // With the file gone the fallback gives the same list as "--rounds 1 0" did above.
    EXPECT_EQ(participants(Run({"ranking", "gesamt", "club.dat"})), oneAndNone);

    // A short qm7save.txt: values 3 and 4 are 2 and (missing at the end) 0.
    dir_.writeLines("qm7save.txt", "   3   1   2\n");
    // Two compulsory rounds do not add up: Anna Bäcker's rounds of 45.0 and 90.0 count as 90.0,
    // the better one. With 90.0 from the build judging and no free round she reaches 180.0 and
    // takes the first place.
    EXPECT_EQ(participants(Run({"ranking", "gesamt", "club.dat"})),
              (Lines{"  1. Anna Bäcker      Piper J-3 Cu      180.0     90.0     90.0",
                     "  2. Carla Schäfer    Fieseler Sto      159.0    136.5     22.5",
                     "  3. Dieter Groß      Spitfire          157.5     22.5    135.0",
                     "  4. Bernd Müller     Bücker Jungm      135.0     45.0     90.0"}));
}

TEST_F(CliTest, DirOptionNamesWhereSettingsAndGesamtTxtLive) {
    Use("club", "club.dat");
    // The tool is started in this empty folder and told by --dir where the settings are. Finding
    // the right counts proves that qm7save.txt was read from there and not from the working
    // directory.
    TempDir elsewhere;
    const CliRun run = RunCli(
        elsewhere.path(), {"ranking", "gesamt", dir_.filePath("club.dat"), "--dir", dir_.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(SplitLines(run.out), ClubOverall);
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("gesamt.txt")));
    // Nothing may be left in the working directory, neither gesamt.txt nor a temporary file; the
    // earlier check finds the result in the folder given by --dir.
    EXPECT_TRUE(
        QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Four lines, the second holding a single space and not empty. Code that cuts the heading off
// relies on this count of four.
const Lines ParticipantHeading = {
    " Teilnehmerliste",
    " ",
    " St.Nr.     Name            Verein          Modell           Kanal",
    "------------------------------------------------------------------",
};

// The participant list by start number: 3 is within the count of four, 7, 9 and 12 are
// above it and keep their table order; a participant whose start number was made -1
// comes first instead of vanishing.
TEST_F(CliTest, ParticipantsListsTheTableByStartNumber) {
    Use("club", "club.dat");
    Lines expected = ParticipantHeading;
    const Lines participants = {
        "  3   Anna Bäcker          MFC Adler       Piper J-3 Cub    35",
        "  7   Bernd Müller         LSV Möwe        Bücker Jungmann  61",
        "  9   Carla Schäfer        MFC Adler       Fieseler Storch  72",
        " 12   Dieter Groß          FG Überlingen   Spitfire         40",
    };
    // Expected output is the heading followed by the participants; the list without the heading is
    // needed again below for the changed contest.
    expected.insert(expected.end(), participants.begin(), participants.end());
    const CliRun run = Run({"participants", "club.dat"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SplitLines(run.out), expected);

    std::string bytes = contestBytes_;
    // The search includes the model on the next line, so it meets Dieter Groß's start number and
    // no other 12. Old and new text are both 14 bytes long (2 + 2 + 2 + 8), so the rest of the
    // file keeps its position.
    bytes.replace(bytes.find("\r\n12\r\nSpitfire"), 14, "\r\n-1\r\nSpitfire");
    dir_.writeBytes("negativ.dat", bytes);
    TempDir elsewhere;
    const CliRun negative = RunCli(
        elsewhere.path(), {"participants", dir_.filePath("negativ.dat"), "--dir", dir_.path()});
    EXPECT_EQ(negative.exitCode, 0) << negative.err;
    const Lines lines = SplitLines(negative.out);
    // Four heading lines and four participants. The count is asserted before indexing, since
    // lines[4] would otherwise be read beyond the end after a failed run.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], " -1   Dieter Groß          FG Überlingen   Spitfire         40");
    // The other three keep their order behind the participant with -1.
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()),
              Lines(participants.begin(), participants.begin() + 3));

    // A missing contest is named as it was typed, with status 1 and nothing on standard output.
    const CliRun missing = Run({"participants", "fehlt.dat"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, " Datei fehlt.dat nicht gefunden!\n");
    EXPECT_EQ(missing.out, "");
}

TEST_F(CliTest, RewriteReproducesTheWorkedExampleApartFromTheTrailer) {
    Use("example", "example.dat");
    const CliRun run = Run({"rewrite", "example.dat", "neu.dat"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string written = ReadBytes(dir_.filePath("neu.dat"));
    // The last line of a contest file starts with this text and is left out of the comparison.
    // Searching from the end finds that line even if the same text stood earlier in the file.
    const std::string trailer = "\r\n QM7 - ";
    const std::size_t own = contestBytes_.rfind(trailer);
    const std::size_t rewritten = written.rfind(trailer);
    ASSERT_NE(own, std::string::npos);
    ASSERT_NE(rewritten, std::string::npos);
    // Everything before the trailer must agree byte for byte, including number widths and line
    // ends.
    EXPECT_EQ(written.substr(0, rewritten), contestBytes_.substr(0, own));
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
    // rewritten points at the CR before the trailer, so + 2 steps over that line break. The next
    // line feed found must be the file's very last byte, otherwise more text follows the trailer.
    EXPECT_EQ(written.find('\n', rewritten + 2), written.size() - 1) << "one trailer line";
}

TEST_F(CliTest, RewriteStoresTheRecomputedValues) {
    Use("club", "club.dat");
    ASSERT_EQ(Run({"rewrite", "club.dat", "neu.dat"}).exitCode, 0);
    // The expected text below runs on into the trailer, which ties it to the last participant's
    // block; the same numbers elsewhere in the file would not match.
    const std::string written = ReadBytes(dir_.filePath("neu.dat"));
    // Dieter Groß, the last block: the judge sums of his first free round (2.5 x 15 each)
    // and his totals.
    EXPECT_NE(written.find("    37.5    37.5    37.5   112.5\r\n"
                           "F    0.0   0.0   0.0   0.0     0.0   112.5\r\n"
                           "     22.50    135.00    112.50    247.50    270.00\r\n QM7 - "),
              std::string::npos);
    // The rewritten file lists as the original does.
    EXPECT_EQ(SplitLines(Run({"ranking", "gesamt", "neu.dat"}).out), ClubOverall);
}

// The demo contest was computed with all rounds counted; rewritten under the demo's
// configuration it must come out unchanged, so its stored values agree with its settings.
TEST(CliDemo, DemoContestIsConsistentWithTheDemoSettings) {
    TempDir dir;
    ASSERT_TRUE(CopyFiles(QStringLiteral(QM7_DEMO_DIR), dir.path(),
                          {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini", "demo.dat"}));
    // The rounds are given on the command line because the folder receives only the four files
    // copied above and no qm7save.txt; the fallback of one compulsory round would yield other
    // totals.
    const CliRun rewrite =
        RunCli(dir.path(), {"rewrite", "demo.dat", "neu.dat", "--rounds", "3", "2"});
    ASSERT_EQ(rewrite.exitCode, 0) << rewrite.err;
    EXPECT_EQ(rewrite.err, "");
    const std::string demo = ReadBytes(dir.filePath("demo.dat"));
    const std::string written = ReadBytes(dir.filePath("neu.dat"));
    const std::size_t trailer = demo.rfind("\r\n QM7 - ");
    ASSERT_NE(trailer, std::string::npos);
    EXPECT_EQ(written.substr(0, trailer), demo.substr(0, trailer));
    // A contest file begins with its number of participants, here 12.
    EXPECT_EQ(demo.substr(0, 4), "12\r\n");

    const CliRun ranking =
        RunCli(dir.path(), {"ranking", "gesamt", "demo.dat", "--rounds", "3", "2"});
    EXPECT_EQ(ranking.exitCode, 0) << ranking.err;
    // Two heading lines and one line for each of the 12 participants.
    EXPECT_EQ(SplitLines(ranking.out).size(), 14u);
}

// The benchmark's full-size contest, once saved by the program under its settings and
// rewritten by the tool with the same rounds counted, comes out unchanged.
TEST(CliFullSize, RewriteReproducesTheFullSizeContest) {
    TempDir dir;
    // The settings and both catalogues are written first, since the program code below and the
    // tool later read the same files from this folder. Different settings on the two sides would
    // give different sums.
    dir.writeLines("qm7.ini", qm7::fullsize::ConfigText().c_str());
    dir.writeLines("bau_koeff.ini", qm7::fullsize::CatalogueText(true).c_str());
    dir.writeLines("flug_koeff.ini", qm7::fullsize::CatalogueText(false).c_str());
    auto state = std::make_unique<qm7::ContestState>();
    qm7::AllocateParticipants(*state);
    state->Config = qm7::ReadContestConfig(dir.path());
    qm7::ReadKFactorCatalogues(*state, dir.path());
    // Without catalogues stored values are not recomputed, and the comparison at the end would
    // prove little, so the test stops here if they did not load.
    ASSERT_TRUE(state->CataloguesLoaded);
    // Must agree with "--rounds 3 3" given to the tool below, because the totals stored in the
    // file depend on how many rounds are counted.
    state->SheetInput.CompulsoryRoundsFlown = 3;
    state->SheetInput.FreeRoundsFlown = 3;
    qm7::fullsize::FillParticipants(*state);
    // The path is turned into the file system's encoding, as the state holds the name as bytes.
    // Name and open flag are set by hand because this contest was filled in memory and not loaded
    // from a file.
    state->ContestFileName = QFile::encodeName(dir.filePath("voll.dat")).toStdString();
    state->ContestFileOpen = true;
    ASSERT_TRUE(qm7::SaveContestFile(*state));

    const CliRun run = RunCli(dir.path(), {"rewrite", "voll.dat", "neu.dat", "--rounds", "3", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string saved = ReadBytes(dir.filePath("voll.dat"));
    const std::string written = ReadBytes(dir.filePath("neu.dat"));
    const std::size_t trailer = saved.rfind("\r\n QM7 - ");
    ASSERT_NE(trailer, std::string::npos);
    // A file cut short or with few participants would still compare equal with its own rewrite;
    // the minimum length rules that out.
    EXPECT_GT(trailer, 200000u);  // all 50 blocks
    EXPECT_EQ(written.substr(0, trailer), saved.substr(0, trailer));
    EXPECT_EQ(saved.substr(0, 4), "50\r\n");
}

TEST_F(CliTest, WithoutCataloguesStoredValuesStayAndAHintIsGiven) {
    Use("example", "example.dat");
    ASSERT_TRUE(QFile::remove(dir_.filePath("flug_koeff.ini")));
    // Only the flight catalogue was removed; the build catalogue is still there, yet the hint
    // appears and the list is printed all the same.
    const CliRun run = Run({"ranking", "flug", "example.dat"});
    EXPECT_EQ(run.exitCode, 0);
    // The hint goes to the error output and the status stays 0, so scripts that read the list are
    // not disturbed.
    EXPECT_EQ(run.err, " keine Koeffizientendatei vorhanden!\n");
    // 295.2 is the value stored in the contest file. The example has a single participant, so the
    // last line is the only placing.
    EXPECT_EQ(SplitLines(run.out).back(), "  1. Muster           Modell A       295.2");
}

// A configuration or catalogue that exists but could not be read whole is named on
// stderr, with the line from which it was not read; the output is today's fallback.
TEST_F(CliTest, IncompleteSettingsFilesAreNamedWithTheirLine) {
    Use("example", "example.dat");
    const std::string catalogue = ReadBytes(dir_.filePath("bau_koeff.ini"));
    // Run once with the complete files, so that the messages below can come only from the changes
    // made to the copies.
    const CliRun whole = Run({"ranking", "bau", "example.dat"});
    ASSERT_EQ(whole.err, "");

    // Cut half-way, within entry 3 ("3 5 Dr"), on line 5.
    TempDir cut;
    ASSERT_TRUE(CopyFiles(dir_.path(), cut.path()));
    // find gives the start of entry 3 and + 6 keeps "3 5 Dr" of "3 5 Drei", so the file ends
    // inside a line. The cut is made in a copied folder; the fixture's folder stays complete for
    // the second copy.
    cut.writeBytes("bau_koeff.ini", catalogue.substr(0, catalogue.find("3 5 Drei") + 6));
    const CliRun run = RunCli(cut.path(), {"ranking", "bau", "example.dat"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              " Die Datei bau_koeff.ini konnte nicht vollständig gelesen werden (ab Zeile 5: Datei "
              "endet mitten in der Zeile).\nWas ab dieser Zeile steht, fehlt in der Wertung.\n");

    // An empty qm7.ini: the defaults apply, the contest no longer fits them.
    TempDir empty;
    ASSERT_TRUE(CopyFiles(dir_.path(), empty.path()));
    empty.writeBytes("qm7.ini", "");
    const CliRun defaults = RunCli(empty.path(), {"ranking", "bau", "example.dat"});
    // Only the beginning is compared, because a further message follows: with the default settings
    // the contest does not fit. The status is not checked here for that reason.
    EXPECT_EQ(defaults.err.rfind(" Die Datei qm7.ini konnte nicht vollständig gelesen werden (ab "
                                 "Zeile 1: Datei ist leer).\nAb dieser Zeile gelten die "
                                 "Standardwerte.\n",
                                 0),
              0u)
        << defaults.err;
}

TEST_F(CliTest, TextsHeldInWindows1252AreShownInUtf8) {
    Use("example", "example.dat");
    std::string bytes = contestBytes_;
    // "René „Ace“" and "Bücker €": Latin-1 letters and characters of 0x80..0x9F.
    bytes.replace(bytes.find("Muster"), 6,
                  "Ren\xE9 \x84"
                  "Ace\x93");
    // The literals are split because a hex escape takes in every hex digit that follows:
    // "\xFCcker" would swallow the c. The same holds for "\x84" before "Ace".
    bytes.replace(bytes.find("Modell A"), 8,
                  "B\xFC"
                  "cker \x80");
    dir_.writeBytes("zeichen.dat", bytes);
    const CliRun run = Run({"ranking", "pflicht", "zeichen.dat"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Column widths count characters and not bytes: the name has 10 characters and is followed by
    // 7 spaces, as an 11-character name is by 6, although its UTF-8 form is longer.
    EXPECT_EQ(SplitLines(run.out).back(), "  1. René „Ace“       Bücker €       295.2");
}

// export writes the page and one CSV file per list into the folder named (made when it
// does not exist yet), from the recomputed totals (the same as the ranking command
// lists), and prints their paths.
TEST_F(CliTest, ExportWritesThePageAndTheListsIntoTheFolder) {
    Use("club", "club.dat");
    const CliRun run = Run({"export", "club.dat", "--out", "web"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The order is part of what is checked: the page first, then the five lists. The paths are
    // printed relative, as --out was given, and the ü in the fourth list's name comes out as
    // UTF-8.
    const Lines written = {"web/club - Ergebnisse.html",  "web/club - Gesamtergebnis.csv",
                           "web/club - Baubewertung.csv", "web/club - Pflichtwertung.csv",
                           "web/club - Kürwertung.csv",   "web/club - Gesamtflugwertung.csv"};
    EXPECT_EQ(SplitLines(run.out), written);
    // Unlike the printed ranking, the CSV holds models and clubs uncut, uses a decimal comma and
    // starts with a byte-order mark. Equal totals still share place 2.
    EXPECT_EQ(ReadBytes(dir_.filePath("web/club - Gesamtergebnis.csv")),
              "\xEF\xBB\xBFPlatz;Name;Verein;Modell;Gesamt;Bau;Flug\r\n"
              "1;Dieter Groß;FG Überlingen;Spitfire;270,0;22,5;247,5\r\n"
              "2;Anna Bäcker;MFC Adler;Piper J-3 Cub;225,0;90,0;135,0\r\n"
              "2;Bernd Müller;LSV Möwe;Bücker Jungmann;225,0;45,0;180,0\r\n"
              "4;Carla Schäfer;MFC Adler;Fieseler Storch;204,0;136,5;67,5\r\n");
    const std::string page = ReadBytes(dir_.filePath("web/club - Ergebnisse.html"));
    EXPECT_NE(page.find("<td>Bernd Müller</td><td>LSV Möwe</td><td>Bücker Jungmann</td>"
                        "<td class=\"zahl\">225,0</td>"),
              std::string::npos);
    // Export recomputes the same totals as the overall ranking but must not write that command's
    // file.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("gesamt.txt")));

    // One format alone; the counted rounds as for the ranking lists.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("nur"));
    // The folder exists already this time, which must be accepted just as a new one is.
    const CliRun csv =
        Run({"export", "club.dat", "--out", "nur", "--format", "csv", "--rounds", "1", "0"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // The five lists and no page, since only csv was asked for.
    EXPECT_EQ(QDir(dir_.filePath("nur")).entryList(QDir::Files).size(), 5);
    // With one compulsory round and no free round Carla Schäfer leads: 136.5 + 22.5 = 159.0. This
    // agrees with the ranking under the same counts.
    EXPECT_NE(ReadBytes(dir_.filePath("nur/club - Gesamtergebnis.csv"))
                  .find("1;Carla Schäfer;MFC Adler;Fieseler Storch;159,0;136,5;22,5\r\n"),
              std::string::npos);
    // The folder now holds the CSV files from the run before; the output still names just the page
    // written by this run.
    const CliRun html = Run({"export", "club.dat", "--format", "html", "--out", "nur"});
    EXPECT_EQ(SplitLines(html.out), Lines{"nur/club - Ergebnisse.html"});
}

// A name or club that a spreadsheet would run as a formula is written to show as typed.
TEST_F(CliTest, ExportWritesFormulaLikeNamesAsText) {
    Use("club", "club.dat");
    std::string bytes = contestBytes_;
    // In Windows-1252 the name is 11 bytes, the same as its replacement. Counted in UTF-8 it would
    // be 12, so the length must be taken from the bytes in the file.
    bytes.replace(bytes.find("Anna B\xE4"
                             "cker"),
                  11, "@SUM(A1:A9)");
    // find meets the first "MFC Adler", which is Anna Bäcker's club; Carla Schäfer's entry keeps
    // the same club name. The semicolon in the new text is also the CSV separator.
    bytes.replace(bytes.find("MFC Adler"), 9, "=1+2;HYP");
    dir_.writeBytes("formel.dat", bytes);
    const CliRun run = Run({"export", "formel.dat", "--out", "web", "--format", "csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An apostrophe before "@" and "=" makes a spreadsheet show the text instead of calculating
    // it. The quotes keep the semicolon within its field, so the row still has seven fields.
    EXPECT_NE(ReadBytes(dir_.filePath("web/formel - Gesamtergebnis.csv"))
                  .find("\r\n2;\"'@SUM(A1:A9)\";\"'=1+2;HYP\";Piper J-3 Cub;225,0;90,0;135,0\r\n"),
              std::string::npos)
        << ReadBytes(dir_.filePath("web/formel - Gesamtergebnis.csv"));
}

TEST_F(CliTest, FileErrorsEndWithStatusOneAndTheMessage) {
    Use("example", "example.dat");
    struct Case {
        QStringList args;
        std::string message;
    };
    const QString missingDir = dir_.filePath("fehlt");
    // export makes the last folder of the path but not its parents, so "fehlt/web" is refused
    // while "fehlt" does not exist, and the message names the whole path.
    const QString missingParent = dir_.filePath("fehlt/web");
    const Case cases[] = {
        {{"ranking", "gesamt", "fehlt.dat"}, " Datei fehlt.dat nicht gefunden!\n"},
        {{"rewrite", "fehlt.dat", "neu.dat"}, " Datei fehlt.dat nicht gefunden!\n"},
        {{"ranking", "bau", "example.dat", "--dir", missingDir},
         " Verzeichnis " + missingDir.toStdString() + " nicht gefunden!\n"},
        {{"export", "example.dat", "--out", missingParent},
         " Verzeichnis " + missingParent.toStdString() + " nicht gefunden!\n"},
        {{"export", "fehlt.dat", "--out", "."}, " Datei fehlt.dat nicht gefunden!\n"},
        {{"judges", "fehlt.dat"}, " Datei fehlt.dat nicht gefunden!\n"},
        {{"firmness", "example.dat", "--dir", missingDir},
         " Verzeichnis " + missingDir.toStdString() + " nicht gefunden!\n"},
    };
    // Each case must end with the exact message and an empty standard output, so a caller never
    // takes a partial list for a result.
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
    // Checked after the loop, because the failed rewrite in it must not have created its target.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("neu.dat")));

    // Output that cannot be written.
    const CliRun intoMissingFolder = Run({"rewrite", "example.dat", "fehlt/neu.dat"});
    EXPECT_EQ(intoMissingFolder.exitCode, 1);
    // Only the file name is looked for; the rest of the message is left open.
    EXPECT_NE(intoMissingFolder.err.find("neu.dat"), std::string::npos) << intoMissingFolder.err;

    // A folder named gesamt.txt cannot be opened for writing as a file, whatever rights the user
    // has. Taking away write permission would not stop root.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("gesamt.txt"));
    const CliRun blocked = Run({"ranking", "gesamt", "example.dat"});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("gesamt.txt"), std::string::npos) << blocked.err;
    // So the file is written before anything is printed; printing first would leave a list on the
    // output of a run that failed.
    EXPECT_EQ(blocked.out, "") << "no list after a failed write";

    // The same trick for the page of an export. Nothing may be printed either, because the paths
    // announce files that were written.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("example - Ergebnisse.html"));
    const CliRun notExported = Run({"export", "example.dat", "--out", "."});
    EXPECT_EQ(notExported.exitCode, 1);
    EXPECT_EQ(notExported.err,
              "Fehler beim Schreiben der Datei example - Ergebnisse.html (Ein-/Ausgabefehler)\n");
    EXPECT_EQ(notExported.out, "");
}

TEST_F(CliTest, MalformedContestIsReportedAndNothingIsWritten) {
    Use("example", "example.dat");
    std::string bytes = contestBytes_;
    // A decimal comma in place of the point, with the same length of 6, so the line layout is
    // intact and the number itself is the only thing wrong.
    bytes.replace(bytes.find("   7.5"), 6, "   7,5");
    dir_.writeBytes("kaputt.dat", bytes);
    const CliRun run = Run({"rewrite", "kaputt.dat", "neu.dat"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Ungültige numerische Eingabe\n");
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("neu.dat")));
    // The file that could not be read is left exactly as it was, in addition to TearDown's check
    // of example.dat.
    EXPECT_EQ(ReadBytes(dir_.filePath("kaputt.dat")), bytes);
}

// A point and an extra point written by hand with two decimals: the rewrite stores them
// as the file keeps them (7.3, 2.3) with every sum and total computed from those, and a
// rewrite of that file writes the same bytes again.
TEST_F(CliTest, RewriteStoresValuesRoundedAsTheFileKeepsThemAndSettles) {
    Use("example", "example.dat");
    std::string bytes = contestBytes_;
    // Both replacements keep the length, 8 and 14 bytes. 7.25 and 2.25 lie exactly halfway and are
    // exact in binary, so the expected 7.3 and 2.3 fix rounding away from zero; rounding halves to
    // even would give 7.2 and 2.2.
    bytes.replace(bytes.find(" 1   7.5"), 8, " 1  7.25");
    bytes.replace(bytes.find("F    0.0   2.0"), 14, "F    0.0  2.25");
    dir_.writeBytes("hand.dat", bytes);
    const CliRun first = Run({"rewrite", "hand.dat", "neu.dat"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string written = ReadBytes(dir_.filePath("neu.dat"));
    // Judge 1: 7.3 x 10 + 6.5 x 5; the build result 320.5 + 2.3; the overall total
    // 322.8 + 295.2.
    EXPECT_NE(written.find(" 1   7.3   8.0   7.0\r\n"
                           " 3   6.5   7.0   6.0\r\n"
                           "   105.5   115.0   100.0   320.5\r\n"
                           "F    0.0   2.3   0.0   0.0     2.3   322.8\r\n"),
              std::string::npos)
        << written;
    // The overall total comes from the rounded values: 322.80 + 295.20 = 618.00. Had the sums used
    // 7.25 and 2.25, the stored points and totals would not agree when recalculated from the file.
    EXPECT_NE(written.find("    322.80    295.20    618.00\r\n QM7 - "), std::string::npos)
        << written;

    // The first output is now the input. Its values already have one decimal, so nothing is left
    // to round and the result must settle after one pass.
    const CliRun second = Run({"rewrite", "neu.dat", "neu2.dat"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string again = ReadBytes(dir_.filePath("neu2.dat"));
    const std::size_t trailer = written.rfind("\r\n QM7 - ");
    ASSERT_NE(trailer, std::string::npos);
    EXPECT_EQ(again.substr(0, trailer), written.substr(0, trailer));
    // The trailers are not compared, but the equal size shows that nothing was added or lost
    // there.
    EXPECT_EQ(again.size(), written.size());
}

// A contest file written in UTF-8 is read as such; the notice goes to the error output
// and the rewrite writes Windows-1252.
TEST_F(CliTest, Utf8ContestIsReadAsUtf8AndRewrittenInWindows1252) {
    Use("example", "example.dat");
    std::string bytes = contestBytes_;
    // These literals are in UTF-8, unlike the rest of the tests' contest files, which are
    // Windows-1252. The ö exists in both encodings; two letters of the new name do not exist in
    // Windows-1252.
    bytes.replace(bytes.find("Modell A"), 8, "Bölkow Bo 209 Monsun");
    bytes.replace(bytes.find("Muster"), 6, "Lech Wałęsa");
    dir_.writeBytes("utf8.dat", bytes);
    const CliRun run = Run({"rewrite", "utf8.dat", "neu.dat"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The message is a notice: the status above is 0 and the file is written. It names the
    // characters that will be lost, so the expected text changes with the name chosen above.
    EXPECT_EQ(run.err,
              " Die Datei ist in UTF-8 geschrieben und wurde so gelesen; beim Speichern wird sie "
              "in Windows-1252 geschrieben. Windows-1252 kennt die Zeichen „ł“, „ę“ nicht; sie "
              "werden als „?“ gespeichert.\n");
    const std::string written = ReadBytes(dir_.filePath("neu.dat"));
    // The letters without a Windows-1252 byte become one "?" each, while ö becomes the single byte
    // F6. The lines are the number of participants, then name, club, start number, model and
    // channel.
    const std::string start = "1\r\nLech Wa??sa\r\nNN\r\n7\r\nB\xF6lkow Bo 209 Monsun\r\n35\r\n";
    EXPECT_EQ(written.substr(0, start.size()), start);
}

// Files the settings do not fit, or holding values the sheet would refuse typed, are
// refused with their message; nothing is written.
TEST_F(CliTest, ContestsThatDoNotFitAreRefusedAndNothingIsWritten) {
    Use("example", "example.dat");
    std::string bigPoint = contestBytes_;
    // 1e20 is a well-formed number, so this does not end in the message for malformed input; it is
    // refused for its size, with the participant's table position and name.
    bigPoint.replace(bigPoint.find(" 1   7.5"), 8, " 1 1e20");
    dir_.writeBytes("gross.dat", bigPoint);
    const CliRun big = Run({"rewrite", "gross.dat", "neu.dat"});
    EXPECT_EQ(big.exitCode, 1);
    EXPECT_EQ(big.err,
              " Teilnehmer 1 (Muster): ein Wert ist zu groß oder ungültig. Die Datei wurde nicht "
              "geladen!\n");

    // Two compulsory judges in qm7.ini, three in the file.
    const QString ini = dir_.filePath("qm7.ini");
    std::string settings = ReadBytes(ini);
    const std::size_t compulsory = settings.find("1 2 3 10 1 Pflicht");
    ASSERT_NE(compulsory, std::string::npos);
    // Replaces the first 5 characters "1 2 3" by "1 2 2", which lowers the number of judges and
    // nothing else. The contest's lines then hold one value more than the settings provide for.
    settings.replace(compulsory, 5, "1 2 2");
    dir_.writeBytes("qm7.ini", settings);
    const CliRun unfit = Run({"rewrite", "example.dat", "neu.dat"});
    EXPECT_EQ(unfit.exitCode, 1);
    EXPECT_EQ(unfit.err,
              " Die Datei passt nicht zu den Einstellungen in qm7.ini: Zeile 12 enthält mehr "
              "Werte, als diese vorsehen. Die Datei wurde nicht geladen!\n");
    // Covers both runs above, since each was told to write neu.dat.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("neu.dat")));
}

TEST_F(CliTest, RewriteRefusesToOverwriteTheContestItself) {
    Use("example", "example.dat");
    // The same file under two spellings, so comparing the names as text would not be enough.
    // Status 2 marks a wrong command line, unlike the status 1 of a failed write.
    for (const char* out : {"example.dat", "./example.dat"}) {
        const CliRun run = Run({"rewrite", "example.dat", out});
        EXPECT_EQ(run.exitCode, 2) << out;
        EXPECT_NE(run.err.find("Wettbewerbsdatei"), std::string::npos);
    }
    // Here the input is given absolute and the output relative; they must still be recognised as
    // one file.
    const CliRun absolute = Run({"rewrite", dir_.filePath("example.dat"), "example.dat"});
    EXPECT_EQ(absolute.exitCode, 2);
}

// A read-only file is never replaced (not even where its permissions would not stop the
// writer, as for root): the rewrite names it and leaves it as it was.
TEST_F(CliTest, RewriteRefusesAReadOnlyTarget) {
    Use("example", "example.dat");
    // A short text that no rewrite would produce, so a replaced file is noticed at once by its
    // bytes.
    dir_.writeBytes("neu.dat", "alt\r\n");
    ASSERT_TRUE(QFile::setPermissions(dir_.filePath("neu.dat"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const CliRun run = Run({"rewrite", "example.dat", "neu.dat"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("neu.dat ist schreibgeschützt und wurde nicht gespeichert!"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(dir_.filePath("neu.dat")), "alt\r\n");
    // The permissions are checked as well: a writer that made the file writable for a moment and
    // then gave up would leave the bytes intact but not the protection.
    EXPECT_EQ(QFileInfo(dir_.filePath("neu.dat")).permissions() & QFile::WriteOwner, 0);
}

// Anna Bäcker's report (slot 1) with the 2 compulsory and 1 free round of qm7save.txt.
const Lines ClubReportOfSlot1 = {
    "Name    : Anna Bäcker",
    "Verein  : MFC Adler",
    "Modell  : Piper J-3 Cub",
    "Startnr.: 3",
    " ",
    "Ergebnis Bau:",
    "Genauigkeit            2.0    2.0    2.0",
    "Farbgebung             2.0    2.0    2.0",
    "Summe Punktwerter:    30.0   30.0   30.0      90.0",
    "Zusatzpunkte :       0.0        0.0        0.0        0.0",
    "Summe Bau:       90.0",
    " ",
    "Ergebnis Pflicht:",
    "Durchgang 1",
    "Start                  1.0    1.0    1.0",
    "Landung                1.0    1.0    1.0",
    "Summe Punktwerter:    15.0   15.0   15.0      45.0",
    "Zusatzpunkte :       0.0        0.0        0.0        0.0",
    "Pflicht Durchgang: 1         45.0",
    "Durchgang 2",
    "Start                  2.0    2.0    2.0",
    "Landung                2.0    2.0    2.0",
    "Summe Punktwerter:    30.0   30.0   30.0      90.0",
    "Zusatzpunkte :       0.0        0.0        0.0        0.0",
    "Pflicht Durchgang: 2         90.0",
    "Summe Pflicht:      90.0",
    " ",
    "Ergebnis Kür:",
    "Durchgang 1",
    "Start                  1.0    1.0    1.0",
    "Landung                1.0    1.0    1.0",
    "Summe Punktwerter:    15.0   15.0   15.0      45.0",
    "Zusatzpunkte :       0.0        0.0        0.0        0.0",
    "Kür Durchgang: 1         45.0",
    "Summe Kür:      45.0",
    " ",
    "Summe Pflicht und Kür :     135.0",
    "Summe Geamtpunkte:     225.0",
    "Platzierungen: Bau: 2.Platz Flug: 3.Platz Gesamt: 2.Platz",
};

// The panel contest: in the build judging (five judges) judge 4 gives 2 points more than
// the others on every item; in the compulsory rounds (three judges, both rounds alike)
// judge 3 alone puts Anna ahead of Bernd.
TEST_F(CliTest, JudgesListsEachSectionsJudgesAsCounted) {
    Use("panel", "panel.dat");
    // With five judges the highest and the lowest sum of each participant are struck: 4
    // participants give 8 struck sums. Judge 4 is highest each time; the others are equal, and the
    // lowest struck is counted for judge 1. Judge 4 is marked because 2.00 exceeds twice the
    // median of 0.00.
    const Lines build = {
        "Punktwerter-Auswertung",
        "",
        "Bau: 4 Teilnehmer, 5 Punktwerter",
        "  PW  Abweichung   Betrag  gestrichen  Rangkorrelation",
        "   1        0.00     0.00           4             1.00",
        "   2        0.00     0.00           0             1.00",
        "   3        0.00     0.00           0             1.00",
        "   4       +2.00     2.00           4             1.00  auffällig",
        "   5        0.00     0.00           0             1.00",
        "",
    };
    // With three judges no sum is struck, so that column stays 0. Judge 3 is partly above and
    // partly below the median: the signed mean is -0.25, the mean without signs 1.25. The first
    // four lines are the table; the empty line and the legend follow.
    const Lines compulsory = {
        "  PW  Abweichung   Betrag  gestrichen  Rangkorrelation",
        "   1        0.00     0.00           0             0.95",
        "   2        0.00     0.00           0             0.95",
        "   3       -0.25     1.25           0             0.95  auffällig",
        "",
        "Abweichung: Punkte je Bewertung über (+) oder unter (-) dem",
        "Median aller Punktwerter, im Mittel; Betrag: dasselbe ohne",
        "Vorzeichen; gestrichen: wie oft die Summe als höchste oder",
        "niedrigste gestrichen wurde; Rangkorrelation (Spearman): die",
        "Reihenfolge nach den Summen des Punktwerters gegenüber dem",
        "Ergebnis, 1 gleich, -1 umgekehrt, – ohne Unterschiede; auffällig:",
        "Betrag über dem Doppelten des Medians aller Punktwerter.",
    };
    // Puts the unchanged build section before the compulsory one, whose heading is the part that
    // varies with the counted rounds.
    const auto joined = [&](const std::string& heading, const Lines& figures) {
        Lines lines = build;
        lines.push_back(heading);
        lines.insert(lines.end(), figures.begin(), figures.end());
        return lines;
    };
    // Without qm7save.txt one compulsory round counts.
    const CliRun oneRound = Run({"judges", "panel.dat"});
    EXPECT_EQ(oneRound.exitCode, 0) << oneRound.err;
    EXPECT_EQ(oneRound.err, "");
    EXPECT_EQ(SplitLines(oneRound.out),
              joined("Pflicht: Durchgang 1, 4 Teilnehmer, 3 Punktwerter", compulsory));
    // Both rounds hold the same points, so the averages per judgement stay as they were with one
    // round and only the heading changes.
    EXPECT_EQ(SplitLines(Run({"judges", "panel.dat", "--rounds", "2", "0"}).out),
              joined("Pflicht: Durchgänge 1–2, 4 Teilnehmer, 3 Punktwerter", compulsory));
    // With no round counted there is no table: + 4 skips the column heading and the three judges
    // and keeps the empty line and the legend. The build judging does not depend on --rounds.
    EXPECT_EQ(SplitLines(Run({"judges", "--rounds", "0", "0", "panel.dat"}).out),
              joined("Pflicht: kein Durchgang gewertet, 4 Teilnehmer, 3 Punktwerter",
                     Lines(compulsory.begin() + 4, compulsory.end())));
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("gesamt.txt")));
}

TEST_F(CliTest, FirmnessShowsThePlacingsWithEachJudgeLeftOut) {
    Use("panel", "panel.dat");
    const Lines legend = {
        "",
        "Vorspr.: Punkte vor dem Nächsten, Abstand: hinter dem Vorigen.",
        "Platz ohne PW: der Gesamtplatz, wenn die Punkte dieses",
        "Punktwerters wegfallen und die übrigen nach denselben Regeln",
        "gewertet werden (von fünf bleiben vier, nichts wird gestrichen).",
        "fest: kein einzelner Punktwerter ändert den Platz;",
        "knapp: die Plätze, die sich so ergeben können.",
    };
    // The margins are differences of neighbouring totals: 690.0 - 660.0 = 30.0 and 660.0 - 450.0 =
    // 210.0. Leaving out judge 3 swaps the first two, so both are "knapp (1.–2.)", while the last
    // two keep their place whichever judge is left out. Clubs are cut at 20 characters.
    Lines expected = {
        "Platzierungen prüfen",
        "Platz Name                  Gesamt Vorspr. Abstand  Bewertung",
        "      Verein                 1    2    3    4    5  Platz ohne PW",
        "   1. Anna Bäcker            690.0    30.0       –  knapp (1.–2.)",
        "      MSG Oberschwaben e.V   1.   1.   2.   1.   1.",
        "   2. Bernd Müller           660.0   210.0    30.0  knapp (1.–2.)",
        "      LSV Möwe Überlingen    2.   2.   1.   2.   2.",
        "   3. Carla Schäfer          450.0   150.0   210.0  fest",
        "      MFC Adler              3.   3.   3.   3.   3.",
        "   4. Dieter Groß            300.0       –   150.0  fest",
        "      FG Hülben              4.   4.   4.   4.   4.",
    };
    expected.insert(expected.end(), legend.begin(), legend.end());
    const CliRun run = Run({"firmness", "panel.dat"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SplitLines(run.out), expected);

    // Without a counted compulsory round the build judging alone decides, by wide margins.
    const Lines buildOnly = {
        "   1. Bernd Müller           345.0    45.0       –  fest",
        "      LSV Möwe Überlingen    1.   1.   1.   1.   1.",
        "   2. Anna Bäcker            300.0    75.0    45.0  fest",
        "      MSG Oberschwaben e.V   2.   2.   2.   2.   2.",
    };
    const Lines lines = SplitLines(Run({"firmness", "panel.dat", "--rounds", "0", "0"}).out);
    // Three heading lines and two lines for each of the first two participants are needed before
    // the slice below may be taken.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + 7), buildOnly);
}

TEST_F(CliTest, ReportPrintsOneSlotOrEverySlotFollowedByAnEmptyLine) {
    Use("club", "club.dat");
    // The number is the position in the table and not the start number: slot 1 is Anna Bäcker,
    // whose start number is 3.
    const CliRun one = Run({"report", "club.dat", "--participant", "1"});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.err, "");
    // The report shows each round with its own result and then the one that counts: her compulsory
    // rounds give 45.0 and 90.0, and "Summe Pflicht" is 90.0. The total is 90.0 + 90.0 + 45.0 =
    // 225.0.
    EXPECT_EQ(SplitLines(one.out), ClubReportOfSlot1);

    // Every slot in table order, each report ending in an empty line.
    const CliRun all = Run({"report", "club.dat"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    const Lines lines = SplitLines(all.out);
    // One report and the empty line after it. The reports have equal length because each
    // participant has the same sections, items and counted rounds.
    const std::size_t length = ClubReportOfSlot1.size() + 1;
    // SplitLines keeps an empty line at the end of the output as an element, so the last report
    // has its separator counted too.
    ASSERT_EQ(lines.size(), 4 * length);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + length - 1), ClubReportOfSlot1);
    const char* names[] = {"Anna Bäcker", "Bernd Müller", "Carla Schäfer", "Dieter Groß"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k * length], std::string("Name    : ") + names[k]);
        EXPECT_EQ(lines[k * length + length - 1], "");
    }
    // The last element is the empty line, so the final line of the last report stands at - 2.
    EXPECT_EQ(lines[4 * length - 2], "Platzierungen: Bau: 4.Platz Flug: 1.Platz Gesamt: 1.Platz");

    // One compulsory and no free round counted: the free section has no round.
    const CliRun counted = Run({"report", "club.dat", "--rounds", "1", "0", "--participant", "4"});
    EXPECT_EQ(counted.exitCode, 0) << counted.err;
    const Lines tail = SplitLines(counted.out);
    ASSERT_GE(tail.size(), 9u);
    // The heading of the free section is followed directly by its sum of 0.0. The total is 22.5 +
    // 135.0 = 157.5, which is place 2 behind the 159.0 of Carla Schäfer, as in the ranking with
    // the same rounds.
    EXPECT_EQ(Lines(tail.end() - 9, tail.end()),
              (Lines{"Pflicht Durchgang: 1        135.0", "Summe Pflicht:     135.0", " ",
                     "Ergebnis Kür:", "Summe Kür:       0.0", " ",
                     "Summe Pflicht und Kür :     135.0", "Summe Geamtpunkte:     157.5",
                     "Platzierungen: Bau: 4.Platz Flug: 1.Platz Gesamt: 2.Platz"}));
}

TEST_F(CliTest, ReportOfASlotOutsideTheTableEndsWithStatusTwo) {
    Use("club", "club.dat");
    // The values just below and just above the valid slots 1 to 4, and a negative one, which must
    // be read as a value and not as an option.
    for (const char* slot : {"0", "5", "-1"}) {
        const CliRun run = Run({"report", "club.dat", "--participant", slot});
        EXPECT_EQ(run.exitCode, 2) << slot;
        EXPECT_EQ(run.out, "") << slot;
        // The status is that of a wrong command line, but the message is specific in place of the
        // usage, since the size of the table is known only after the contest was read.
        EXPECT_EQ(run.err, std::string(" Teilnehmer ") + slot +
                               " gibt es nicht; die Tabelle hat 4 Teilnehmer.\n");
    }
}

TEST_F(CliTest, WrongCommandLinesEndWithStatusTwoAndTheUsage) {
    Use("example", "example.dat");
    // Groups of cases: no or an unknown command, too few or too many names, rounds that are
    // outside 0 to 3, not whole numbers or given twice, options without a value, and options that
    // belong to another command. A new option needs its entries here.
    const QStringList cases[] = {
        {},
        {"liste"},
        {"ranking"},
        {"ranking", "gesamt"},
        {"ranking", "alles", "example.dat"},
        {"ranking", "gesamt", "example.dat", "mehr"},
        {"rewrite", "example.dat"},
        {"rewrite", "example.dat", "a.dat", "b.dat"},
        {"ranking", "bau", "example.dat", "--rounds", "1"},
        {"ranking", "bau", "example.dat", "--rounds", "4", "0"},
        {"ranking", "bau", "example.dat", "--rounds", "1", "-1"},
        {"ranking", "bau", "example.dat", "--rounds", "1.0", "0"},
        {"ranking", "bau", "example.dat", "--rounds", "x", "0"},
        {"ranking", "bau", "example.dat", "--rounds", "1", "0", "--rounds", "1", "0"},
        {"ranking", "bau", "example.dat", "--dir"},
        {"ranking", "bau", "example.dat", "--verbose"},
        {"participants"},
        {"participants", "example.dat", "mehr"},
        {"export", "example.dat"},
        {"export", "example.dat", "--out"},
        {"export", "--out", "."},
        {"export", "example.dat", "--out", ".", "--format", "pdf"},
        {"export", "example.dat", "--out", ".", "--out", "."},
        {"ranking", "bau", "example.dat", "--out", "."},
        {"participants", "example.dat", "--format", "csv"},
        {"report"},
        {"report", "example.dat", "mehr"},
        {"report", "example.dat", "--participant"},
        {"report", "example.dat", "--participant", "x"},
        {"report", "example.dat", "--participant", "1", "--participant", "2"},
        {"ranking", "bau", "example.dat", "--participant", "1"},
        {"judges"},
        {"judges", "example.dat", "mehr"},
        {"firmness", "example.dat", "--out", "."},
        {"firmness", "example.dat", "--rounds", "1"},
    };
    for (const QStringList& args : cases) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        // The usage goes to the error output, so redirected results stay empty; --help below
        // prints the same text to standard output instead.
        EXPECT_NE(run.err.find("Aufruf:"), std::string::npos) << args.join(' ').toStdString();
        EXPECT_EQ(run.out, "");
    }
    // One of the cases is an overall ranking with a surplus name. It must be refused before any
    // work is done, or gesamt.txt would exist now.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("gesamt.txt")));

    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Aufruf:"), std::string::npos);
    EXPECT_EQ(help.err, "");

    // The version comes from the project and wins over a command given with it.
    const CliRun version = Run({"ranking", "--version"});
    // "ranking" alone would be incomplete and end with status 2; together with --version it must
    // not be examined further.
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("qm7-cli ") + qm7::ProgramVersion + "\n");
    EXPECT_EQ(version.err, "");
}

namespace {

// The words that follow "qm7-cli " at the start of a line (the commands of a usage), and
// every option "--word" named anywhere.
std::set<std::string> CommandsAfter(const std::string& text, const std::string& prefix) {
    std::set<std::string> commands;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The prefix has to stand at the very start of the line, so text that mentions the tool in
        // passing adds no command.
        if (line.rfind(prefix, 0) != 0)
            continue;
        std::istringstream words(line.substr(prefix.size()));
        std::string word;
        words >> word;
        // A set, because a command may have several usage lines, and because the order in the help
        // and in the manual page need not agree.
        commands.insert(word);
    }
    return commands;
}

// The terms of the manual page's lists: the first word after ".B " or ".BI " on the line
// after each ".TP".
std::set<std::string> ListedTerms(const std::string& page) {
    std::set<std::string> terms;
    std::istringstream lines(page);
    bool term = false;
    // The loop's last part runs after the body while line still holds the line just handled, also
    // after continue. In the body term therefore says whether the line before was ".TP".
    for (std::string line; std::getline(lines, line); term = line == ".TP") {
        if (!term)
            continue;
        std::istringstream words(line);
        std::string macro, word;
        // For a line ".B \-\-dir x" with the minus signs already replaced, macro becomes ".B" and
        // word "--dir"; the rest of the line is ignored.
        words >> macro >> word;
        if (macro == ".B" || macro == ".BI")
            terms.insert(word);
    }
    return terms;
}

std::set<std::string> OptionsIn(const std::string& text) {
    std::set<std::string> options;
    // The repeated group takes in words joined by single hyphens, so "--dry-run" is found as one
    // option and not as "--dry". Being static, the expression is built once for all calls.
    static const std::regex option("--[a-z]+(-[a-z]+)*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

// The manual page's text with the escaped minus signs as typed.
std::string ManualPage() {
    std::string page = ReadBytes(QStringLiteral(QM7_CLI_MANUAL_PAGE));
    // "\-\-rounds" becomes "--rounds", without which OptionsIn would find nothing in the page. The
    // search goes on at the same position; the character there is now a plain "-", so it cannot
    // match again.
    for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
        page.replace(at, 2, "-");
    return page;
}

}  // namespace

// The manual page shows every command and option the tool's usage lists, in its synopsis
// and described under BEFEHLE and OPTIONEN, and none that the tool lacks.
TEST(CliManualPage, NamesTheCommandsAndOptionsOfTheUsage) {
    // Help needs no contest, so any existing folder will do as working directory.
    const CliRun help = RunCli(QDir::tempPath(), {"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::set<std::string> commands = CommandsAfter(help.out, "  qm7-cli ");
    // Guards the comparisons below: if the layout of the help changed, the set could be empty or
    // lack entries, and a page with the same gap would pass.
    ASSERT_TRUE(commands.count("ranking") == 1 && commands.count("--version") == 1);

    const std::string page = ManualPage();
    // ReadBytes returns this text when the page cannot be opened, which gives a clearer failure
    // than a list of absent commands.
    ASSERT_NE(page, "<missing>");
    EXPECT_EQ(CommandsAfter(page, ".B qm7-cli "), commands);
    // The lists of the page describe commands and options together, so both are merged.
    // "--version" is found as a command and as an option; the set holds it once.
    std::set<std::string> expected = commands;
    for (const std::string& option : OptionsIn(help.out))
        expected.insert(option);
    EXPECT_EQ(ListedTerms(page), expected);
    // Compares the options named anywhere in either text, so an option that was removed from the
    // tool but is still mentioned in a description is noticed.
    EXPECT_EQ(OptionsIn(page), OptionsIn(help.out));
}

// The demo folder: every section with its items' catalogue entries, the catalogues, no
// problem.
TEST(CliCheck, DemoFolderIsDescribedWithoutProblems) {
    const CliRun run = RunCli(QDir::tempPath(), {"check", QStringLiteral(QM7_DEMO_DIR)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const Lines lines = SplitLines(run.out);
    // The count is 1 line for the name, 12 for the build judging (4 and its 8 items), 14 each for
    // the compulsory and free rounds (4 and 10 items) and 3 at the end. The fixed indices below
    // follow from this, such as 27 for the start of the free rounds.
    ASSERT_EQ(lines.size(), 44u) << run.out;
    const Lines head = {
        "qm7.ini: Bezeichnung „Semi-Scale Vereinsmeisterschaft - Konfiguration“",
        "Baubewertung: wird gewertet",
        "  Titel „Baubewertung“, Kurzname „Bau“",
        "  5 Punktwerter, Bonus 10 %, Zusatzpunkte ein",
        "  8 Wertungspunkte (Katalog bau_koeff.ini):",
        "    Wertungspunkt 1: Eintrag 1 – Nr. 1 „Genauigkeit Seitenansicht“, K 15",
    };
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), head);
    EXPECT_EQ(lines[10], "    Wertungspunkt 6: Eintrag 6 – Nr. 6 „Oberflächengüte“, K 10");
    EXPECT_EQ(lines[13], "Pflicht: 3 Durchgänge");
    EXPECT_EQ(lines[27], "Kür: 2 Durchgänge");
    EXPECT_EQ(lines[29], "  5 Punktwerter, Bonus 5 %, Zusatzpunkte ein");
    // An item's position and its catalogue entry are separate numbers: item 2 of the free rounds
    // uses entry 11.
    EXPECT_EQ(lines[32], "    Wertungspunkt 2: Eintrag 11 – Nr. 11 „Kubanische Acht“, K 8");
    const Lines tail = {
        "bau_koeff.ini: „Baubewertung Semi-Scale - Koeffizienten“, Multiplikator 1.0, "
        "10 Einträge",
        "flug_koeff.ini: „Flugbewertung Semi-Scale - Koeffizienten“, Multiplikator 1.0, "
        "Durchgangsmultiplikator 1.0, 20 Einträge",
        "Keine Probleme gefunden.",
    };
    // The two catalogues and the closing sentence. A problem found would replace that sentence, so
    // comparing it checks the same thing as the status.
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), tail);
}

// Counts held to their ranges, lines and files not read: one line each, status 1. A folder
// missing or empty says so.
TEST(CliCheck, ClampedAndUnreadableValuesAndMissingFilesEndWithStatusOne) {
    TempDir dir;
    dir.writeLines("qm7.ini",
                   "Kaputt\nBau\n2 0 7 10 1 Bau\nPflicht\n4 3 -2 0 0 P\nK\xFCr\n1 2 x 0 0 K\n");
    dir.writeLines("bau_koeff.ini", "Bau\n1.5\n1 10 A\n2 x B\n");
    dir.writeLines("flug_koeff.ini", "Flug\n1.0 2\n1 11 Start\n2 6 Steigflug\n");
    const CliRun run = RunCli(dir.path(), {"check", "."});
    EXPECT_EQ(run.exitCode, 1);
    const Lines lines = SplitLines(run.out);
    const auto problems = std::find(lines.begin(), lines.end(), "Probleme:");
    ASSERT_NE(problems, lines.end()) << run.out;
    // The problems are the end of the output, so this compares the complete list: seven entries
    // and none for flug_koeff.ini. Counts out of range are corrected and reading goes on; a
    // malformed number ends the reading of that file.
    EXPECT_EQ(Lines(problems + 1, lines.end()),
              (Lines{
                  "  qm7.ini, Zeile 3: Baubewertung, Schalter (ein/aus) 2 wird als 1 genommen.",
                  "  qm7.ini, Zeile 3: Baubewertung, Anzahl der Wertungspunkte 0 wird als 1 "
                  "genommen.",
                  "  qm7.ini, Zeile 3: Baubewertung, Anzahl der Punktwerter 7 wird als 5 genommen.",
                  "  qm7.ini, Zeile 5: Pflicht, Durchgänge 4 wird als 3 genommen.",
                  "  qm7.ini, Zeile 5: Pflicht, Anzahl der Punktwerter -2 wird als 1 genommen.",
                  "  qm7.ini, Zeile 7: fehlerhafte Zahl; ab dieser Zeile gelten die Standardwerte.",
                  "  bau_koeff.ini, Zeile 4: fehlerhafte Zahl; was ab dieser Zeile steht, fehlt "
                  "in der Wertung.",
              }));
    // What the program takes all the same.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"qm7.ini: Bezeichnung „Kaputt“", "Baubewertung: wird gewertet",
                     "  Titel „Bau“, Kurzname „Bau“"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "    Wertungspunkt 1: Eintrag 0 steht nicht in bau_koeff.ini (0 Einträge)"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "flug_koeff.ini: „Flug“, Multiplikator 1.0, Durchgangsmultiplikator 2.0, "
                        "2 Einträge"),
              lines.end());

    TempDir empty;
    const CliRun none = RunCli(empty.path(), {"check", "."});
    EXPECT_EQ(none.exitCode, 1);
    const Lines noneLines = SplitLines(none.out);
    // An empty folder is described with the built-in settings, then the three missing files are
    // listed as problems.
    EXPECT_EQ(noneLines.front(), "qm7.ini: fehlt, es gilt die Grundeinstellung");
    EXPECT_EQ(Lines(noneLines.end() - 4, noneLines.end()),
              (Lines{"Probleme:", "  qm7.ini fehlt.", "  bau_koeff.ini fehlt.",
                     "  flug_koeff.ini fehlt."}));

    // A missing folder differs from an empty one: no description at all, and the message goes to
    // the error output.
    const CliRun missing = RunCli(empty.path(), {"check", "fehlt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, " Verzeichnis fehlt nicht gefunden!\n");

    // The folder is this command's only argument, so --dir is refused as well, though other
    // commands accept it.
    for (const QStringList& args : {QStringList{"check"}, QStringList{"check", ".", "mehr"},
                                    QStringList{"check", ".", "--dir", "."},
                                    QStringList{"check", ".", "--rounds", "1", "0"}}) {
        const CliRun wrong = RunCli(empty.path(), args);
        EXPECT_EQ(wrong.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(wrong.err.find("Aufruf:"), std::string::npos);
    }
}

namespace {

const Lines CheckLegend = {
    "geprüft: zweimal gleich eingegeben und seither unverändert",
    "offen:   eingegeben, nicht geprüft (oder seit der Prüfung geändert)",
    "–:       nicht eingegeben",
};

// Builds the complete expected output around the participants' lines. The column heading is fixed
// to the club contest's two compulsory rounds and one free round; a contest with other rounds
// needs another heading.
Lines CheckList(const Lines& participants, const std::string& summary) {
    Lines lines = {"Prüfstand", "Nr. Name             Bau     P1      P2      K1"};
    lines.insert(lines.end(), participants.begin(), participants.end());
    lines.push_back("");
    lines.push_back(summary);
    lines.insert(lines.end(), CheckLegend.begin(), CheckLegend.end());
    return lines;
}

}  // namespace

// The club contest holds the build judging, two compulsory rounds and one free round;
// Dieter Groß has no point in the second compulsory round.
TEST_F(CliTest, CheckStateListsEachUnitAfterTheCheckFileBesideTheContest) {
    Use("club", "club.dat");
    // Without a check file nothing is checked, and no error is shown.
    const CliRun none = Run({"check-state", "club.dat"});
    // A contest without a check file is a normal state, so the status is 0 and nothing appears on
    // the error output.
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.err, "");
    // Four participants with four units each would be 16; Dieter Groß's empty second compulsory
    // round is shown as "–" and not counted, which leaves 15.
    EXPECT_EQ(SplitLines(none.out), CheckList(
                                        {
                                            "  3 Anna Bäcker      offen   offen   offen   offen",
                                            "  7 Bernd Müller     offen   offen   offen   offen",
                                            "  9 Carla Schäfer    offen   offen   offen   offen",
                                            " 12 Dieter Groß      offen   offen   –       offen",
                                        },
                                        "0 von 15 eingegebenen Wertungen geprüft."));

    // Checks as the program records them, then lines the list must not count: a unit
    // changed since its check, a participant since renamed, a malformed line.
    auto state = std::make_unique<qm7::ContestState>();
    qm7::AllocateParticipants(*state);
    // The settings are read before the contest, since they decide how many values each line of the
    // contest file must hold.
    state->Config = qm7::ReadContestConfigFile(dir_.path()).Config;
    const std::string contest = qm7::FileSystemPath(dir_.filePath("club.dat"));
    ASSERT_TRUE(qm7::LoadContestFile(*state, contest));
    qm7::CheckState checks;
    // The first number is the position in the table and not the start number: 1, 2 and 4 are Anna
    // Bäcker, Bernd Müller and Dieter Groß. The last of these checks concerns a unit without
    // points, which MarkChecked accepts.
    ASSERT_TRUE(checks.MarkChecked(*state, 1, qm7::SectionBuild, 1, "14.06.2026 10:30:00"));
    ASSERT_TRUE(checks.MarkChecked(*state, 2, qm7::SectionCompulsory, 2, "14.06.2026 10:31:00"));
    ASSERT_TRUE(checks.MarkChecked(*state, 4, qm7::SectionCompulsory, 2, "14.06.2026 10:32:00"));
    ASSERT_TRUE(qm7::WriteCheckState(checks, contest));
    // The added lines begin with start number, section and round. The second one has the valid
    // fingerprint of Bernd Müller's unit but another name; the genuine line for that unit stands
    // earlier and must still count.
    const std::string checkFile =
        ReadBytes(dir_.filePath("club.dat.pruefung")) +
        "9 3 1 14.06.2026 10:33:00 0000000000000000 Carla Sch\xE4"
        "fer\r\n"
        "7 2 2 14.06.2026 10:34:00 " +
        checks.Find(state->Participants[2], qm7::SectionCompulsory, 2)->Fingerprint +
        " Bernd M.\r\n"
        "9 1 1 gestern\r\n";
    dir_.writeBytes("club.dat.pruefung", checkFile);

    // Run from elsewhere: the check file is the one beside the contest file.
    TempDir elsewhere;
    const CliRun run =
        RunCli(elsewhere.path(), {"check-state", dir_.filePath("club.dat"), "--dir", dir_.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Dieter Groß's empty round now counts as entered because it was checked, so the total rises
    // from 15 to 16. Of the 16, only the three recorded checks hold; Carla Schäfer stays open
    // throughout.
    EXPECT_EQ(SplitLines(run.out), CheckList(
                                       {
                                           "  3 Anna Bäcker      geprüft offen   offen   offen",
                                           "  7 Bernd Müller     offen   offen   geprüft offen",
                                           "  9 Carla Schäfer    offen   offen   offen   offen",
                                           " 12 Dieter Groß      offen   offen   geprüft offen",
                                       },
                                       "3 von 16 eingegebenen Wertungen geprüft."));
    // The tool only reads the check file.
    EXPECT_EQ(ReadBytes(dir_.filePath("club.dat.pruefung")), checkFile);

    const CliRun missing = Run({"check-state", "fehlt.dat"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, " Datei fehlt.dat nicht gefunden!\n");
    EXPECT_EQ(missing.out, "");

    // The list always shows the rounds entered, so --rounds is refused here, as are the options
    // for a single participant and an output folder.
    const QStringList wrong[] = {
        {"check-state"},
        {"check-state", "club.dat", "mehr"},
        {"check-state", "club.dat", "--rounds", "1", "0"},
        {"check-state", "club.dat", "--participant", "1"},
        {"check-state", "club.dat", "--out", "."},
    };
    for (const QStringList& args : wrong) {
        const CliRun usage = Run(args);
        EXPECT_EQ(usage.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(usage.err.find("Aufruf:"), std::string::npos) << args.join(' ').toStdString();
        EXPECT_EQ(usage.out, "");
    }
}
