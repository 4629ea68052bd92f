#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "JudgeAnalysis.h"
#include "ScoreComputation.h"
#include "SmallPanel.h"

using namespace qm7;
using qm7::testing::AddJudged;
using qm7::testing::MakePanel;

namespace {

// The figures of the build judging after recomputing the table.
SectionConsistency BuildFigures(ContestState& state) {
    RecomputeAllParticipants(state);
    const std::vector<SectionConsistency> sections = AnalyseJudges(state);
    EXPECT_FALSE(sections.empty());
    return sections.empty() ? SectionConsistency{} : sections.front();
}

}  // namespace

// Four participants in a clear order; the last judge gives each 2 points more on every item
// than the rest of the panel, which agrees on every item.
TEST(JudgeAnalysis, AJudgeTwoPointsHighOnEveryItemIsMarked) {
    for (const int judges : {3, 5}) {
        SCOPED_TRACE(judges);
        auto state = MakePanel(judges, 2);
        for (const double base : {8.0, 6.0, 4.5, 3.0}) {
            std::vector<double> points(static_cast<std::size_t>(judges), base);
            points.back() = base + 2;
            TParticipant& p = AddJudged(*state, "T", {});
            for (int i = 1; i <= 2; ++i)
                for (int j = 1; j <= judges; ++j)
                    p.Build.Points[i][j] = points[j - 1];
        }
        const SectionConsistency s = BuildFigures(*state);
        ASSERT_TRUE(s.enough);
        ASSERT_EQ(s.judgeFigures.size(), static_cast<std::size_t>(judges));
        for (const JudgeConsistency& f : s.judgeFigures) {
            SCOPED_TRACE(f.judge);
            const bool high = f.judge == judges;
            EXPECT_EQ(f.meanDeviation, high ? 2.0 : 0.0);
            EXPECT_EQ(f.meanAbsoluteDeviation, high ? 2.0 : 0.0);
            EXPECT_EQ(f.conspicuous, high);
            ASSERT_TRUE(f.rankCorrelation);
            EXPECT_DOUBLE_EQ(*f.rankCorrelation, 1.0);
            // Of five, the highest sum (the last judge) and the lowest (the first of the
            // equal ones) are dropped for every participant; of three nothing is.
            const int dropped = judges == 5 && (f.judge == 1 || high) ? 4 : 0;
            EXPECT_EQ(f.dropped, dropped);
        }
    }
}

// The third judge orders the four participants the other way round; the other two win.
TEST(JudgeAnalysis, AJudgeReversingTheOrderHasCorrelationMinusOne) {
    auto state = MakePanel(3, 1);
    AddJudged(*state, "A", {10, 10, 4});
    AddJudged(*state, "B", {8, 8, 6});
    AddJudged(*state, "C", {6, 6, 8});
    AddJudged(*state, "D", {4, 4, 10});
    const SectionConsistency s = BuildFigures(*state);
    ASSERT_EQ(s.judgeFigures.size(), 3u);
    const JudgeConsistency& reverser = s.judgeFigures[2];
    ASSERT_TRUE(reverser.rankCorrelation);
    EXPECT_DOUBLE_EQ(*reverser.rankCorrelation, -1.0);
    // Medians 10, 8, 6, 4: deviations -6, -2, +2, +6.
    EXPECT_EQ(reverser.meanDeviation, 0.0);
    EXPECT_EQ(reverser.meanAbsoluteDeviation, 4.0);
    EXPECT_TRUE(reverser.conspicuous);
    EXPECT_DOUBLE_EQ(*s.judgeFigures[0].rankCorrelation, 1.0);
    EXPECT_FALSE(s.judgeFigures[0].conspicuous);
}

TEST(JudgeAnalysis, RankCorrelationAveragesTiedRanks) {
    struct Case {
        const char* what;
        std::vector<double> a;
        std::vector<double> b;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"same order", {1, 2, 3, 4}, {10, 20, 30, 45}, 1.0},
        {"reversed", {1, 2, 3, 4}, {4, 3, 2, 1}, -1.0},
        // Ranks 1, 2.5, 2.5, 4 against 1, 2, 3, 4: 4.5 / sqrt(4.5 * 5); the shortcut
        // formula for untied ranks would give 0.95.
        {"tie in one series", {1, 2, 2, 3}, {1, 2, 3, 4}, 4.5 / std::sqrt(22.5)},
        {"ties in both", {5, 5, 1, 1}, {2, 2, 1, 1}, 1.0},
        {"one series constant", {7, 7, 7}, {1, 2, 3}, std::nullopt},
        {"both constant", {0, 0, 0}, {0, 0, 0}, std::nullopt},
        {"a single value", {3}, {3}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> r = RankCorrelation(c.a, c.b);
        ASSERT_EQ(r.has_value(), c.expected.has_value()) << c.what;
        if (r) {
            EXPECT_NEAR(*r, *c.expected, 1e-12) << c.what;
        }
    }
}

TEST(JudgeAnalysis, TooFewJudgesOrParticipantsGiveTheMessage) {
    struct Case {
        int judges;
        int participants;
        bool enough;
    };
    for (const Case c :
         {Case{2, 5, false}, Case{3, 2, false}, Case{1, 1, false}, Case{3, 3, true}}) {
        SCOPED_TRACE(std::to_string(c.judges) + " judges, " + std::to_string(c.participants));
        auto state = MakePanel(c.judges, 1);
        for (int k = 1; k <= c.participants; ++k)
            AddJudged(*state, "T", {5, 6, 7});
        const SectionConsistency s = BuildFigures(*state);
        EXPECT_EQ(s.enough, c.enough);
        EXPECT_EQ(s.judgeFigures.empty(), !c.enough);
        RecomputeAllParticipants(*state);
        const std::vector<std::string> lines = JudgeAnalysisList(*state).lines;
        const bool message = std::find(lines.begin(), lines.end(),
                                       std::string("  ") + TooFewForAnalysis) != lines.end();
        EXPECT_EQ(message, !c.enough);
    }
}

// Every held section in order with its counted rounds; the figures in fixed columns, the
// correlation of a judge who gives everybody the same sum as a dash. The second compulsory
// round holds no points: it counts, so it halves the compulsory deviations.
TEST(JudgeAnalysis, ListShowsEachSectionWithItsJudges) {
    auto state = MakePanel(3, 1, true);
    state->Config.Compulsory.Rounds = 2;
    state->SheetInput.CompulsoryRoundsFlown = 2;
    AddJudged(*state, "A", {6, 6, 5});
    AddJudged(*state, "B", {4, 4.5, 5});
    AddJudged(*state, "C", {2, 3, 5});
    // Only two judges in the free rounds.
    state->Config.Free.Judges = 2;
    RecomputeAllParticipants(*state);
    const RankingList list = JudgeAnalysisList(*state);
    EXPECT_EQ(list.caption, "Punktwerter-Auswertung");
    const std::vector<std::string> expected = {
        "Punktwerter-Auswertung",
        "",
        "Bau: 3 Teilnehmer, 3 Punktwerter",
        "  PW  Abweichung   Betrag  gestrichen  Rangkorrelation",
        "   1       -0.50     0.50           0             1.00",
        "   2        0.00     0.00           0             1.00",
        "   3       +0.50     1.17           0                \x96  auff\xE4llig",
        "",
        "Pflicht: Durchg\xE4nge 1\x96"
        "2, 3 Teilnehmer, 3 Punktwerter",
        "  PW  Abweichung   Betrag  gestrichen  Rangkorrelation",
        "   1       -0.25     0.25           0             1.00",
        "   2        0.00     0.00           0             1.00",
        "   3       +0.25     0.58           0                \x96  auff\xE4llig",
        "",
        "K\xFCr: Durchgang 1, 3 Teilnehmer, 2 Punktwerter",
        "  Zu wenige Punktwerter oder Teilnehmer f\xFCr eine Auswertung.",
        "",
    };
    ASSERT_GE(list.lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(list.lines.begin(), list.lines.begin() + expected.size()),
              expected);
}
