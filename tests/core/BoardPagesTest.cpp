// The results board's content: its lists and lines taken from the ranking tables, the
// arrows of changed placings, the pages and the screen it goes to by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BoardPages.h"
#include "FullSizeContest.h"
#include "ScoreComputation.h"

using namespace qm7;

namespace {

std::unique_ptr<ContestState> SmallContest() {
    auto state = std::make_unique<ContestState>();
    state->Config.Build.Rounds = 1;
    state->Config.Compulsory.Rounds = 1;
    state->Config.Free.Rounds = 0;
    state->Config.Build.ShortName = "Bau";
    state->Config.Compulsory.ShortName = "Pflicht";
    return state;
}

// A participant with the same placing in every list.
void Add(ContestState& state, const std::string& name, int32_t place, double overall) {
    TParticipant& p = state.Participants[++state.ParticipantCount];
    p.Name = name;
    p.Club = "MFC " + name;
    p.Model = "Modell";
    p.OverallTotal = overall;
    p.Build.Result = overall / 2;
    p.CompulsoryTotal = overall / 3;
    p.OverallPlace = p.BuildPlace = p.CompulsoryPlace = place;
}

BoardList ListOf(std::vector<std::pair<std::string, int32_t>> placings) {
    BoardList list;
    for (const auto& [name, place] : placings)
        list.lines.push_back({place, false, name, "Verein", 0.0, PlacingMove::None});
    return list;
}

}  // namespace

// The lists the contest holds in the order of the result menu, their lines in placing
// order with the list's own total, and every holder of a shared placing marked as such.
TEST(BoardPages, ListsAreTheRankingTablesWithSharedPlacingsMarked) {
    auto state = SmallContest();
    Add(*state, "Dritter", 3, 100.0);
    Add(*state, "Erster", 1, 300.0);
    Add(*state, "Zweiter A", 2, 200.0);
    Add(*state, "Zweiter B", 2, 200.0);

    const std::vector<BoardList> lists = MakeBoardLists(*state);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].kind, RankingKind::Overall);
    EXPECT_EQ(lists[1].kind, RankingKind::Build);
    EXPECT_EQ(lists[2].kind, RankingKind::Compulsory);
    EXPECT_EQ(lists[0].totalHeading, "Gesamt");
    EXPECT_EQ(lists[2].totalHeading, "Pflicht");

    const std::vector<BoardLine>& overall = lists[0].lines;
    ASSERT_EQ(overall.size(), 4u);
    const struct {
        const char* name;
        const char* place;
        double total;
    } expected[] = {{"Erster", "1.", 300.0},
                    {"Zweiter A", "=2.", 200.0},
                    {"Zweiter B", "=2.", 200.0},
                    {"Dritter", "3.", 100.0}};
    for (std::size_t n = 0; n < overall.size(); ++n) {
        EXPECT_EQ(overall[n].name, expected[n].name);
        EXPECT_EQ(overall[n].club, std::string("MFC ") + expected[n].name);
        EXPECT_EQ(BoardPlaceText(overall[n]), expected[n].place) << expected[n].name;
        EXPECT_DOUBLE_EQ(overall[n].total, expected[n].total);
    }
    EXPECT_DOUBLE_EQ(lists[1].lines[0].total, 150.0);
    EXPECT_DOUBLE_EQ(lists[2].lines[3].total, 100.0 / 3);
}

// Arrows compare each participant's placing with the one in the same list before.
TEST(BoardPages, ArrowsShowWhosePlacingChanged) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int32_t>> before, after;
        std::vector<PlacingMove> moves;  // of after's lines
    };
    using M = PlacingMove;
    const Case cases[] = {
        {"nothing changed", {{"A", 1}, {"B", 2}}, {{"A", 1}, {"B", 2}}, {M::None, M::None}},
        {"two swap", {{"A", 1}, {"B", 2}}, {{"B", 1}, {"A", 2}}, {M::Up, M::Down}},
        {"a tie is broken", {{"A", 1}, {"B", 1}}, {{"A", 1}, {"B", 2}}, {M::None, M::Down}},
        {"a newcomer gets no arrow", {{"A", 1}}, {{"N", 1}, {"A", 2}}, {M::None, M::Down}},
        {"the same name twice gets none",
         {{"A", 1}, {"A", 2}, {"B", 3}},
         {{"B", 1}, {"A", 2}, {"A", 3}},
         {M::Up, M::None, M::None}},
    };
    for (const Case& c : cases) {
        const std::vector<BoardList> marked =
            MarkPlacingChanges({ListOf(c.before)}, {ListOf(c.after)});
        ASSERT_EQ(marked[0].lines.size(), c.moves.size()) << c.what;
        for (std::size_t n = 0; n < c.moves.size(); ++n)
            EXPECT_EQ(marked[0].lines[n].move, c.moves[n]) << c.what << ", line " << n;
        EXPECT_EQ(HasPlacingChanges(marked),
                  std::any_of(c.moves.begin(), c.moves.end(), [](M m) { return m != M::None; }))
            << c.what;
    }
}

// Each list is compared with its own earlier standing, not with another list.
TEST(BoardPages, ArrowsCompareListsOfTheSameKind) {
    BoardList overall = ListOf({{"A", 1}, {"B", 2}});
    BoardList build = ListOf({{"B", 1}, {"A", 2}});
    build.kind = RankingKind::Build;
    const std::vector<BoardList> marked = MarkPlacingChanges({overall, build}, {build, overall});
    for (const BoardList& list : marked) {
        for (const BoardLine& line : list.lines)
            EXPECT_EQ(line.move, PlacingMove::None) << line.name;
    }
}

// The full-size contest: every list in pages of the lines asked, the last page holding
// the rest; a list without participants still gets its page.
TEST(BoardPages, PagesCutEveryListIntoPagesOfTheLinesAsked) {
    auto state = std::make_unique<ContestState>();
    fullsize::SetConfiguration(state->Config);
    fullsize::SetCatalogues(*state);
    fullsize::FillParticipants(*state);
    RecomputeAllParticipants(*state);
    const std::vector<BoardList> lists = MakeBoardLists(*state);
    ASSERT_EQ(lists.size(), 5u);

    const std::vector<BoardPage> pages = PageBoard(lists, 17);
    ASSERT_EQ(pages.size(), 15u);
    for (std::size_t l = 0; l < lists.size(); ++l) {
        ASSERT_EQ(lists[l].lines.size(), 50u);
        const BoardPage* page = &pages[3 * l];
        for (const auto& [first, count, number] :
             {std::tuple{0u, 17u, 1}, std::tuple{17u, 17u, 2}, std::tuple{34u, 16u, 3}}) {
            EXPECT_EQ(page->list, l);
            EXPECT_EQ(page->firstLine, first);
            EXPECT_EQ(page->lineCount, count);
            EXPECT_EQ(page->number, number);
            EXPECT_EQ(page->pageCount, 3);
            ++page;
        }
    }

    BoardList empty;
    const std::vector<BoardPage> none = PageBoard({empty}, 17);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].lineCount, 0u);
    EXPECT_EQ(none[0].pageCount, 1);
    // Fewer lines than asked, and a nonsensical page length.
    EXPECT_EQ(PageBoard({ListOf({{"A", 1}, {"B", 2}})}, 0).size(), 2u);
}

TEST(BoardPages, TheBoardAvoidsTheMainWindowsScreen) {
    const struct {
        int screens, mainScreen, board;
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {2, 1, 0}, {3, 0, 1}, {3, 2, 0}, {2, -1, 0}, {0, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultBoardScreen(c.screens, c.mainScreen), c.board)
            << c.screens << " screens, main window on " << c.mainScreen;
    }
}
