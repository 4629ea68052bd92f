/*
 * Pins the exact text of the ranking lists, blanks included, for the four section lists, the
 * overall list and the lines of the overall file. States are filled by hand with totals and
 * placings, and MakeRankingList and GesamtFileLines only have to select, order and format them.
 * Both return two heading lines followed by one line per participant with a valid placing, so the
 * participants start at index 2. The cases then go through ties, stale placings, empty tables,
 * absent sections, cut names and totals whose rounding adds a digit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rankings.h"

using namespace qm7;

namespace {

// One table record in short form; the single total and placing are used for every ranking.
struct Entry {
    const char* name;
    const char* model;
    double total;
    int32_t place;
};

// A contest with short names "Bau", "Pflicht" and "Kür" (Windows-1252) and all three
// sections present.
ContestState MakeState() {
    ContestState state;
    // The round counts matter here only by being above zero, which makes a section present in the
    // overall title.
    state.Config.Build.Rounds = 1;
    state.Config.Compulsory.Rounds = 3;
    state.Config.Free.Rounds = 2;
    state.Config.Build.ShortName = "Bau";
    state.Config.Compulsory.ShortName = "Pflicht";
    state.Config.Free.ShortName = "K\xFCr";
    return state;
}

// Sets the same total and placing in every ranking, so each list shows the same order.
void AddParticipants(ContestState& state, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        // Raises the count before using it as index, because slots are counted from 1. Entries are
        // appended, so a second call would continue after the first.
        TParticipant& p = state.Participants[++state.ParticipantCount];
        p.Name = e.name;
        p.Model = e.model;
        // No sum is formed: the overall total equals the build result here, although real scores
        // would add up. The lists print the stored fields as they are.
        p.Build.Result = p.CompulsoryTotal = p.FreeTotal = p.FlightTotal = p.OverallTotal = e.total;
        p.BuildPlace = p.CompulsoryPlace = p.FreePlace = p.FlightPlace = p.OverallPlace = e.place;
    }
}

}  // namespace

// One section list with the text expected for its caption, its two heading lines and its single
// participant line. The title differs from the caption by one leading blank.
struct SectionCase {
    RankingKind kind;
    const char* caption;
    const char* title;
    const char* header;
    const char* line;
};

TEST(Rankings, SectionListsHaveTheirCaptionHeadingsAndColumns) {
    ContestState state = MakeState();
    AddParticipants(state, {{"Huber", "Bf 109", 123.45, 1}});
    const SectionCase cases[] = {
        {RankingKind::Build, "Ergebnis Bau", " Ergebnis Bau",
         "Platz Name             Modell         Bau",
         "  1.  Huber            Bf 109         123.5"},
        {RankingKind::Compulsory, "Ergebnis Pflicht", " Ergebnis Pflicht",
         "Platz Name             Modell         Pflicht",
         "  1. Huber            Bf 109         123.5"},
        {RankingKind::Free, "Ergebnis K\xFCr", " Ergebnis K\xFCr",
         "Platz Name             Modell         K\xFCr",
         "  1. Huber            Bf 109         123.5"},
        {RankingKind::Flight, "Ergebnis Pflicht und K\xFCr", " Ergebnis Pflicht und K\xFCr",
         "Platz Name             Modell         Pflicht, K\xFCr",
         "  1. Huber            Bf 109         123.5"},
    };
    for (const SectionCase& c : cases) {
        const RankingList list = MakeRankingList(state, c.kind);
        EXPECT_EQ(list.caption, c.caption);
        // Ends the test on a wrong count, since the three lines are indexed right after.
        ASSERT_EQ(list.lines.size(), 3u) << c.caption;
        EXPECT_EQ(list.lines[0], c.title);
        EXPECT_EQ(list.lines[1], c.header);
        EXPECT_EQ(list.lines[2], c.line);
    }
    // The build list's name starts under "Name" of the header (column 6), 43 characters.
    const RankingList build = MakeRankingList(state, RankingKind::Build);
    EXPECT_EQ(build.lines[2].size(), 43u);
    EXPECT_EQ(build.lines[2].find("Huber"), build.lines[1].find("Name"));
    // The other section lists start the name one column earlier than the build list, hence 42
    // characters and not 43.
    EXPECT_EQ(MakeRankingList(state, RankingKind::Free).lines[2].size(), 42u);
}

TEST(Rankings, EachListUsesItsOwnPlacingAndTotal) {
    ContestState state = MakeState();
    // Zeros are placeholders; the assignments below give every ranking its own values.
    AddParticipants(state, {{"A", "M", 0, 0}, {"B", "M", 0, 0}});
    TParticipant& a = state.Participants[1];
    TParticipant& b = state.Participants[2];
    // The leader changes from list to list: B leads in build, free and overall, A in compulsory
    // and flight. A list that took its placing or total from another ranking would show a wrong
    // order or a wrong number.
    a.Build.Result = 10, a.BuildPlace = 2, b.Build.Result = 20, b.BuildPlace = 1;
    a.CompulsoryTotal = 30, a.CompulsoryPlace = 1, b.CompulsoryTotal = 25, b.CompulsoryPlace = 2;
    a.FreeTotal = 5, a.FreePlace = 2, b.FreeTotal = 6, b.FreePlace = 1;
    a.FlightTotal = 35, a.FlightPlace = 1, b.FlightTotal = 31, b.FlightPlace = 2;
    a.OverallTotal = 45, a.OverallPlace = 2, b.OverallTotal = 51, b.OverallPlace = 1;
    // Cuts off the two heading lines and returns a copy, because the list itself ends with the
    // lambda.
    const auto lines = [&](RankingKind kind) {
        const RankingList list = MakeRankingList(state, kind);
        return std::vector<std::string>(list.lines.begin() + 2, list.lines.end());
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(lines(RankingKind::Build), (V{"  1.  B                M               20.0",
                                            "  2.  A                M               10.0"}));
    EXPECT_EQ(lines(RankingKind::Compulsory), (V{"  1. A                M               30.0",
                                                 "  2. B                M               25.0"}));
    EXPECT_EQ(lines(RankingKind::Free), (V{"  1. B                M                6.0",
                                           "  2. A                M                5.0"}));
    EXPECT_EQ(lines(RankingKind::Flight), (V{"  1. A                M               35.0",
                                             "  2. B                M               31.0"}));
    // The columns are overall total, build result and flight total: B has 20 + 31 = 51 and A has
    // 10 + 35 = 45.
    EXPECT_EQ(lines(RankingKind::Overall),
              (V{"  1. B                M                  51.0     20.0     31.0",
                 "  2. A                M                  45.0     10.0     35.0"}));
}

TEST(Rankings, OverallListAndFileDifferOnlyInTheBlanksBeforeTheTotal) {
    ContestState state = MakeState();
    AddParticipants(state, {{"Huber", "Bf 109", 0, 1}});
    TParticipant& p = state.Participants[1];
    // 612.25 is exact in binary, so the expected 612.3 fixes how a half is rounded: upwards, where
    // rounding to the even digit would give 612.2. The flight total 432.25 checks the same.
    p.OverallTotal = 612.25;
    p.Build.Result = 180.0;
    p.FlightTotal = 432.25;

    const RankingList list = MakeRankingList(state, RankingKind::Overall);
    const char* title = "Gesamtergebnis ( Bau, Pflicht, K\xFCr )";
    const char* header = "Platz Name             Modell         Gesamt     Bau     Flug";
    EXPECT_EQ(list.caption, title);
    ASSERT_EQ(list.lines.size(), 3u);
    // Unlike in the section lists, title and caption are equal here, without a leading blank.
    EXPECT_EQ(list.lines[0], title);
    EXPECT_EQ(list.lines[1], header);
    EXPECT_EQ(list.lines[2], "  1. Huber            Bf 109            612.3    180.0    432.3");
    // The list line is three characters longer than the file line, 63 to 60. All three are blanks
    // in front of the overall total, and the two totals after it keep their distance.
    EXPECT_EQ(list.lines[2].size(), 63u);

    const std::vector<std::string> file = GesamtFileLines(state);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0], title);
    EXPECT_EQ(file[1], header);
    EXPECT_EQ(file[2], "  1. Huber            Bf 109         612.3    180.0    432.3");
    EXPECT_EQ(file[2].size(), 60u);
}

TEST(Rankings, TiesShareAPlacingInTableOrderAndLeaveAGap) {
    ContestState state = MakeState();
    // Table order differs from placing order; the two on placing 2 are slots 2 and 4.
    AddParticipants(state, {{"Vierter", "M", 70, 4},
                            {"Zweiter A", "M", 80, 2},
                            {"Erster", "M", 90, 1},
                            {"Zweiter B", "M", 80, 2}});
    const std::vector<std::string> file = GesamtFileLines(state);
    // Two heading lines and four participants; the placing 3 that nobody holds leaves no empty
    // line.
    ASSERT_EQ(file.size(), 6u);
    // Fourteen characters cover the placing and the start of the name, enough to tell the two on
    // placing 2 apart. The build list needs fifteen because its names start one column later.
    EXPECT_EQ(file[2].substr(0, 14), "  1. Erster   ");
    EXPECT_EQ(file[3].substr(0, 14), "  2. Zweiter A");
    EXPECT_EQ(file[4].substr(0, 14), "  2. Zweiter B");
    EXPECT_EQ(file[5].substr(0, 14), "  4. Vierter  ");
    const RankingList build = MakeRankingList(state, RankingKind::Build);
    ASSERT_EQ(build.lines.size(), 6u);
    EXPECT_EQ(build.lines[3].substr(0, 15), "  2.  Zweiter A");
    EXPECT_EQ(build.lines[4].substr(0, 15), "  2.  Zweiter B");
}

TEST(Rankings, PlacingsOutsideOneToCountGiveNoLine) {
    ContestState state = MakeState();
    // With three participants, placing 3 is still in range although nobody holds placing 2. "Drei"
    // stands before "Eins" in the table and must come after it in the list.
    AddParticipants(state, {{"Null", "M", 0, 0}, {"Drei", "M", 0, 3}, {"Eins", "M", 0, 1}});
    // Adds a negative placing in the overall ranking to the 0 that the other four have.
    state.Participants[1].OverallPlace = -1;
    for (RankingKind kind : {RankingKind::Build, RankingKind::Compulsory, RankingKind::Free,
                             RankingKind::Flight, RankingKind::Overall}) {
        const RankingList list = MakeRankingList(state, kind);
        // Two heading lines and two participants; "Null" is missing from every kind.
        ASSERT_EQ(list.lines.size(), 4u) << list.caption;
        EXPECT_NE(list.lines[2].find("Eins"), std::string::npos);
        EXPECT_NE(list.lines[3].find("Drei"), std::string::npos);
    }
    // One participant placed 2 of 1 (a stale placing) is not listed.
    ContestState one = MakeState();
    // The upper limit is the number of participants, so the 2 that is in range in a table of two
    // is out of range here.
    AddParticipants(one, {{"Alt", "M", 0, 2}});
    EXPECT_EQ(GesamtFileLines(one).size(), 2u);
}

TEST(Rankings, EmptyTableGivesOnlyTheTwoHeadingLines) {
    const ContestState state = MakeState();
    for (RankingKind kind : {RankingKind::Build, RankingKind::Compulsory, RankingKind::Free,
                             RankingKind::Flight, RankingKind::Overall}) {
        // The headings depend on the configuration and not on the participants, so they stay when
        // no line follows.
        EXPECT_EQ(MakeRankingList(state, kind).lines.size(), 2u);
    }
    EXPECT_EQ(GesamtFileLines(state).size(), 2u);
}

TEST(Rankings, OverallTitleListsThePresentSections) {
    struct Case {
        int32_t build, compulsory, free;
        const char* title;
    };
    const Case cases[] = {
        {1, 3, 2, "Gesamtergebnis ( Bau, Pflicht, K\xFCr )"},
        {0, 2, 1, "Gesamtergebnis ( Pflicht, K\xFCr )"},
        {0, 1, 0, "Gesamtergebnis ( Pflicht )"},
        {1, 0, 0, "Gesamtergebnis ( Bau )"},
        {1, 0, 3, "Gesamtergebnis ( Bau, K\xFCr )"},
        {0, 0, 0, "Gesamtergebnis  )"},
    };
    for (const Case& c : cases) {
        ContestState state = MakeState();
        // The round counts set by MakeState are replaced while the short names stay. A section
        // with 0 rounds must vanish from the title even though it has a name.
        state.Config.Build.Rounds = c.build;
        state.Config.Compulsory.Rounds = c.compulsory;
        state.Config.Free.Rounds = c.free;
        EXPECT_EQ(OverallTitle(state.Config), c.title);
        // The same title has to appear as the result of OverallTitle, as the list's caption and as
        // the first line of the file.
        EXPECT_EQ(MakeRankingList(state, RankingKind::Overall).caption, c.title);
        EXPECT_EQ(GesamtFileLines(state)[0], c.title);
    }
}

TEST(Rankings, NamesAreCutOrFilledToTheirColumns) {
    ContestState state = MakeState();
    // The first 15 characters are "Maximilian Ober" and the sixteenth is the h, so the wider
    // overall column shows one letter more. Twelve characters of the model end with the blank
    // after "Mk".
    AddParticipants(state, {{"Maximilian Oberh\xE4user", "Spitfire Mk IX", 50, 1}});
    // 15 characters in the section lists, 16 in the overall list and file; model 12.
    EXPECT_EQ(MakeRankingList(state, RankingKind::Compulsory).lines[2],
              "  1. Maximilian Ober  Spitfire Mk     50.0");
    EXPECT_EQ(MakeRankingList(state, RankingKind::Overall).lines[2],
              "  1. Maximilian Oberh Spitfire Mk        50.0     50.0     50.0");
    EXPECT_EQ(GesamtFileLines(state)[2],
              "  1. Maximilian Oberh Spitfire Mk     50.0     50.0     50.0");
    // Short texts and Windows-1252 bytes count one character each.
    ContestState shortNames = MakeState();
    // An empty model is filled up to its whole column, so the total keeps its position. Counting
    // the umlaut as two characters, as in UTF-8, would move everything after the name.
    AddParticipants(shortNames, {{"J\xFCrgen", "", 7.5, 1}});
    EXPECT_EQ(MakeRankingList(shortNames, RankingKind::Free).lines[2],
              "  1. J\xFCrgen                            7.5");
}

TEST(Rankings, TotalsAreRoundedAndAWideTotalShiftsTheLine) {
    ContestState state = MakeState();
    // The two lines should end in the same column, since 123.5 has one digit more than 10.0. The
    // second does not, because its blanks are chosen for a number with one integer digit.
    AddParticipants(state, {{"Rund", "M", 123.45, 1}, {"Breit", "M", 9.96, 2}});
    const RankingList list = MakeRankingList(state, RankingKind::Flight);
    ASSERT_EQ(list.lines.size(), 4u);
    EXPECT_EQ(list.lines[2], "  1. Rund             M              123.5");
    // 9.96 counts one integer digit but is written as 10.0: one character more.
    EXPECT_EQ(list.lines[3], "  2. Breit            M                10.0");
    EXPECT_EQ(list.lines[3].size(), list.lines[2].size() + 1);
    // In the overall line the shift moves the following totals as well.
    const std::vector<std::string> file = GesamtFileLines(state);
    // All three totals are 9.96 here and each takes one character too many, so the shift grows
    // from column to column: the last total ends three characters further right than in a line
    // whose totals fit.
    EXPECT_EQ(file[3], "  2. Breit            M                10.0      10.0      10.0");
}
