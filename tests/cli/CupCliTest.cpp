// qm7-cli cup on a season of three contests in folders of their own: "mai" (the club
// contest, 2 compulsory and 1 free round counted), "juni" (another configuration: five
// build judges, two compulsory rounds, no free section; one club written in lower case
// and Carla spelt "Schäffer") and "juli" (one pilot, one compulsory round).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "TempDir.h"

namespace {

using Lines = std::vector<std::string>;

const QStringList Season = {"mai/club.dat", "juni/panel.dat", "juli/example.dat"};

class CupCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString fixture = QStringLiteral(QM7_CLI_FIXTURES "/cup");
        for (const QString folder : {"mai", "juni", "juli"}) {
            ASSERT_TRUE(QDir(dir_.path()).mkdir(folder));
            ASSERT_TRUE(CopyFiles(fixture + "/" + folder, dir_.filePath(folder)));
        }
        ASSERT_TRUE(CopyFiles(fixture, dir_.path(), {"cup.ini"}));
        for (const QString& contest : Season)
            before_.push_back(ReadBytes(dir_.filePath(contest)));
    }
    // Nothing beside the contests is written or changed.
    void TearDown() override {
        for (int i = 0; i < Season.size(); ++i)
            EXPECT_EQ(ReadBytes(dir_.filePath(Season[i])), before_[i]) << Season[i].toStdString();
        for (const QString folder : {"mai", "juni", "juli"}) {
            EXPECT_FALSE(QFileInfo::exists(dir_.filePath(folder + "/QM7.bak")));
            EXPECT_FALSE(QFileInfo::exists(dir_.filePath(folder + "/gesamt.txt")));
        }
    }
    CliRun Run(QStringList args) { return RunCli(dir_.path(), args); }

    TempDir dir_;
    std::vector<std::string> before_;
};

const Lines Legend = {"", "   1. mai/club.dat", "   2. juni/panel.dat", "   3. juli/example.dat"};

Lines WithLegend(Lines lines) {
    lines.insert(lines.end(), Legend.begin(), Legend.end());
    return lines;
}

}  // namespace

// The default rule: overall ranking, 25 20 16 ... points, all results count. In "mai"
// Anna and Bernd share place 2 (20 points each) and Carla is fourth (13); without an
// alias Carla's two spellings are two pilots.
TEST_F(CupCliTest, DefaultRuleAddsThePointsOfEveryContest) {
    const CliRun run = Run(QStringList{"cup"} + Season);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SplitLines(run.out),
              WithLegend({
                  "Cup-Wertung",
                  "Platz Name             Verein              1.    2.    3.  Gesamt",
                  "   1. Dieter Groß      FG Überlingen       25    13    25      63",
                  "   2. Anna Bäcker      MFC Adler           20    25     –      45",
                  "   3. Bernd Müller     LSV Möwe            20    20     –      40",
                  "   4. Carla Schäffer   MFC Adler            –    16     –      16",
                  "   5. Carla Schäfer    MFC Adler           13     –     –      13",
              }));
}

// The fixture's cup.ini: 10 8 6 5 points, the best two results count, and an alias that
// takes "Carla Schäffer" as "Carla Schäfer".
TEST_F(CupCliTest, RuleFileGivesPointsBestResultsAndAliases) {
    const CliRun run = Run(QStringList{"cup", "--rule", "cup.ini"} + Season);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SplitLines(run.out),
              WithLegend({
                  "Vereinscup 2026",
                  "Platz Name             Verein              1.    2.    3.  Gesamt",
                  "   1. Dieter Groß      FG Überlingen       10   (5)    10      20",
                  "   2. Anna Bäcker      MFC Adler            8    10     –      18",
                  "   3. Bernd Müller     LSV Möwe             8     8     –      16",
                  "   4. Carla Schäfer    MFC Adler            5     6     –      11",
              }));
}

// Each contest counts the rounds of its own qm7save.txt: with "mai" counting one
// compulsory round and no free round, Carla wins it; Carla and Anna then have equal
// totals and share the season's second place (in order of first appearance), the next
// place is the fourth.
TEST_F(CupCliTest, EachContestCountsTheRoundsSavedBesideIt) {
    dir_.writeBytes("mai/qm7save.txt", "   2   1   1   0   1\r\n");
    const CliRun run = Run(QStringList{"cup", "--rule", "cup.ini"} + Season);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(SplitLines(run.out),
              WithLegend({
                  "Vereinscup 2026",
                  "Platz Name             Verein              1.    2.    3.  Gesamt",
                  "   1. Dieter Groß      FG Überlingen        8   (5)    10      18",
                  "   2. Carla Schäfer    MFC Adler           10     6     –      16",
                  "   2. Anna Bäcker      MFC Adler            6    10     –      16",
                  "   4. Bernd Müller     LSV Möwe             6     8     –      14",
              }));
}

TEST_F(CupCliTest, TableIsWrittenAsCsvOrHtml) {
    CliRun run = Run(QStringList{"cup", "--rule", "cup.ini"} + Season +
                     QStringList{"--format", "csv", "--out", "cup.csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "cup.csv\n");
    EXPECT_EQ(ReadBytes(dir_.filePath("cup.csv")),
              "\xEF\xBB\xBFPlatz;Name;Verein;mai/club.dat;juni/panel.dat;juli/example.dat;"
              "Gesamt\r\n"
              "1;Dieter Groß;FG Überlingen;10;(5);10;20\r\n"
              "2;Anna Bäcker;MFC Adler;8;10;;18\r\n"
              "3;Bernd Müller;LSV Möwe;8;8;;16\r\n"
              "4;Carla Schäfer;MFC Adler;5;6;;11\r\n");

    run = Run(QStringList{"cup"} + Season + QStringList{"--format", "html", "--out", "cup.html"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string page = ReadBytes(dir_.filePath("cup.html"));
    EXPECT_NE(page.find("<h1>Cup-Wertung</h1>"), std::string::npos);
    EXPECT_NE(page.find("<tr><td class=\"zahl\">4.</td><td>Carla Schäffer</td><td>MFC Adler</td>"
                        "<td class=\"zahl\">–</td><td class=\"zahl\">16</td>"
                        "<td class=\"zahl\">–</td><td class=\"zahl\">16</td></tr>"),
              std::string::npos)
        << page;
}

TEST_F(CupCliTest, BadInputIsRefusedWithAMessage) {
    dir_.writeBytes("falsch.ini", "[Cup]\nTitel=X\nPunkte=25 zwanzig\n");
    dir_.writeBytes("kaputt.dat", "7\r\nnur ein Teilnehmer\r\n");
    struct Case {
        QStringList args;
        int exitCode;
        std::string errPart;
    };
    const Case cases[] = {
        {{"cup", "--rule", "falsch.ini", "mai/club.dat"},
         1,
         " falsch.ini, Zeile 3: Punkte brauchen ganze Zahlen von 0 bis 100000: 25 zwanzig\n"},
        {{"cup", "--rule", "fehlt.ini", "mai/club.dat"}, 1, "fehlt.ini nicht gefunden"},
        {{"cup", "mai/club.dat", "fehlt.dat"}, 1, "fehlt.dat konnte nicht gelesen werden"},
        {{"cup", "mai/club.dat", "kaputt.dat"}, 1, "kaputt.dat konnte nicht gelesen werden"},
        {{"cup"}, 2, "cup braucht mindestens einen WETTBEWERB"},
        {{"cup", "mai/club.dat", "--out", "x.csv"}, 2, "cup braucht --format und --out zusammen"},
        {{"cup", "mai/club.dat", "--dir", "mai"}, 2, "--dir gilt nicht für cup"},
        {{"cup", "mai/club.dat", "--rounds", "1", "0"}, 2, "--rounds gilt nicht für cup"},
        {{"ranking", "gesamt", "mai/club.dat", "--rule", "cup.ini"}, 2, "--rule gilt nur für cup"},
        {{"cup", "mai/club.dat", "--format", "csv", "--out", "mai/club.dat"},
         2,
         "Die Zieldatei ist eine der Wettbewerbsdateien"},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        const std::string args = c.args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << args << ": " << run.err;
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << args << ": " << run.err;
        EXPECT_EQ(run.out, "") << args;
    }
}
