#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContestShapeChange.h"
#include "FullSizeContest.h"
#include "JudgeAnalysis.h"
#include "ParticipantReport.h"
#include "RankingTables.h"
#include "Rankings.h"
#include "ScoreComputation.h"

using namespace qm7;

namespace {

// Build judging 3 items, 3 judges; two compulsory rounds of 3 items, 3 judges; one free
// round of 2 items, 2 judges. Two participants, every point of the shape 1 and one extra
// point in every unit held.
std::unique_ptr<ContestState> SmallContest() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    c.Build = {1, 3, 3, 0, 0, "Bau", "Bau", {}};
    c.Compulsory = {2, 3, 3, 0, 0, "Pflicht", "Pflicht", {}};
    c.Free = {1, 2, 2, 0, 0, "K\xFCr", "K\xFCr", {}};
    state->ParticipantCount = 2;
    for (int n = 1; n <= 2; ++n) {
        TParticipant& p = state->Participants[n];
        for (const int32_t section : Sections) {
            const TSectionConfig& s = c.Section(section);
            for (int r = 1; r <= s.HeldUnits(section); ++r) {
                TJudgedUnit& u = p.Unit(section, r);
                for (int i = 1; i <= s.Items; ++i)
                    for (int j = 1; j <= s.Judges; ++j)
                        u.Points[i][j] = 1.0;
                u.ExtraPoints[1] = 2.0;
            }
        }
    }
    return state;
}

// The full-size contest in the shape of config, computed: the same participants, every
// point and entry outside the shape 0.
std::unique_ptr<ContestState> FullSizeIn(const TContestConfig& config) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    fullsize::SetConfiguration(state->Config);
    fullsize::SetCatalogues(*state);
    fullsize::FillParticipants(*state);
    state->SheetInput.CompulsoryRoundsFlown = 3;
    state->SheetInput.FreeRoundsFlown = 2;
    for (TParticipant& p : state->Participants) {
        for (const int32_t section : Sections) {
            const TSectionConfig& s = config.Section(section);
            for (int r = 1; r <= UnitsOf(section); ++r) {
                TJudgedUnit& u = p.Unit(section, r);
                for (int i = 1; i <= MaxItems; ++i) {
                    if (i > s.Items)
                        u.KIndex[i] = 0;
                    for (int j = 1; j <= MaxJudges; ++j)
                        if (i > s.Items || j > s.Judges)
                            u.Points[i][j] = 0.0;
                }
            }
        }
    }
    state->Config = config;
    RecomputeAllParticipants(*state);
    return state;
}

TContestConfig Resized(int items, int judges) {
    TContestConfig c;
    fullsize::SetConfiguration(c);
    for (TSectionConfig* s : {&c.Build, &c.Compulsory, &c.Free}) {
        s->Items = items;
        s->Judges = judges;
    }
    return c;
}

// Every list the program shows of a contest: the rankings held, each participant's score
// report and the judges' analysis.
std::vector<std::string> AllLists(const ContestState& state) {
    std::vector<std::string> lines;
    for (const RankingKind kind : HeldRankings(state.Config)) {
        const RankingList list = MakeRankingList(state, kind);
        lines.insert(lines.end(), list.lines.begin(), list.lines.end());
    }
    for (int n = 1; n <= state.ParticipantCount; ++n) {
        const std::vector<std::string> report =
            ParticipantReportLines(state, state.Participants[n]);
        lines.insert(lines.end(), report.begin(), report.end());
    }
    const RankingList judges = JudgeAnalysisList(state);
    lines.insert(lines.end(), judges.lines.begin(), judges.lines.end());
    return lines;
}

// Points of the full-size contest that a shape of `items` and `judges` leaves out and
// that are not 0.
int PointsOutside(const ContestState& state, int items, int judges) {
    int count = 0;
    for (int n = 1; n <= state.ParticipantCount; ++n)
        for (const int32_t section : Sections)
            for (int r = 1; r <= UnitsOf(section); ++r)
                for (int i = 1; i <= MaxItems; ++i)
                    for (int j = 1; j <= MaxJudges; ++j)
                        if ((i > items || j > judges) &&
                            state.Participants[n].Unit(section, r).Points[i][j] != 0.0)
                            ++count;
    return count;
}

}  // namespace

// Which changes are one of the shape, and how many points each drops.
TEST(ContestShapeChange, ShapeChangesAndDroppedPoints) {
    struct Case {
        const char* what;
        std::function<void(TContestConfig&)> change;
        bool shape;
        int dropped;
    };
    const Case cases[] = {
        {"nothing", [](TContestConfig&) {}, false, 0},
        {"texts, bonus, extra points, default entries",
         [](TContestConfig& c) {
             c.Description = "Neu";
             c.Build.Title = "Bauwertung";
             c.Compulsory.ShortName = "P";
             c.Free.BonusPercent = 10;
             c.Compulsory.ExtraEnabled = 1;
             c.Build.DefaultK[2] = 7;
         },
         false, 0},
        {"one compulsory item fewer", [](TContestConfig& c) { c.Compulsory.Items = 2; }, true,
         2 * 2 * 1 * 3},
        {"one compulsory item more", [](TContestConfig& c) { c.Compulsory.Items = 4; }, true, 0},
        {"one build judge fewer", [](TContestConfig& c) { c.Build.Judges = 2; }, true, 2 * 3},
        {"one free judge more", [](TContestConfig& c) { c.Free.Judges = 3; }, true, 0},
        {"one compulsory round fewer", [](TContestConfig& c) { c.Compulsory.Rounds = 1; }, true,
         2 * (9 + 1)},
        {"no free round", [](TContestConfig& c) { c.Free.Rounds = 0; }, true, 2 * (4 + 1)},
        {"three free rounds", [](TContestConfig& c) { c.Free.Rounds = 3; }, true, 0},
        {"build judging off", [](TContestConfig& c) { c.Build.Rounds = 0; }, true, 0},
        {"build judging off with one item",
         [](TContestConfig& c) {
             c.Build.Rounds = 0;
             c.Build.Items = 1;
         },
         true, 2 * 2 * 3},
        {"no free round, free items changed",
         [](TContestConfig& c) {
             c.Free.Rounds = 0;
             c.Free.Items = 15;
         },
         true, 2 * (4 + 1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto state = SmallContest();
        TContestConfig to = state->Config;
        k.change(to);
        EXPECT_EQ(ChangesContestShape(state->Config, to), k.shape);
        EXPECT_EQ(DroppedPointCount(*state, to), k.dropped);
    }

    // Items and judges of a flight section without rounds are in no file.
    TContestConfig from = SmallContest()->Config;
    from.Free.Rounds = 0;
    TContestConfig to = from;
    to.Free.Items = 9;
    to.Free.Judges = 5;
    EXPECT_FALSE(ChangesContestShape(from, to));
}

// The full-size contest to 12 items and 4 judges and back: kept points stay, the rest is
// 0, and every list equals that of the contest made in the shape directly.
TEST(ContestShapeChange, FullSizeContestShrinksAndGrowsBack) {
    const TContestConfig full = Resized(MaxItems, MaxJudges);
    const TContestConfig small = Resized(12, 4);
    auto state = FullSizeIn(full);
    state->CurrentParticipant = state->Participants[1];
    state->SavedParticipant = state->Participants[1];
    const auto original = std::make_unique<ContestState>(*state);

    ASSERT_TRUE(ChangesContestShape(full, small));
    const int dropped = DroppedPointCount(*state, small);
    EXPECT_EQ(dropped, PointsOutside(*original, 12, 4));
    EXPECT_GT(dropped, 0);

    ConvertTableShape(*state, small);
    EXPECT_EQ(state->Config, small);
    EXPECT_EQ(DroppedPointCount(*state, small), 0);
    EXPECT_EQ(PointsOutside(*state, 0, 0), PointsOutside(*original, 0, 0) - dropped);
    for (int n = 1; n <= MaxParticipants; ++n) {
        for (const int32_t section : Sections) {
            for (int r = 1; r <= UnitsOf(section); ++r) {
                const TJudgedUnit& now = state->Participants[n].Unit(section, r);
                const TJudgedUnit& before = original->Participants[n].Unit(section, r);
                for (int i = 1; i <= MaxItems; ++i)
                    for (int j = 1; j <= MaxJudges; ++j)
                        ASSERT_EQ(now.Points[i][j], i <= 12 && j <= 4 ? before.Points[i][j] : 0.0)
                            << n << " " << section << " " << r << " " << i << " " << j;
                EXPECT_EQ(now.ExtraPoints, before.ExtraPoints);
                EXPECT_EQ(now.BonusFlag, before.BonusFlag);
            }
        }
    }
    const auto direct = FullSizeIn(small);
    EXPECT_EQ(AllLists(*state), AllLists(*direct));
    for (int n = 1; n <= MaxParticipants; ++n)
        ASSERT_EQ(state->Participants[n], direct->Participants[n]) << n;
    // The working copy and its snapshot follow the table.
    EXPECT_TRUE(SameSheetEntries(state->CurrentParticipant, state->Participants[1]));
    EXPECT_TRUE(SameSheetEntries(state->SavedParticipant, state->Participants[1]));

    // Back to 15 items and 5 judges: nothing dropped comes back, new items take the default
    // entries.
    EXPECT_EQ(DroppedPointCount(*state, full), 0);
    ConvertTableShape(*state, full);
    const auto grown = FullSizeIn(small);
    grown->Config = full;
    for (TParticipant& p : grown->Participants)
        for (const int32_t section : Sections)
            for (int r = 1; r <= UnitsOf(section); ++r)
                for (int i = 13; i <= MaxItems; ++i)
                    p.Unit(section, r).KIndex[i] = full.Section(section).DefaultK[i];
    RecomputeAllParticipants(*grown);
    EXPECT_EQ(AllLists(*state), AllLists(*grown));
    for (int n = 1; n <= MaxParticipants; ++n)
        ASSERT_EQ(state->Participants[n], grown->Participants[n]) << n;
}

// Rounds taken away and given back start at 0 with the default entries; a round kept
// keeps its points.
TEST(ContestShapeChange, RoundsDroppedAndAddedStartAfresh) {
    auto state = SmallContest();
    state->Config.Compulsory.DefaultK[1] = 4;
    state->Participants[1].Compulsory[2].KIndex[1] = 9;
    TContestConfig oneRound = state->Config;
    oneRound.Compulsory.Rounds = 1;
    ConvertTableShape(*state, oneRound);
    EXPECT_EQ(state->Participants[1].Compulsory[2], TJudgedUnit{});
    EXPECT_EQ(state->Participants[1].Compulsory[1].Points[3][3], 1.0);

    TContestConfig twoRounds = oneRound;
    twoRounds.Compulsory.Rounds = 2;
    ConvertTableShape(*state, twoRounds);
    const TJudgedUnit& back = state->Participants[1].Compulsory[2];
    EXPECT_EQ(back.KIndex[1], 4);
    EXPECT_EQ(back.Points[1][1], 0.0);
    EXPECT_EQ(back.ExtraPoints[1], 0.0);

    // The build judging switched off keeps its points; switched on again they count.
    TContestConfig noBuild = twoRounds;
    noBuild.Build.Rounds = 0;
    ConvertTableShape(*state, noBuild);
    EXPECT_EQ(state->Participants[2].Build.Points[3][3], 1.0);
}
