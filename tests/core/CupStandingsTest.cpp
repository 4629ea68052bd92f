/*
 * Checks how a season of contests becomes a cup table, from the points per placing to the printed
 * lines. Most contests are written by hand as name, club and place; one test instead builds two
 * small judged panels, recomputes them and takes the placings from the computed ranking.
 * MakeCupTable turns a rule and the contests into rows, which are compared as one text per row, so
 * that place, points, brackets and total are checked together. The last test feeds a look-alike
 * pair back into the rule as an alias and builds the table again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CupLines.h"
#include "CupLookAlikes.h"
#include "CupStandings.h"
#include "ScoreComputation.h"
#include "SmallPanel.h"

using namespace qm7;

namespace {

// One row as "place. name, club: cells = total", the cells as the table shows them.
std::string RowText(const CupRow& row) {
    // Brackets and dashes come from CupResultText, so the text also shows which results were left
    // out of the total.
    std::string text = std::to_string(row.place) + ". " + row.name + ", " + row.club + ":";
    for (const auto& result : row.results)
        text += " " + CupResultText(result);
    return text + " = " + std::to_string(row.total);
}

// Keeps the table's own row order, so comparing with the expected list checks the sorting as well.
std::vector<std::string> RowTexts(const CupTable& table) {
    std::vector<std::string> texts;
    for (const CupRow& row : table.rows)
        texts.push_back(RowText(row));
    return texts;
}

CupContest Contest(const char* title, std::vector<CupEntry> entries) {
    return {title, std::move(entries)};
}

// A best count of 0 does not mean that nothing counts: in the points-list case below, Anna's
// single 3 still makes her total 3.
CupRule RuleWith(std::vector<int32_t> points, int32_t best = 0) {
    CupRule rule;
    rule.pointsPerPlace = std::move(points);
    rule.bestCount = best;
    return rule;
}

}  // namespace

TEST(CupStandings, SeasonsGiveTheirTables) {
    struct Case {
        const char* what;
        CupRule rule;
        std::vector<CupContest> contests;
        std::vector<std::string> rows;
    };
    // The variant is given with a trailing blank and a lower-case club, while contest B lists
    // "hans meier" in "MFC Adler". The alias must therefore be matched with the same trimming and
    // case folding as the entries.
    CupRule aliased;
    aliased.aliases = {{"Hans Meier ", "mfc adler", "Hans Maier", "MFC Adler"}};
    // Points follow the placing within a contest, the season's place follows the total: placings 4
    // and 5 beyond the points list both give 0, so Dieter and Emil share season place 4. With two
    // results counting, Anna's 13, 25 and 20 make 25 + 20 = 45 and the 13 is bracketed; of 10, 5,
    // 10, 10 the first and third count. \x96 is the Windows-1252 dash for a contest without a
    // result, as distinct from a scored 0.
    const Case cases[] = {
        {"the default points per placing",
         CupRule{},
         {Contest("A", {{"Anna", "MFC", 1}, {"Bernd", "MFC", 2}, {"Carla", "SFG", 3}}),
          Contest("B", {{"Carla", "SFG", 1}, {"Anna", "MFC", 2}, {"Bernd", "MFC", 3}})},
         {"1. Anna, MFC: 25 20 = 45", "2. Carla, SFG: 16 25 = 41", "3. Bernd, MFC: 20 16 = 36"}},
        {"shared placings share the points of their place, the next place is skipped",
         CupRule{},
         {Contest("A",
                  {{"Anna", "X", 1}, {"Bernd", "X", 2}, {"Carla", "X", 2}, {"Dieter", "X", 4}})},
         {"1. Anna, X: 25 = 25", "2. Bernd, X: 20 = 20", "2. Carla, X: 20 = 20",
          "4. Dieter, X: 13 = 13"}},
        {"beyond the points list a placing gives 0",
         RuleWith({3, 2, 1}),
         {Contest("A", {{"Anna", "X", 1},
                        {"Bernd", "X", 2},
                        {"Carla", "X", 3},
                        {"Dieter", "X", 4},
                        {"Emil", "X", 5}})},
         {"1. Anna, X: 3 = 3", "2. Bernd, X: 2 = 2", "3. Carla, X: 1 = 1", "4. Dieter, X: 0 = 0",
          "4. Emil, X: 0 = 0"}},
        {"only the best two count; of equal points the earlier contest",
         RuleWith({25, 20, 16, 13}, 2),
         {Contest("A", {{"Bernd", "X", 1}, {"Anna", "X", 4}}),
          Contest("B", {{"Anna", "X", 1}, {"Bernd", "X", 2}}),
          Contest("C", {{"Anna", "X", 2}, {"Bernd", "X", 1}})},
         {"1. Bernd, X: 25 (20) 25 = 50", "2. Anna, X: (13) 25 20 = 45"}},
        {"of more equal results than count, the earlier ones count",
         RuleWith({10, 5}, 2),
         {Contest("A", {{"Anna", "X", 1}}), Contest("B", {{"Anna", "X", 2}}),
          Contest("C", {{"Anna", "X", 1}}), Contest("D", {{"Anna", "X", 1}})},
         {"1. Anna, X: 10 (5) 10 (10) = 20"}},
        {"a pilot missing from a contest gets nothing there",
         RuleWith({10, 5}, 2),
         {Contest("A", {{"Anna", "X", 1}}), Contest("B", {{"Bernd", "X", 1}, {"Anna", "X", 2}}),
          Contest("C", {{"Bernd", "X", 1}})},
         {"1. Bernd, X: \x96 10 10 = 20", "2. Anna, X: 10 5 \x96 = 15"}},
        {"name and club are trimmed and compared ignoring case, umlauts too",
         CupRule{},
         {Contest("A", {{"J\xFCrgen Gro\xDF", "MFC \xC4gir", 1}}),
          Contest("B", {{" j\xDCRGEN GRO\xDF ", "mfc \xE4gir  ", 2}})},
         {"1. J\xFCrgen Gro\xDF, MFC \xC4gir: 25 20 = 45"}},
        {"the same name in another club is another pilot",
         CupRule{},
         {Contest("A", {{"Anna", "MFC", 1}}), Contest("B", {{"Anna", "SFG", 1}})},
         {"1. Anna, MFC: 25 \x96 = 25", "1. Anna, SFG: \x96 25 = 25"}},
        {"an alias lists a spelling variant under the pilot's name",
         aliased,
         {Contest("A", {{"Hans Maier", "MFC Adler", 2}, {"Udo", "MFC Adler", 1}}),
          Contest("B", {{"hans meier", "MFC Adler", 1}, {"Udo", "MFC Adler", 3}})},
         {"1. Hans Maier, MFC Adler: 20 25 = 45", "2. Udo, MFC Adler: 25 16 = 41"}},
        {"a pilot placed twice in one contest keeps the better result",
         CupRule{},
         {Contest("A", {{"Anna", "X", 1}, {"Bernd", "X", 2}, {"Anna", "X", 3}})},
         {"1. Anna, X: 25 = 25", "2. Bernd, X: 20 = 20"}},
        {"an empty season", CupRule{}, {}, {}},
    };
    for (const Case& c : cases) {
        const CupTable table = MakeCupTable(c.rule, c.contests);
        EXPECT_EQ(RowTexts(table), c.rows) << c.what;
        // One title is expected per contest, none for the empty season.
        EXPECT_EQ(table.contestTitles.size(), c.contests.size()) << c.what;
    }
}

// Each contest counts its own rounds: the second contest was flown over two compulsory
// rounds, in which Bernd overtakes Anna; the ranking counted is the flight total. Equal
// totals share the season's placing.
TEST(CupStandings, EachContestIsPlacedByItsOwnConfiguration) {
    auto first = qm7::testing::MakePanel(1, 1, true);
    qm7::testing::AddJudged(*first, "Anna", {8});
    qm7::testing::AddJudged(*first, "Bernd", {6});
    RecomputeAllParticipants(*first);

    auto second = qm7::testing::MakePanel(1, 1, true);
    // The configured and the flown number of rounds are raised together, so that round 2 belongs
    // to the contest.
    second->Config.Compulsory.Rounds = 2;
    second->SheetInput.CompulsoryRoundsFlown = 2;
    qm7::testing::AddJudged(*second, "Anna", {8});
    TParticipant& bernd = qm7::testing::AddJudged(*second, "Bernd", {6});
    // Round 2, item 1, judge 1: Bernd gets 12 points here and Anna none, which reverses the 8 to 6
    // of round 1.
    bernd.Compulsory[2].KIndex[1] = 1;
    bernd.Compulsory[2].Points[1][1] = 12;
    // Comes after the direct writes above, so that the computed totals include round 2 before the
    // placings are taken.
    RecomputeAllParticipants(*second);

    CupRule rule;
    rule.ranking = RankingKind::Flight;
    const CupTable table = MakeCupTable(rule, {CupContestOf(*first, rule.ranking, "Mai"),
                                               CupContestOf(*second, rule.ranking, "Juni")});
    EXPECT_EQ(RowTexts(table), (std::vector<std::string>{"1. Anna, MFC Anna: 25 20 = 45",
                                                         "1. Bernd, MFC Bernd: 20 25 = 45"}));
}

TEST(CupStandings, LinesShowPointsBracketsAndTheContestsLegend) {
    // With one result counting, Dieter's 16 from the second contest is bracketed beside his 25 and
    // the total stays 25.
    const CupTable table =
        MakeCupTable(RuleWith({25, 20, 16}, 1),
                     {Contest("a/mai.dat", {{"Dieter Gro\xDF", "MFC Adler", 1}, {"Anna", "X", 2}}),
                      Contest("b/juni.dat", {{"Dieter Gro\xDF", "MFC Adler", 3}})});
    // The numbered column heads stand for the contests, whose titles follow below the table under
    // the same numbers. The strings are Windows-1252, one byte per character, which keeps the
    // columns aligned by length.
    const std::vector<std::string> expected = {
        "Cup-Wertung",
        "Platz Name             Verein              1.    2.  Gesamt",
        "   1. Dieter Gro\xDF      MFC Adler           25  (16)      25",
        "   2. Anna             X                   20     \x96      20",
        "",
        "   1. a/mai.dat",
        "   2. b/juni.dat",
    };
    EXPECT_EQ(CupTableLines(table), expected);
}

TEST(CupLookAlikes, PilotsOneLetterApartInOneClubAreOffered) {
    struct Case {
        const char* a;
        const char* b;
        bool apart;
    };
    // Apart means exactly one letter replaced, added or dropped. "Maier" to "Mayr" takes two steps
    // (i to y, e dropped), and the swap in "Ab" and "Ba" is no single step either; equal names are
    // zero steps apart.
    const Case cases[] = {
        {"Maier", "Meier", true},    {"Maier", "Mayer", true}, {"Schmid", "Schmidt", true},
        {"Schmidt", "Schmid", true}, {"Anna", "Anna", false},  {"Maier", "Mayr", false},
        {"Ab", "Ba", false},         {"", "A", true},          {"Hans", "Hansi2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLetterApart(c.a, c.b), c.apart) << c.a << " / " << c.b;

    CupRule rule;
    // Hans Maier and the Hans Meier of contest A differ in club too, so they are no pair. The two
    // in MFC Adler are one, across contests and despite the lower case.
    const std::vector<CupContest> season = {
        Contest("A", {{"Hans Maier", "MFC Adler", 1}, {"Hans Meier", "SFG", 2}}),
        Contest("B", {{"hans meier", "MFC Adler", 1}, {"Udo Ernst", "MFC Adler", 2}}),
    };
    const std::vector<CupLookAlike> pairs = FindLookAlikes(rule, season);
    ASSERT_EQ(pairs.size(), 1u);
    // The spelling from the earlier contest is the name that stays; the later one, given as
    // written and not case folded, becomes the variant.
    EXPECT_EQ(pairs[0].name, "Hans Maier");
    EXPECT_EQ(pairs[0].otherName, "hans meier");
    EXPECT_EQ(pairs[0].otherClub, "MFC Adler");

    // Taken as an alias, the pair is one pilot and nothing is offered any more.
    AddAlias(rule, pairs[0]);
    EXPECT_TRUE(FindLookAlikes(rule, season).empty());
    EXPECT_EQ(RowTexts(MakeCupTable(rule, season))[0], "1. Hans Maier, MFC Adler: 25 25 = 50");
}
