/*
 * Lays a board page out on a grid of equal rows and draws it with QPainter. PaintBoard derives the
 * row height from the area and the type sizes from the row height, draws the title, time, list
 * title and hints itself, and leaves the headings and lines to PaintLines. That takes its column
 * edges from ColumnsFor, so headings, lines and arrows stand in the same columns. Font and pen
 * stay set on the painter from one step to the next, and text is measured with the font set at
 * that moment, so the order of the steps matters.
 */
#include "ResultsBoardPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "ResultExport.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

const QColor Background(0x0b, 0x1e, 0x2d);
const QColor StripeBackground(0x14, 0x2c, 0x40);
const QColor HeadingBackground(0x1f, 0x5f, 0x6b);
const QColor Text(0xff, 0xff, 0xff);
const QColor Dim(0xb8, 0xc8, 0xd0);
const QColor Accent(0xff, 0xd2, 0x4a);
// Inside DrawArrow the plain names Up and Down are these colours; the directions are written
// PlacingMove::Up and PlacingMove::Down.
const QColor Up(0x4c, 0xd9, 0x64);
const QColor Down(0xff, 0x5a, 0x4f);

QFont BoardFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // QFont accepts only pixel sizes above 0. A very low board gets there: a line size of 1 makes
    // the hints 1 * 3 / 4 = 0.
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(bold);
    return font;
}

// The columns of the lines, left to right.
struct Columns {
    int place = 0;  // right edge of the placing
    int arrow = 0;  // left edge of the arrow
    int arrowWidth = 0;
    int name = 0;
    int nameWidth = 0;
    int club = 0;
    int clubWidth = 0;
    int total = 0;  // right edge of the total
};

// Works inward from both sides: placing and arrow from the left edge, the total from the right,
// and name and club share what is left. metrics must be those of the regular line font; the bold
// heading font is measured here as well, and the wider of the two counts.
Columns ColumnsFor(const QRect& area, const QFontMetrics& metrics, const QString& totalHeading,
                   int rowHeight) {
    Columns c;
    // The same fortieth as in PaintBoard, so the total ends flush with the time and page number
    // above it.
    const int margin = area.width() / 40;
    const int gap = rowHeight / 2;
    // The heading is bold, the placings are not.
    const int placeWidth = std::max(metrics.horizontalAdvance(QStringLiteral("=50.")),
                                    QFontMetrics(BoardFont(BoardLinePixelSize(rowHeight), true))
                                        .horizontalAdvance(QString::fromLatin1(PlaceHeading)));
    c.place = area.left() + margin + placeWidth;
    c.arrow = c.place + gap;
    c.arrowWidth = rowHeight * 3 / 5;
    c.name = c.arrow + c.arrowWidth + gap;
    c.total = area.right() - margin;
    const int totalWidth = std::max(metrics.horizontalAdvance(QStringLiteral("0000,0")),
                                    QFontMetrics(BoardFont(BoardLinePixelSize(rowHeight), true))
                                        .horizontalAdvance(totalHeading));
    // One gap lies between name and club, the other before the total. A rest of 1000 gives the
    // name 550 and the club 450; the lower limit of 2 still leaves each of them 1 pixel.
    const int rest = std::max(c.total - totalWidth - gap - c.name - gap, 2);
    c.nameWidth = rest * 11 / 20;
    c.club = c.name + c.nameWidth + gap;
    c.clubWidth = rest - c.nameWidth;
    return c;
}

void DrawArrow(QPainter& painter, const QRect& cell, PlacingMove move) {
    if (move == PlacingMove::None)
        return;
    const double w = cell.width();
    // In a row 49 pixels high the cell is 29 wide, so the triangle is 29 by 24.5. y grows
    // downwards: an arrow up has its base at top + h and its tip at top.
    const double h = std::min<double>(cell.height() * 0.5, w);
    const double top = cell.center().y() - h / 2;
    const double left = cell.left();
    QPolygonF triangle;
    if (move == PlacingMove::Up)
        triangle << QPointF(left, top + h) << QPointF(left + w, top + h)
                 << QPointF(left + w / 2, top);
    else
        triangle << QPointF(left, top) << QPointF(left + w, top) << QPointF(left + w / 2, top + h);
    // The painter keeps this pen, with which text would not show, so PaintLines has to set a pen
    // again before the next line's text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(move == PlacingMove::Up ? Up : Down);
    painter.drawPolygon(triangle);
}

// Measures with the painter's current font, so the font has to be set before the call. flags
// carries only the horizontal alignment.
void DrawCut(QPainter& painter, const QRect& cell, int flags, const QString& text) {
    painter.drawText(cell, flags | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
}

// Needs view.list and view.page both set; PaintBoard tests only the list, and
// ResultsBoard::paintEvent sets the two together.
void PaintLines(QPainter& painter, const QRect& area, const BoardView& view, int rowHeight,
                int firstRow) {
    const BoardList& list = *view.list;
    const QFont lineFont = BoardFont(BoardLinePixelSize(rowHeight), false);
    painter.setFont(lineFont);
    const QString totalHeading = FromWindows1252(list.totalHeading);
    const Columns c = ColumnsFor(area, painter.fontMetrics(), totalHeading, rowHeight);
    const auto row = [&](int r) {
        return QRect(area.left(), area.top() + r * rowHeight, area.width(), rowHeight);
    };
    const auto span = [](const QRect& line, int left, int right) {
        return QRect(left, line.top(), right - left, line.height());
    };

    // The headings.
    const QRect heading = row(firstRow);
    painter.fillRect(heading, HeadingBackground);
    painter.setFont(BoardFont(BoardLinePixelSize(rowHeight), true));
    painter.setPen(Text);
    DrawCut(painter, span(heading, area.left(), c.place), Qt::AlignRight,
            QString::fromLatin1(PlaceHeading));
    DrawCut(painter, span(heading, c.name, c.name + c.nameWidth), Qt::AlignLeft,
            QString::fromLatin1(NameHeading));
    DrawCut(painter, span(heading, c.club, c.club + c.clubWidth), Qt::AlignLeft,
            QString::fromLatin1(ClubHeading));
    DrawCut(painter, span(heading, c.club + c.clubWidth, c.total), Qt::AlignRight, totalHeading);

    painter.setFont(lineFont);
    if (view.page->lineCount == 0) {
        painter.setPen(Dim);
        DrawCut(painter, span(row(firstRow + 1), c.name, c.total), Qt::AlignLeft,
                QStringLiteral("Noch keine Teilnehmer in dieser Wertung"));
        return;
    }
    for (std::size_t n = 0; n < view.page->lineCount; ++n) {
        const BoardLine& line = list.lines[view.page->firstLine + n];
        // With 22 rows and the headings in row 3, the 17 lines of a full page fill rows 4 to 20
        // and leave row 21 to the hints.
        const QRect r = row(firstRow + 1 + static_cast<int>(n));
        // n counts the lines of this page, not of the list, so a page starts with a plain line.
        if (n % 2 == 1)
            painter.fillRect(r, StripeBackground);
        painter.setPen(Text);
        // The cell starts at the area's edge, so a placing wider than its column runs into the
        // margin before it is cut.
        DrawCut(painter, span(r, area.left(), c.place), Qt::AlignRight,
                QString::fromStdString(BoardPlaceText(line)));
        DrawCut(painter, span(r, c.name, c.name + c.nameWidth), Qt::AlignLeft,
                FromWindows1252(line.name));
        painter.setPen(Dim);
        DrawCut(painter, span(r, c.club, c.club + c.clubWidth), Qt::AlignLeft,
                FromWindows1252(line.club));
        painter.setPen(Text);
        // The cell starts where the club ends, so a long total may use up the gap before it is
        // cut.
        DrawCut(painter, span(r, c.club + c.clubWidth, c.total), Qt::AlignRight,
                QString::fromStdString(GermanDecimal(line.total)));
        DrawArrow(painter, span(r, c.arrow, c.arrow + c.arrowWidth), line.move);
    }
}

}  // namespace

int BoardLinePixelSize(int rowHeight) {
    return std::max(rowHeight * 3 / 5, 1);
}

void PaintBoard(QPainter& painter, const QRect& area, const BoardView& view, int rows) {
    // rows must not be 0. The division rounds down: 1080 / 22 gives rows of 49 pixels and leaves 2
    // pixels of background below the hints.
    const int rowHeight = std::max(area.height() / rows, 1);
    const int margin = area.width() / 40;
    const int lineSize = BoardLinePixelSize(rowHeight);
    painter.fillRect(area, Background);
    const QRect inner = area.adjusted(margin, 0, -margin, 0);

    // Rows 0 and 1: the contest's title, the time of the standings beside it.
    painter.setPen(Dim);
    painter.setFont(BoardFont(lineSize, false));
    // Measured while the font of the time is still set. The extra row height is the space kept
    // between title and time; without a time the title gets the whole width.
    const int timeWidth = view.savedAt.isEmpty()
                              ? 0
                              : painter.fontMetrics().horizontalAdvance(view.savedAt) + rowHeight;
    painter.drawText(QRect(inner.left(), area.top(), inner.width(), 2 * rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, view.savedAt);
    painter.setPen(Text);
    painter.setFont(BoardFont(rowHeight * 9 / 10, true));
    DrawCut(painter, QRect(inner.left(), area.top(), inner.width() - timeWidth, 2 * rowHeight),
            Qt::AlignLeft, view.title);

    // Row 2: the list's title and its page.
    const QRect listRow(inner.left(), area.top() + 2 * rowHeight, inner.width(), rowHeight);
    if (view.list != nullptr) {
        painter.setFont(BoardFont(lineSize, true));
        painter.setPen(Accent);
        QString pageText;
        // A list with a single page shows no page number, and its title then has the full row.
        if (view.page->pageCount > 1)
            pageText =
                QStringLiteral("Seite %1 von %2").arg(view.page->number).arg(view.page->pageCount);
        painter.drawText(listRow, Qt::AlignRight | Qt::AlignVCenter, pageText);
        const int pageWidth =
            pageText.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(pageText) + rowHeight;
        DrawCut(painter, listRow.adjusted(0, 0, -pageWidth, 0), Qt::AlignLeft,
                FromWindows1252(view.list->title));
        PaintLines(painter, area, view, rowHeight, 3);
    }

    // The last row: the keys, and whether the board stands still.
    const QRect hints(inner.left(), area.top() + (rows - 1) * rowHeight, inner.width(), rowHeight);
    painter.setFont(BoardFont(lineSize * 3 / 4, false));
    painter.setPen(Dim);
    painter.drawText(hints, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Leertaste: anhalten/weiter    ← →: Liste    Esc: schließen"));
    if (view.paused) {
        painter.setPen(Accent);
        painter.setFont(BoardFont(lineSize, true));
        painter.drawText(hints, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("angehalten"));
    }
}

}  // namespace qm7
