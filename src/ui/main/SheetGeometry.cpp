#include "SheetGeometry.h"

#include <QLabel>

#include "Zoom.h"

namespace qm7 {

void PlaceRightAligned(QLabel* label, int left, int top, int width) {
    PlaceDesigned(label, {left + RightAlignedAnchor - width, top, width, EditHeight});
}

int DesignedLeftOf(const QLabel* label) {
    const QRect designed = DesignedGeometry(label);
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
