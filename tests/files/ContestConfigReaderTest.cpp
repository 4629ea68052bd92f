/*
 * Checks how the text of qm7.ini turns into a contest configuration and which reports come with
 * it. The text holds a description, then a title line and a number line for each of three
 * sections, then up to three lines of default K numbers. Tests of the values mostly go through
 * ReadFrom, which writes a real file and reads it back. Tests of the reports mostly pass bytes
 * straight to ParseContestConfigFile and compare its configuration with the one from
 * ParseContestConfig, so reporting cannot alter what is read. The tests share only the constant
 * FullConfig and can run in any order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "ContestConfigReader.h"
#include "TempDir.h"

using namespace qm7;

namespace {

const char* const FullConfig =
    "Konfiguration Semi-Scale\n"
    "Baubewertung\n"
    "1 8 5 10 1 Bau\n"
    "Pflicht\n"
    "3 10 5 0 1 Pflicht\n"
    "K\xFCr\n"
    "2 9 4 5 0 K\xFCr\n"
    "1 2 3 4 5 6 7 8\n"
    "1 2 3 4 5 6 7 8 9 10\n"
    "11 12 13 14 15 16 17 18 19\n"
    "anything after line 10 is ignored\n";

TContestConfig ReadFrom(const std::string& text) {
    TempDir dir;
    dir.writeLines("qm7.ini", text);
    TContestConfig config;
    // Set beforehand so that a title surviving the assignment below would be noticed; the returned
    // configuration has to replace the whole of the old one.
    config.Build.Title = "left over";
    config = ReadContestConfig(dir.path());
    return config;
}

}  // namespace

TEST(ContestConfigReader, ReadsAllTenLines) {
    const TContestConfig c = ReadFrom(FullConfig);
    EXPECT_EQ(c.Description, "Konfiguration Semi-Scale");
    EXPECT_EQ(c.Build.Title, "Baubewertung");
    EXPECT_EQ(c.Build.Rounds, 1);
    EXPECT_EQ(c.Build.Items, 8);
    EXPECT_EQ(c.Build.Judges, 5);
    EXPECT_EQ(c.Build.BonusPercent, 10);
    EXPECT_EQ(c.Build.ExtraEnabled, 1);
    EXPECT_EQ(c.Build.ShortName, "Bau");
    EXPECT_EQ(c.Compulsory.Title, "Pflicht");
    EXPECT_EQ(c.Compulsory.Rounds, 3);
    EXPECT_EQ(c.Compulsory.Items, 10);
    EXPECT_EQ(c.Compulsory.Judges, 5);
    EXPECT_EQ(c.Compulsory.BonusPercent, 0);
    EXPECT_EQ(c.Compulsory.ExtraEnabled, 1);
    EXPECT_EQ(c.Free.Title, "K\xFCr");
    EXPECT_EQ(c.Free.Rounds, 2);
    EXPECT_EQ(c.Free.Items, 9);
    EXPECT_EQ(c.Free.Judges, 4);
    EXPECT_EQ(c.Free.BonusPercent, 5);
    EXPECT_EQ(c.Free.ExtraEnabled, 0);
    EXPECT_EQ(c.Free.ShortName, "K\xFCr");
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(c.Build.DefaultK[i], i);
    // Build has 8 items, so entry 9 lies beyond them and stays 0. Entries are counted from 1.
    EXPECT_EQ(c.Build.DefaultK[9], 0);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(c.Compulsory.DefaultK[i], i);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(c.Free.DefaultK[i], 10 + i);
}

TEST(ContestConfigReader, MissingFileGivesNoSectionsAndOneItemAndJudge) {
    TempDir dir;
    TContestConfig c;
    // Values unlike the defaults, so the checks below can only pass if the result overwrites them.
    c.Build.Rounds = 1;
    c.Free.Title = "alt";
    c = ReadContestConfig(dir.path());
    EXPECT_EQ(c.Build.Rounds, 0);
    EXPECT_EQ(c.Compulsory.Rounds, 0);
    EXPECT_EQ(c.Free.Rounds, 0);
    for (int v : {c.Build.Items, c.Build.Judges, c.Compulsory.Items, c.Compulsory.Judges,
                  c.Free.Items, c.Free.Judges}) {
        // Items and judges have a lower bound of 1, so even counts that were never read come out
        // as 1, while rounds may be 0.
        EXPECT_EQ(v, 1);
    }
    EXPECT_EQ(c.Build.BonusPercent, 0);
    EXPECT_EQ(c.Free.ExtraEnabled, 0);
    EXPECT_EQ(c.Free.Title, "");
    EXPECT_EQ(c.Build.ShortName, "");
    EXPECT_EQ(c.Build.DefaultK[1], 0);
}

TEST(ContestConfigReader, CountsAreClampedBonusIsNot) {
    const TContestConfig c = ReadFrom(
        "x\nB\n2 20 7 150 3 B\nC\n4 0 -2 -5 0 C\nF\n-1 16 6 0 0 F\n"
        "1\n2\n");
    EXPECT_EQ(c.Build.Rounds, 1);
    EXPECT_EQ(c.Build.Items, 15);
    EXPECT_EQ(c.Build.Judges, 5);
    EXPECT_EQ(c.Build.BonusPercent, 150);
    EXPECT_EQ(c.Build.ExtraEnabled, 3);
    EXPECT_EQ(c.Compulsory.Rounds, 3);
    EXPECT_EQ(c.Compulsory.Items, 1);
    EXPECT_EQ(c.Compulsory.Judges, 1);
    EXPECT_EQ(c.Compulsory.BonusPercent, -5);
    EXPECT_EQ(c.Free.Rounds, 0);
    EXPECT_EQ(c.Free.Items, 15);
    EXPECT_EQ(c.Free.Judges, 5);
}

TEST(ContestConfigReader, ShortNameStartsAfterExactlyOneSeparator) {
    const TContestConfig c =
        ReadFrom("x\nB\n1 1 1 0 0  Bau mit Blank\nC\n1 1 1 0 0\nF\n0 1 1 0 0 Kuer \n1\n1\n");
    // Two blanks follow the fifth number: the first is the separator, the second belongs to the
    // name. Trailing blanks are kept too, as in "Kuer " below.
    EXPECT_EQ(c.Build.ShortName, " Bau mit Blank");
    EXPECT_EQ(c.Compulsory.ShortName, "");  // the line ends right after the fifth number
    EXPECT_EQ(c.Free.ShortName, "Kuer ");
    EXPECT_EQ(c.Free.Title, "F");
}

// Numbers are taken until the section's item count is met, running on into the next line if
// needed, and the rest of the line last used is dropped. With 2 build items, "1" then "2 3" gives
// build 1 and 2, drops the 3, and compulsory starts at "4 5". A malformed number ends the reading,
// so the free entries after "3 x" stay 0.
TEST(ContestConfigReader, DefaultKLines) {
    struct Case {
        const char* name;
        const char* kLines;
        int freeRounds;
        // Written into the text as it stands; 0 is held to 1 by the reader, which is why that row
        // still reads one number.
        int buildItems;
        std::vector<int> build, compulsory, free;
    };
    const Case cases[] = {
        {"free line skipped without free rounds", "1 2\n3 4\n5 6\n", 0, 2, {1, 2}, {3, 4}, {0, 0}},
        {"free line read with free rounds", "1 2\n3 4\n5 6\n", 1, 2, {1, 2}, {3, 4}, {5, 6}},
        {"surplus numbers ignored", "1 2 9 9\n3 4 9\n5 6 9\n", 1, 2, {1, 2}, {3, 4}, {5, 6}},
        {"short line 8 takes from line 9", "1\n2 3\n4 5\n6 7\n", 1, 2, {1, 2}, {4, 5}, {6, 7}},
        {"zero items read one number", "7 8\n3 4\n5 6\n", 1, 0, {7, 0}, {3, 4}, {5, 6}},
        {"malformed line 9 keeps what was read", "1 2\n3 x\n5 6\n", 1, 2, {1, 2}, {3, 0}, {0, 0}},
        {"missing lines read as 0", "1 2\n", 1, 2, {1, 2}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        // Builds the seven head lines, then appends the K lines. Compulsory has 0 rounds in every
        // row and its K line is read all the same; only the free line depends on its rounds.
        const std::string text = "x\nB\n1 " + std::to_string(c.buildItems) +
                                 " 3 0 0 B\nC\n0 2 3 0 0 C\nF\n" + std::to_string(c.freeRounds) +
                                 " 2 3 0 0 F\n" + c.kLines;
        const TContestConfig config = ReadFrom(text);
        for (int i = 1; i <= 2; ++i) {
            // The expected vectors count from 0, DefaultK from 1.
            EXPECT_EQ(config.Build.DefaultK[i], c.build[i - 1]) << c.name << " build " << i;
            EXPECT_EQ(config.Compulsory.DefaultK[i], c.compulsory[i - 1]) << c.name << " c " << i;
            EXPECT_EQ(config.Free.DefaultK[i], c.free[i - 1]) << c.name << " free " << i;
        }
    }
}

TEST(ContestConfigReader, FailureInHeadLinesKeepsWhatWasReadAndSkipsDefaults) {
    const TContestConfig c =
        ReadFrom("x\nBau\n1 8 5 1O 1 Bau\nPflicht\n3 10 5 0 1 P\nF\n1 1 1 0 0 F\n1 2\n3\n4\n");
    EXPECT_EQ(c.Build.Title, "Bau");
    EXPECT_EQ(c.Build.Rounds, 1);
    EXPECT_EQ(c.Build.Items, 8);
    EXPECT_EQ(c.Build.Judges, 5);
    EXPECT_EQ(c.Build.BonusPercent, 0);
    EXPECT_EQ(c.Build.ShortName, "");
    EXPECT_EQ(c.Compulsory.Rounds, 0);
    EXPECT_EQ(c.Compulsory.Items, 1);
    EXPECT_EQ(c.Free.Judges, 1);
    EXPECT_EQ(c.Build.DefaultK[1], 0);
}

// Where a configuration stops being read as it stands; the values are today's fallback.
TEST(ContestConfigReader, IncompleteFilesAreNamedWithTheirLine) {
    std::string full;
    // Turns each LF into CR LF, so the offsets cut from this text below count two bytes per line
    // end.
    for (const char* c = FullConfig; *c != '\0'; ++c)
        full += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    const std::size_t line8 = full.find("1 2 3 4 5 6 7 8\r\n");
    const std::size_t line10 = full.find("11 12");
    struct Case {
        std::string bytes;
        int line;  // 0: read whole
        const char* reason;
    };
    const Case cases[] = {
        {full, 0, ""},
        {full.substr(0, full.find("anything")), 0, ""},  // ends after line 10
        {"", 1, "Datei ist leer"},
        {"<html>\r\n<body>\r\nNicht gefunden\r\n", 3, "fehlerhafte Zahl"},
        {full.substr(0, line8), 8, "Datei endet vorzeitig"},
        {full.substr(0, line8 + 5), 8, "Datei endet vorzeitig"},  // "1 2 3" of 8 numbers
        // Line 10 holds its nine numbers, the last one cut: "... 18 1".
        {full.substr(0, line10 + 25), 10, "Datei endet mitten in der Zeile"},
        {full.substr(0, line10 - 2), 9, "Datei endet vorzeitig"},  // line 9 cut, 10 missing
        {"T\r\nB\r\n1 8 5 10 1 Bau\r\nP\r\n3 x 5 0 1 P\r\n", 5, "fehlerhafte Zahl"},
        // Without free rounds line 10 is not read, so nine lines are whole.
        {"T\r\nB\r\n1 1 5 10 1 Bau\r\nP\r\n1 1 5 0 1 P\r\nK\r\n0 1 4 0 0 K\r\n1\r\n2\r\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ContestConfigRead read = ParseContestConfigFile(c.bytes);
        // The configuration is the one read without the report.
        EXPECT_EQ(read.Config.Build.Items, ParseContestConfig(c.bytes).Build.Items);
        if (c.line == 0) {
            EXPECT_FALSE(read.Fault);
            continue;
        }
        // ASSERT leaves the test at once, which keeps the dereferences below from touching an
        // empty Fault.
        ASSERT_TRUE(read.Fault);
        EXPECT_EQ(read.Fault->FileName, "qm7.ini");
        EXPECT_EQ(read.Fault->Line, c.line);
        EXPECT_EQ(read.Fault->Reason, c.reason);
    }
}

TEST(ContestConfigReader, FileThatCannotBeReadIsNamedAndGivesTheDefaults) {
    TempDir dir;
    EXPECT_FALSE(ReadContestConfigFile(dir.path()).Fault);  // missing: no report
    QDir(dir.path()).mkdir("qm7.ini");
    const ContestConfigRead read = ReadContestConfigFile(dir.path());
    EXPECT_EQ(read.Config.Compulsory.Rounds, 0);
    ASSERT_TRUE(read.Fault);
    EXPECT_EQ(ConfigIncompleteMessage(*read.Fault),
              " Die Datei qm7.ini konnte nicht vollständig gelesen werden (ab Zeile 1: keine "
              "gewöhnliche Datei).\nAb dieser Zeile gelten die Standardwerte.");
}

// Every count held to its range is reported with its line and both values; a reading that
// gives the same configuration either way; counts of lines not read give no report.
TEST(ContestConfigReader, ClampedCountsAreReportedWithoutChangingTheRead) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> clamped;  // "line section what read->taken"
    };
    const Case cases[] = {
        {"all in range",
         "x\r\nB\r\n1 8 5 10 1 B\r\nC\r\n3 10 5 0 1 C\r\nF\r\n0 1 1 0 0 F\r\n"
         "1\r\n2\r\n",
         {}},
        {"every count outside",
         "x\r\nB\r\n2 20 7 150 3 B\r\nC\r\n4 0 -2 -5 0 C\r\nF\r\n-1 16 6 0 0 F\r\n1\r\n2\r\n",
         {"3 1 Schalter (ein/aus) 2->1", "3 1 Anzahl der Wertungspunkte 20->15",
          "3 1 Anzahl der Punktwerter 7->5", "5 2 Durchgänge 4->3",
          "5 2 Anzahl der Wertungspunkte 0->1", "5 2 Anzahl der Punktwerter -2->1",
          "7 3 Durchgänge -1->0", "7 3 Anzahl der Wertungspunkte 16->15",
          "7 3 Anzahl der Punktwerter 6->5"}},
        {"numbers after blank lines",
         "x\r\nB\r\n\r\n1 8 9 0 0 B\r\nC\r\n1 1 1 0 0 C\r\nF\r\n"
         "0 1 1 0 0 F\r\n1\r\n1\r\n",
         {"4 1 Anzahl der Punktwerter 9->5"}},
        {"cut after the build line",
         "x\r\nB\r\n1 8 9 0 0 B\r\nC\r\n",
         {"3 1 Anzahl der Punktwerter 9->5"}},
        {"malformed compulsory line", "x\r\nB\r\n1 8 5 0 0 B\r\nC\r\n3 x 0 0 0 C\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ContestConfigRead read = ParseContestConfigFile(c.bytes);
        // Flattened to text so that one comparison covers number, order and content of the
        // entries: by line, then rounds, items, judges.
        std::vector<std::string> clamped;
        for (const ClampedValue& v : read.Clamped)
            clamped.push_back(std::to_string(v.Line) + " " + std::to_string(v.Section) + " " +
                              v.What + " " + std::to_string(v.Read) + "->" +
                              std::to_string(v.Taken));
        EXPECT_EQ(clamped, c.clamped);
        EXPECT_EQ(read.Config, ParseContestConfig(c.bytes));
    }
}
