// Draws one page of the results board: the contest's title and the time of the standings,
// the list's title and page, the headings, the lines in large type (a shared placing as
// "=3.", a changed placing with a green arrow up or a red one down) and the keys' hints.
// Every row is one part of the area's height; the type follows the row height, and a
// name or club too wide for its column is cut with an ellipsis, never overdrawn.
#pragma once

#include <QRect>
#include <QString>

#include "BoardPages.h"

class QPainter;

namespace qm7 {

struct BoardView {
    QString title;
    QString savedAt;  // "Stand …", or empty
    bool paused = false;
    const BoardList* list = nullptr;  // null: nothing to show yet
    const BoardPage* page = nullptr;
};

// The pixel size of the lines' type in a row of the height given.
int BoardLinePixelSize(int rowHeight);

void PaintBoard(QPainter& painter, const QRect& area, const BoardView& view, int rows);

}  // namespace qm7
