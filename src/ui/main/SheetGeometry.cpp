/*
 * Places the sheet's number labels by a shared right edge, finds their designed left again from
 * that edge, and builds the centred button marks and the fonts, whose sizes are in pixels.
 */
#include "SheetGeometry.h"

#include <QColor>
#include <QLabel>

#include "Zoom.h"

namespace qm7 {

void PlaceRightAligned(QLabel* label, int left, int top, int width) {
    // With left 418 and width 48 the label starts at 377 and ends at 425, the edge that stays
    // fixed.
    PlaceDesigned(label, {left + RightAlignedAnchor - width, top, width, EditHeight});
}

QLabel* MakeButtonMark(QWidget* client, const QString& name, int top, const QColor& colour) {
    auto* mark = new QLabel(client);
    mark->setObjectName(name);
    mark->setGeometry(640, top, 100, 16);
    mark->setAlignment(Qt::AlignCenter);
    QPalette colours = mark->palette();
    colours.setColor(QPalette::WindowText, colour);
    mark->setPalette(colours);
    return mark;
}

int DesignedLeftOf(const QLabel* label) {
    const QRect designed = DesignedGeometry(label);
    // The reverse of the placement, whatever the width: 377 + 48 - 7 gives 418 again.
    return designed.x() + designed.width() - RightAlignedAnchor;
}

namespace {
QFont Arial(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

QFont SheetFont() {
    return Arial(12, true);
}
QFont SectionButtonFont() {
    return Arial(11, false);
}
QFont ButtonFont() {
    return Arial(11, true);
}

}  // namespace qm7
