// Positions of the score sheet and the main window's fonts, in pixels of the client area.
#pragma once

#include <QFont>

class QColor;
class QLabel;
class QString;
class QWidget;

namespace qm7 {

// Rows i = 1..15 lie at top 24·i; judge columns j = 1..5 at left 392 + 48·(j − 1).
constexpr int SheetRowTop(int row) {
    return 24 * row;
}
constexpr int JudgeColumnLeft(int judge) {
    return 392 + 48 * (judge - 1);
}
constexpr int JudgeSumLeft(int judge) {
    return 418 + 48 * (judge - 1);
}
// The total column moves 48 pixels left for each judge fewer than five.
constexpr int TotalColumnLeft(int judges) {
    return 674 - 48 * (5 - judges);
}
constexpr int SheetCaptionLeft = 272;
constexpr int ExtraPointLeft(int k) {
    return 392 + 48 * (k - 1);
}

// A right-aligned number label keeps its right edge where a designed label at `left`
// ends (the width of a single digit), and grows to the left with its text.
constexpr int RightAlignedAnchor = 7;
constexpr int NumberLabelWidth = 48;
constexpr int TotalLabelWidth = 64;
void PlaceRightAligned(QLabel* label, int left, int top, int width);
// The designed left of a label placed by PlaceRightAligned (at any zoom).
int DesignedLeftOf(const QLabel* label);

constexpr int EditHeight = 21;

// A mark below the sheet's buttons (checked, flying now): a centred text in the colour
// given, on a line of its own at top.
QLabel* MakeButtonMark(QWidget* client, const QString& name, int top, const QColor& colour);

QFont SheetFont();          // labels and edits: bold Arial, 12 pixels
QFont SectionButtonFont();  // radio buttons: Arial, 11 pixels
QFont ButtonFont();         // the four buttons: bold Arial, 11 pixels

}  // namespace qm7
