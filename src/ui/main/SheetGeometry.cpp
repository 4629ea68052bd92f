#include "SheetGeometry.h"

#include <QLabel>

namespace qm7 {

void PlaceRightAligned(QLabel* label, int left, int top, int width) {
    label->setGeometry(left + RightAlignedAnchor - width, top, width, EditHeight);
}

int DesignedLeftOf(const QLabel* label) {
    return label->x() + label->width() - RightAlignedAnchor;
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
