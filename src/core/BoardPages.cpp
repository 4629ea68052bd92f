/*
 * Turns the ranking tables into lists for display, marks who moved since an earlier set of lists,
 * and cuts the lists into pages. Nothing is kept between calls: the caller holds the lists shown
 * before and passes them in with the new ones. Participants are matched by name and club within
 * lists of the same kind. Pages refer to their list by index and line numbers, so they fit only
 * the lists they were made from.
 */
#include "BoardPages.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qm7 {

namespace {

using Identity = std::pair<std::string, std::string>;  // name and club

// The placing of each identity in the list; identities held by several lines map to 0.
std::map<Identity, int32_t> PlacingsOf(const BoardList& list) {
    std::map<Identity, int32_t> placings;
    for (const BoardLine& line : list.lines) {
        // try_emplace leaves an existing entry alone, so a repeated identity is noticed here. Two
        // lines of the same name and club at placings 2 and 5 end as 0, and a third one keeps it
        // 0.
        const auto [it, inserted] = placings.try_emplace({line.name, line.club}, line.place);
        if (!inserted)
            it->second = 0;
    }
    return placings;
}

// The pointer leads into lists and holds only as long as that vector is unchanged; null when no
// list has the kind.
const BoardList* ListOfKind(const std::vector<BoardList>& lists, RankingKind kind) {
    for (const BoardList& list : lists) {
        if (list.kind == kind)
            return &list;
    }
    return nullptr;
}

}  // namespace

std::vector<BoardList> MakeBoardLists(const ContestState& state) {
    std::vector<BoardList> lists;
    for (RankingKind kind : HeldRankings(state.Config)) {
        const RankingTable table = MakeRankingTable(state, kind);
        // The first value column serves as the total; a table without headings or a row without
        // values gives an empty heading or 0.
        BoardList list{kind,
                       table.title,
                       table.valueHeadings.empty() ? std::string() : table.valueHeadings.front(),
                       {}};
        list.lines.reserve(table.rows.size());
        for (const RankingRow& row : table.rows) {
            list.lines.push_back({row.place, false, row.name, row.club,
                                  row.values.empty() ? 0.0 : row.values.front(),
                                  PlacingMove::None});
        }
        // The rows come in placing order, so the holders of a placing stand together.
        for (std::size_t n = 1; n < list.lines.size(); ++n) {
            // With placings 1, 2, 2, 4 the comparison at the third line marks the second and
            // third. Starting at 1 also covers lists of no or one line.
            if (list.lines[n].place == list.lines[n - 1].place) {
                list.lines[n].sharedPlace = true;
                list.lines[n - 1].sharedPlace = true;
            }
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

std::vector<BoardList> MarkPlacingChanges(const std::vector<BoardList>& before,
                                          std::vector<BoardList> after) {
    for (BoardList& list : after) {
        const BoardList* old = ListOfKind(before, list.kind);
        // A kind that was not shown before gives an empty map, so none of its lines gets an arrow.
        const std::map<Identity, int32_t> oldPlacings =
            old != nullptr ? PlacingsOf(*old) : std::map<Identity, int32_t>{};
        const std::map<Identity, int32_t> newPlacings = PlacingsOf(list);
        for (BoardLine& line : list.lines) {
            // Cleared first, as the lists passed in may still carry arrows from an earlier
            // comparison.
            line.move = PlacingMove::None;
            const Identity identity{line.name, line.club};
            const auto was = oldPlacings.find(identity);
            // A 0 on either side means the identity is ambiguous and cannot be compared. The
            // lookup with at cannot throw, because newPlacings was built from these same lines.
            if (was == oldPlacings.end() || was->second == 0 || newPlacings.at(identity) == 0)
                continue;
            // A smaller number is the better placing: from 5 to 3 is up, from 3 to 5 down, and an
            // equal one keeps None.
            if (line.place < was->second)
                line.move = PlacingMove::Up;
            else if (line.place > was->second)
                line.move = PlacingMove::Down;
        }
    }
    return after;
}

bool HasPlacingChanges(const std::vector<BoardList>& lists) {
    return std::any_of(lists.begin(), lists.end(), [](const BoardList& list) {
        return std::any_of(list.lines.begin(), list.lines.end(),
                           [](const BoardLine& line) { return line.move != PlacingMove::None; });
    });
}

std::string BoardPlaceText(const BoardLine& line) {
    return (line.sharedPlace ? "=" : "") + std::to_string(line.place) + ".";
}

std::vector<BoardPage> PageBoard(const std::vector<BoardList>& lists, int linesPerPage) {
    // Raised to at least 1, since the page count is found by dividing by it.
    const std::size_t perPage = static_cast<std::size_t>(std::max(linesPerPage, 1));
    std::vector<BoardPage> pages;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const std::size_t lines = lists[l].lines.size();
        // Rounds up: 25 lines at 10 per page give (25 + 9) / 10 = 3 pages. An empty list gives 0
        // and is raised to its one empty page.
        const int count = std::max<int>(1, static_cast<int>((lines + perPage - 1) / perPage));
        for (int number = 1; number <= count; ++number) {
            const std::size_t first = static_cast<std::size_t>(number - 1) * perPage;
            // The third page of 25 lines starts at 20 and takes min(10, 5) = 5. The inner min
            // keeps the unsigned subtraction from wrapping below zero.
            pages.push_back(
                {l, first, std::min(perPage, lines - std::min(first, lines)), number, count});
        }
    }
    return pages;
}

int DefaultBoardScreen(int screenCount, int mainWindowScreen) {
    if (screenCount <= 1)
        return 0;
    // A main window on screen 0 sends the board to 1; on any other screen, 0 is the first one free
    // of it.
    return mainWindowScreen == 0 ? 1 : 0;
}

}  // namespace qm7
