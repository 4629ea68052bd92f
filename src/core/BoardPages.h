// The results board's content: the lists the contest holds as lines of placing, name,
// club and total (shared placings marked), the arrows of placings that changed since the
// standings shown before, the lists cut into pages, and the screen the board goes to.
// Built from the ranking tables; the caller recomputes the totals and placings first.
// Texts are Windows-1252 bytes, as the state holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "RankingTables.h"

namespace qm7 {

enum class PlacingMove { None, Up, Down };

struct BoardLine {
    int32_t place = 0;
    bool sharedPlace = false;  // another participant of the list holds the same placing
    std::string name;
    std::string club;
    double total = 0;
    PlacingMove move = PlacingMove::None;
};

struct BoardList {
    RankingKind kind = RankingKind::Overall;
    std::string title;         // as the result window's caption
    std::string totalHeading;  // the heading of the total column
    std::vector<BoardLine> lines;
};

// Every list the contest holds, overall first, in the order of the result menu.
std::vector<BoardList> MakeBoardLists(const ContestState& state);

// The lists after with each line's arrow set: up or down when the same participant (same
// name and club) stood in the same list of before at another placing. A participant new
// to a list, or one whose name and club several lines share, gets none.
std::vector<BoardList> MarkPlacingChanges(const std::vector<BoardList>& before,
                                          std::vector<BoardList> after);

// True when some line of the lists carries an arrow.
bool HasPlacingChanges(const std::vector<BoardList>& lists);

// The placing as the board writes it: "3.", and "=3." for a placing shared.
std::string BoardPlaceText(const BoardLine& line);

// One page of the board: lineCount lines of a list from firstLine on; number counts the
// list's pages from 1 to pageCount. A list without lines has one empty page.
struct BoardPage {
    std::size_t list = 0;
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
    int number = 1;
    int pageCount = 1;
};

// The pages of all lists in turn, at most linesPerPage (at least 1) lines each.
std::vector<BoardPage> PageBoard(const std::vector<BoardList>& lists, int linesPerPage);

// The screen (0-based) the board goes to by default: with two screens or more the first
// one that does not show the main window, with one the only one.
int DefaultBoardScreen(int screenCount, int mainWindowScreen);

}  // namespace qm7
