/*
 * Shrinks a label's font pixel by pixel until the text fits the contents width, and cuts the text
 * if the smallest size is still too wide. paintEvent leaves a text that fits to QLabel and
 * otherwise draws shownText in shownFont. Both are worked out from the current text, font and
 * width at each call, so no cached result can go stale.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <algorithm>

#include "Zoom.h"

namespace qm7 {

bool ElidedLabel::fits(const QFont& font) const {
    // Blanks in front of a right-aligned number are no part of what must show.
    return QFontMetrics(font).horizontalAdvance(text().trimmed()) <= contentsRect().width();
}

QFont ElidedLabel::shownFont() const {
    QFont shown = font();
    const int own = font().pixelSize();
    // A font set in points reports pixel size -1 and is returned unshrunk.
    if (own <= 0)
        return shown;
    const int smallest =
        smallestPixelSize_ > 0 ? std::min(Zoomed(smallestPixelSize_, ZoomOf(this)), own) : own;
    // With own 16 and smallest 12 this measures 16, 15, 14 and 13; 12 is returned unmeasured,
    // which is why shownText measures once more.
    for (int pixels = own; pixels > smallest; --pixels) {
        shown.setPixelSize(pixels);
        if (fits(shown))
            return shown;
    }
    shown.setPixelSize(smallest);
    return shown;
}

QString ElidedLabel::shownText() const {
    const QFont shown = shownFont();
    if (fits(shown))
        return shown == font() ? text() : text().trimmed();
    if (elideMode_ == Qt::ElideNone)
        return text().trimmed();
    const QFontMetrics metrics(shown);
    const int width = contentsRect().width();
    // With sharedBeginning_ 10, a text of 15 characters becomes its first 3, "…" and its last 5.
    if (sharedBeginning_ > 0 && sharedBeginning_ < text().size()) {
        // A few letters of the shared part, then the part that differs.
        const QString cut = text().left(std::min(sharedBeginning_, 3)) + QChar(0x2026) +
                            text().mid(sharedBeginning_);
        return metrics.elidedText(cut, Qt::ElideRight, width);
    }
    return metrics.elidedText(text().trimmed(), elideMode_, width);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    if (fits(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(shownFont());
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}

}  // namespace qm7
