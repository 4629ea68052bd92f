// Writing the contest file: the columns, round trips under different configurations,
// the recomputation before writing, values too wide for their column, and the locale.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <clocale>
#include <ctime>
#include <limits>

#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "DateTimeText.h"
#include "TempDir.h"
#include "TextColumns.h"

using namespace qm7;
using namespace contest_test;

namespace {

// Writes the table of state into name in dir through SaveContestFile.
std::string WriteToFile(ContestState& state, const TempDir& dir, const QString& name) {
    state.ContestFileName = LocalName(dir.filePath(name));
    state.ContestFileOpen = true;
    const FileStatus status = SaveContestFile(state);
    EXPECT_TRUE(status) << status.message;
    return ReadBytes(dir.filePath(name));
}

// The last line holds the date and time of writing, so two files written at different moments can
// only be compared without it. An empty list is returned as it is, because pop_back on an empty
// vector is undefined.
std::vector<std::string> WithoutTrailer(std::vector<std::string> lines) {
    if (!lines.empty())
        lines.pop_back();
    return lines;
}

// Counts the places where a run of non-blanks begins, so the width of the gaps does not matter: "
// 100.0     0.0" gives 2. Two values written without a blank between them would count as one.
int CountValues(const std::string& line) {
    int count = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' '))
            ++count;
    }
    return count;
}

}  // namespace

TEST(ContestFileWriter, MusterFileIsWrittenAgainLineForLine) {
    // Without catalogues the values are written as read; with them every value is
    // computed again and comes out the same.
    for (const bool withCatalogues : {false, true}) {
        SCOPED_TRACE(withCatalogues);
        TempDir dir;
        auto state = NewState(MusterConfig());
        if (withCatalogues)
            LoadMusterCatalogues(*state);
        const std::string fixture = FixtureBytes("muster.dat");
        ASSERT_TRUE(ParseContestFile(*state, fixture));

        const std::string written = WriteToFile(*state, dir, "muster.dat");
        // SplitLines cuts only at CR LF, so a line ended by a bare LF would merge with its
        // neighbour and show up as a difference here.
        EXPECT_EQ(WithoutTrailer(SplitLines(written)), WithoutTrailer(SplitLines(fixture)));
        ASSERT_GE(written.size(), 2u);
        EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'),
                  std::count(written.begin(), written.end(), '\r'));

        const std::string trailer = SplitLines(written).back();
        const std::string date =
            SystemDateLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(trailer.rfind(" QM7 - " + date + " ", 0), 0u) << trailer;
        // The prefix is 7 characters of " QM7 - ", the date and one blank, hence 8 plus the length
        // of the date; what remains is the time.
        const QString time = QString::fromLatin1(trailer.substr(8 + date.size()));
        // The separators may be any non-digit, since they depend on the system's format. The
        // pattern is not anchored, so an hour of one or two digits fits: in "14:05:07" it matches
        // from the 4.
        EXPECT_TRUE(QRegularExpression("\\d\\D\\d\\d\\D\\d\\d").match(time).hasMatch()) << trailer;
        const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
        // Every string contains the empty string, so without this check an empty abbreviation
        // would fail the test.
        if (!zone.isEmpty()) {
            EXPECT_FALSE(time.contains(zone)) << trailer;
        }
    }
}

TEST(ContestFileWriter, RoundTripsUnderEveryShapeOfContest) {
    struct Case {
        const char* what;
        TContestConfig config;
        int totalsOnLastLine;
    };
    // The last line of a block has the build result and the overall total under each shape, also
    // with build judging off. One kind of flight round adds its own total, which makes 3; both
    // kinds add two totals and the flight total, which makes 5.
    const Case cases[] = {
        {"five judges everywhere", Shape(1, 3, 5, 3, 2, 5, 3, 2, 5), 5},
        {"no free rounds", Shape(1, 2, 4, 2, 3, 3, 0, 1, 1), 3},
        {"no flight rounds", Shape(1, 4, 2, 0, 1, 1, 0, 1, 1), 2},
        {"no compulsory rounds", Shape(1, 1, 1, 0, 1, 1, 2, 3, 4), 3},
        {"build judging off", Shape(0, 2, 3, 1, 2, 3, 2, 2, 2), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto state = NewState(c.config);
        // No catalogues are loaded, so saving does not compute anew and the made-up values, which
        // do not add up, reach the file unchanged.
        FillTable(*state, 3);
        state->Participants[2].Build.JudgeSums[1] = -123.4;  // a dropped judge
        state->Participants[3].Build.BonusFlag = true;
        const std::string written = WriteToFile(*state, dir, "runde.dat");

        const auto lines = SplitLines(written);
        // The very last line is the trailer, so the totals of participant 3 are on the line before
        // it.
        EXPECT_EQ(CountValues(lines[lines.size() - 2]), c.totalsOnLastLine);
        // A block has 6 lines of personal data, then for the build judging and each round its
        // items plus two lines (judge sums with score, flag with bonus and extra points), then the
        // totals. For the first case that is 6 + 5 + 12 + 12 + 1 = 36, and the file has 1 + 3 * 36
        // + 1 = 110 lines.
        const int blockLines = 6 + (c.config.Build.Items + 2) +
                               c.config.Compulsory.Rounds * (c.config.Compulsory.Items + 2) +
                               c.config.Free.Rounds * (c.config.Free.Items + 2) + 1;
        EXPECT_EQ(lines.size(), 1u + 3 * blockLines + 1);

        // The reading state needs the same configuration, because the numbers of items, judges and
        // rounds decide which line and column belongs to which field.
        auto reread = NewState(c.config);
        ASSERT_TRUE(LoadContestFile(*reread, state->ContestFileName));
        ASSERT_EQ(reread->ParticipantCount, 3);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_TRUE(reread->Participants[n] == state->Participants[n]) << "participant " << n;
        }
        EXPECT_EQ(reread->Participants[2].Build.JudgeSums[1], -123.4);
    }
}

TEST(ContestFileWriter, RecomputesEveryParticipantBeforeWriting) {
    // Five build judges: the highest and the lowest judge sum are written negated.
    TContestConfig config = MusterConfig();
    config.Build.Judges = 5;
    TempDir dir;
    auto state = NewState(config);
    LoadMusterCatalogues(*state);
    state->ParticipantCount = 2;
    // Only raw entries are set; sums and totals stay zero until saving computes them. Participant
    // n gets the points 1 + n to 5 + n for item 1, so with K 10 the judge sums are 20 to 60 for
    // the first and 30 to 70 for the second.
    for (int n = 1; n <= 2; ++n) {
        TParticipant& p = state->Participants[n];
        p.Name = "P" + std::to_string(n);
        p.Build.KIndex[1] = 1;  // K 10
        p.Build.KIndex[2] = 3;  // K 5
        for (int j = 1; j <= 5; ++j)
            p.Build.Points[1][j] = j + n;
        p.Compulsory[1].KIndex[1] = 1;
        p.Compulsory[1].KIndex[2] = 1;
    }
    state->CurrentNumber = 1;
    const std::string written = WriteToFile(*state, dir, "neu.dat");

    const auto lines = SplitLines(written);
    // Block of participant 1: line 10 holds the judge sums 20, 30, 40, 50, 60.
    EXPECT_EQ(lines[9], "   -20.0    30.0    40.0    50.0   -60.0   120.0");
    // Participant 2 is not the selected one, yet is computed too: 30 and 70 drop out, and 40 + 50
    // + 60 gives 150.
    EXPECT_EQ(state->Participants[2].Build.JudgeSums[5], -70.0);
    EXPECT_EQ(state->Participants[2].Build.Result, 150.0);

    auto reread = NewState(config);
    ASSERT_TRUE(LoadContestFile(*reread, state->ContestFileName));
    // The minus sign is the mark of a dropped judge and has to survive reading; the total of 120
    // is 30 + 40 + 50 without the two marked sums.
    EXPECT_EQ(reread->Participants[1].Build.JudgeSums[1], -20.0);
    EXPECT_EQ(reread->Participants[1].Build.JudgeSums[5], -60.0);
    EXPECT_EQ(reread->Participants[1].OverallTotal, 120.0);
}

TEST(ContestFileWriter, WorkingCopyAndRefreshAfterWriting) {
    struct Case {
        int currentNumber, refreshBefore, refreshAfter;
    };
    // A save asks for a refresh of the current participant only if no other request is waiting: a
    // pending reload of the table must not be replaced by the smaller request. The last case has
    // nobody selected, so there is nothing to report.
    for (const Case c : {Case{2, RefreshNothing, RefreshCurrentChanged},
                         Case{2, RefreshTableReloaded, RefreshTableReloaded},
                         Case{0, RefreshParticipantAdded, RefreshParticipantAdded}}) {
        TempDir dir;
        auto state = NewState(MusterConfig());
        FillTable(*state, 3);
        state->CurrentNumber = c.currentNumber;
        // This name is in no table record, so it shows afterwards whether the working copy was
        // replaced.
        state->CurrentParticipant.Name = "nicht gespeichert";
        state->RefreshRequest = c.refreshBefore;
        WriteToFile(*state, dir, "a.dat");
        if (c.currentNumber >= 1) {
            EXPECT_TRUE(state->CurrentParticipant == state->Participants[c.currentNumber]);
        } else {
            // Nobody selected: the working copy is not replaced by a table record.
            EXPECT_EQ(state->CurrentParticipant.Name, "nicht gespeichert");
        }
        EXPECT_EQ(state->RefreshRequest, c.refreshAfter);
    }
}

TEST(ContestFileWriter, TableIsPlacedOnTheFinalTotalsAfterWriting) {
    TempDir dir;
    auto state = NewState(MusterConfig());
    LoadMusterCatalogues(*state);
    state->ParticipantCount = 3;
    // One judge's points under K 10 give judge sums of 50, 90 and 70, so the expected places are
    // 3, 1 and 2. The order differs from that of the table, so places simply numbered by position
    // would fail.
    const double points[] = {5.0, 9.0, 7.0};
    for (int n = 1; n <= 3; ++n) {
        TParticipant& p = state->Participants[n];
        p.Build.KIndex[1] = 1;
        p.Build.Points[1][1] = points[n - 1];
        p.OverallPlace = 0;
    }
    state->CurrentNumber = 1;
    WriteToFile(*state, dir, "a.dat");
    EXPECT_EQ(state->Participants[1].OverallPlace, 3);
    EXPECT_EQ(state->Participants[2].OverallPlace, 1);
    EXPECT_EQ(state->Participants[3].OverallPlace, 2);
    // The working copy has to carry the new place as well, so it must not be left at its state
    // from before the placing.
    EXPECT_EQ(state->CurrentParticipant.OverallPlace, 3);
}

TEST(ContestFileWriter, EmptyContestIsAnEmptyFile) {
    TempDir dir;
    auto state = NewState(MusterConfig());
    // The file exists with other content beforehand, so the empty result proves that it was
    // overwritten and not just left out. An empty contest gets neither a first line nor a trailer.
    dir.writeLines("leer.dat", "old content\n");
    EXPECT_EQ(WriteToFile(*state, dir, "leer.dat"), "");

    auto reread = NewState(MusterConfig());
    // The table is filled first, so that a count of 0 can only come from loading the empty file.
    FillTable(*reread, 2);
    ASSERT_TRUE(LoadContestFile(*reread, state->ContestFileName));
    EXPECT_EQ(reread->ParticipantCount, 0);
}

TEST(ContestFileWriter, WideValuesStaySeparated) {
    auto state = NewState(Shape(1, 1, 4, 0, 1, 1, 0, 1, 1));
    TParticipant& p = state->Participants[1];
    p.Build.KIndex[1] = 123;            // first on its line: no blank added
    p.Build.Points[1][1] = 123456.7;    // longer than its column of 6
    p.Build.Points[1][2] = 1234.5;      // fills its column exactly
    p.Build.Points[1][3] = -999.9;      // fills it with the sign
    p.Build.Points[1][4] = 99.9;        // fits
    p.Build.JudgeSums[1] = -1234567.8;  // first on its line
    p.Build.JudgeSums[2] = 12345678.9;
    p.Build.Bonus = 1234567.8;  // after the flag
    p.OverallTotal = -123456789.25;
    state->ParticipantCount = 1;

    std::string bytes;
    ASSERT_TRUE(FormatContestFile(*state, "", bytes));
    const auto lines = SplitLines(bytes);
    // The K index comes first with width 2 and needs no blank in front even when it is too long.
    // Each point value has width 6: "1234.5" and "-999.9" fill it and get one extra blank, while
    // "99.9" is padded with two.
    EXPECT_EQ(lines[7], "123 123456.7 1234.5 -999.9  99.9");
    EXPECT_EQ(lines[8], "-1234567.8 12345678.9     0.0     0.0     0.0");
    EXPECT_EQ(lines[9], "F 1234567.8   0.0   0.0   0.0     0.0     0.0");
    EXPECT_EQ(lines[10], "      0.00 -123456789.25");

    auto reread = NewState(state->Config);
    ASSERT_TRUE(ParseContestFile(*reread, bytes));
    // Widened columns shift everything to their right, so the values must be found by the blanks
    // between them rather than by fixed positions.
    EXPECT_TRUE(reread->Participants[1] == p);
}

// The file right-aligns the text it writes: a value whose rounding adds an integer digit
// takes one blank less than its unrounded digits suggest, in every column of a block. A
// value that fills its column still gets the blank that keeps it apart.
TEST(ContestFileWriter, ColumnsAlignTheRoundedText) {
    struct Case {
        double value;      // every one-decimal field of the build judging
        const char* text;  // its text with one decimal
        double total;      // the overall total (two decimals)
        const char* totalText;
    };
    // The unrounded 9.95 has one integer digit, but its text "10.0" has two. Padding worked out
    // from the number instead of the text would make the column one character too wide.
    const double bonus = 10 * 99.5 * 0.01;  // a 10 % bonus of 99.5, just above 9.95
    const Case cases[] = {
        {bonus, "10.0", 9.999, "10.00"},
        {99.96, "100.0", 99.996, "100.00"},
        {-bonus, "-10.0", -9.999, "-10.00"},
        {999.96, "1000.0", 9999999.996, "10000000.00"},  // fills the point column
        // At the edges of the common one-decimal values
        {9999.94, "9999.9", 0.0, "0.00"},
        {9999.96, "10000.0", 0.0, "0.00"},
        {-999.94, "-999.9", 0.0, "0.00"},
        {-99.94, "-99.9", 0.0, "0.00"},
        {-0.04, "0.0", 0.0, "0.00"},
    };
    // The expected rule, written independently of the writer: column("10.0", 6) gives "  10.0",
    // and column("1000.0", 6) gives " 1000.0" with 7 characters, since a text that fills its
    // column still needs a blank. It leaves out the exception for the first value on a line, which
    // these cases do not reach: the longest text has 7 characters and the first judge sum has
    // width 8.
    const auto column = [](const std::string& text, std::size_t width) {
        return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
    };
    for (const Case& c : cases) {
        auto state = NewState(Shape(1, 1, 1, 0, 0, 0, 0, 0, 0));
        TParticipant& p = state->Participants[1];
        p.Build.KIndex[1] = 1;
        p.Build.Points[1][1] = c.value;
        p.Build.JudgeSums[1] = c.value;
        p.Build.Score = c.value;
        p.Build.BonusFlag = true;
        p.Build.Bonus = c.value;
        for (int e = 1; e <= MaxExtraPoints; ++e)
            p.Build.ExtraPoints[e] = c.value;
        p.Build.ExtraSum = c.value;
        p.Build.Result = c.value;
        p.OverallTotal = c.total;
        state->ParticipantCount = 1;

        std::string bytes;
        ASSERT_TRUE(FormatContestFile(*state, "", bytes));
        const auto lines = SplitLines(bytes);
        const std::string t = c.text;
        SCOPED_TRACE(t);
        EXPECT_EQ(lines[7], " 1" + column(t, 6));
        EXPECT_EQ(lines[8], column(t, 8) + column(t, 8));
        // After the flag the bonus has width 7, the three extra points 6 each, the extra sum and
        // the result 8 each. "10000.0" fills the bonus column exactly.
        EXPECT_EQ(lines[9], "T" + column(t, 7) + column(t, 6) + column(t, 6) + column(t, 6) +
                                column(t, 8) + column(t, 8));
        // The result appears twice in a block, above with one decimal and here with two, so the
        // same value can round differently: 99.96 is "100.0" there and "99.96" here.
        EXPECT_EQ(lines[10], column(FormatFixed(c.value, 2), 10) + column(c.totalText, 10));
    }
    // The two lines of the example, written out.
    auto state = NewState(Shape(1, 1, 1, 0, 0, 0, 0, 0, 0));
    state->Participants[1].Build.BonusFlag = true;
    state->Participants[1].Build.Bonus = bonus;
    state->Participants[1].Build.JudgeSums[1] = 99.96;
    state->ParticipantCount = 1;
    std::string bytes;
    ASSERT_TRUE(FormatContestFile(*state, "", bytes));
    const auto lines = SplitLines(bytes);
    EXPECT_EQ(lines[8], "   100.0     0.0");
    EXPECT_EQ(lines[9], "T   10.0   0.0   0.0   0.0     0.0     0.0");
}

TEST(ContestFileWriter, TextsCannotBreakTheLines) {
    auto state = NewState(MusterConfig());
    FillTable(*state, 2);
    // CR and LF each become one blank, hence the two blanks expected below. A line break let
    // through would move all later lines down by one, which is why participant 2 is compared as
    // well.
    state->Participants[1].Name = "zwei\r\nZeilen";
    std::string bytes;
    ASSERT_TRUE(FormatContestFile(*state, "", bytes));
    auto reread = NewState(MusterConfig());
    ASSERT_TRUE(ParseContestFile(*reread, bytes));
    EXPECT_EQ(reread->Participants[1].Name, "zwei  Zeilen");
    EXPECT_TRUE(reread->Participants[2] == state->Participants[2]);
}

TEST(ContestFileWriter, NumbersIgnoreTheLocale) {
    // A German locale, where one is installed, and German as Qt's default locale.
    const std::string oldCLocale = std::setlocale(LC_ALL, nullptr);
    // Systems name the locale differently, and the first name accepted stays set. If none is
    // installed, the C locale is unchanged and only Qt's default is German.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"}) {
        if (std::setlocale(LC_ALL, name) != nullptr)
            break;
    }
    const QLocale oldDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    TempDir dir;
    auto state = NewState(MusterConfig());
    LoadMusterCatalogues(*state);
    const std::string fixture = FixtureBytes("muster.dat");
    const bool parsed = static_cast<bool>(ParseContestFile(*state, fixture));
    const std::string written = parsed ? WriteToFile(*state, dir, "de.dat") : std::string();

    // Both locales are global to the process and are put back before any ASSERT, since a failing
    // ASSERT leaves the function and the following tests would run in German. For the same reason
    // the result of parsing is only kept in a variable above.
    std::setlocale(LC_ALL, oldCLocale.c_str());
    QLocale::setDefault(oldDefault);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(state->Participants[1].Compulsory[1].Bonus, 26.7);
    // A decimal comma in the written numbers would show as a difference from the fixture.
    EXPECT_EQ(WithoutTrailer(SplitLines(written)), WithoutTrailer(SplitLines(fixture)));
}

TEST(ContestFileWriter, ValueWithoutTextIsRefused) {
    // Points that overflow in the computation: the old file is kept.
    TempDir dir;
    dir.writeLines("alt.dat", "0\n");
    auto state = NewState(MusterConfig());
    LoadMusterCatalogues(*state);
    FillTable(*state, 1);
    state->Participants[1].Build.KIndex[1] = 1;  // K 10
    // The value itself is finite, but multiplied by K 10 it exceeds the range of a double and
    // becomes infinite, which has no decimal text.
    state->Participants[1].Build.Points[1][1] = 1e308;
    state->ContestFileName = LocalName(dir.filePath("alt.dat"));
    state->ContestFileOpen = true;
    // Called directly, because WriteToFile expects the save to succeed.
    const FileStatus status = SaveContestFile(*state);
    EXPECT_EQ(status.message, " Ungültiger Zahlenwert, die Datei wurde nicht gespeichert!");
    EXPECT_EQ(ReadBytes(dir.filePath("alt.dat")), "0\r\n");
}

// Timed only in optimised builds without sanitizers. The time is the process's CPU
// time, so that other programs on a busy machine do not count.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
TEST(ContestFileWriter, FullSizeSaveAndLoadAreFast) {
    TempDir dir;
    auto state = NewState(FullSizeConfig());
    LoadMusterCatalogues(*state);
    FillTable(*state, MaxParticipants);
    state->CurrentNumber = 1;
    state->ContestFileName = LocalName(dir.filePath("voll.dat"));
    state->ContestFileOpen = true;
    // Joins seconds and nanoseconds into microseconds: 2 s and 5000000 ns give 2005000. The LL
    // constant keeps the product in 64 bits at least.
    auto cpuMicros = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
    };
    // The fastest of five runs counts, as it is the one least disturbed by cold caches. Starting
    // at the largest value lets the first run always replace it.
    long long best = std::numeric_limits<long long>::max();
    for (int run = 0; run < 5; ++run) {
        const long long start = cpuMicros();
        ASSERT_TRUE(SaveContestFile(*state));
        // Loading goes into the same state, so each further run saves what the one before has read
        // back.
        ASSERT_TRUE(LoadContestFile(*state, state->ContestFileName));
        best = std::min(best, cpuMicros() - start);
    }
    EXPECT_EQ(state->ParticipantCount, MaxParticipants);
    RecordProperty("save_and_load_cpu_us", static_cast<int>(best));
    // The limit is 16 ms of CPU time for one save and one load together.
    EXPECT_LT(best, 16000);
}
#endif
