#include "SectionButton.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include "LookPictures.h"

namespace qm7 {

namespace {

// Everything a radio button's look depends on while nobody points at, presses or
// focuses it.
struct ButtonLook {
    QString text;
    QSize size;
    QFont font;
    qint64 palette = 0;
    QRgb background = 0;
    qreal pixelRatio = 1;
    bool checked = false;
    bool enabled = true;
    bool active = true;
    bool rightToLeft = false;

    bool operator==(const ButtonLook&) const = default;
};

size_t qHash(const ButtonLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.palette,
                      look.checked, look.enabled, look.active);
}

// A picture of the button on the colour it lies on, and where in it the button drew.
struct ButtonPicture {
    QPixmap pixmap;
    QRect ink;  // in the button's coordinates
};

int PictureKilobytes(const ButtonPicture& picture) {
    return qm7::PictureKilobytes(picture.pixmap);
}

// The picture as a new radio button of the look draws it (a widget cannot draw itself
// into a picture while it paints).
ButtonPicture* DrawPicture(const QRadioButton& button, const QColor& background) {
    QRadioButton drawer(button.text());
    drawer.resize(button.size());
    drawer.setFont(button.font());
    drawer.setChecked(button.isChecked());
    drawer.setEnabled(button.isEnabled());
    drawer.setLayoutDirection(button.layoutDirection());
    drawer.setPalette(ColoursAsShown(button.palette()));

    const qreal ratio = button.devicePixelRatioF();
    auto* picture = new ButtonPicture{QPixmap(button.size() * ratio), QRect()};
    picture->pixmap.setDevicePixelRatio(ratio);
    picture->pixmap.fill(background);
    drawer.render(&picture->pixmap, QPoint(), QRegion(), QWidget::RenderFlags());

    const QImage image = picture->pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb plain = background.rgba();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != plain)
                ink |= QRect(x, y, 1, 1);
        }
    }
    picture->ink =
        QRectF(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio).toAlignedRect();
    return picture;
}

// The part of the button that other widgets beside it overlap (the buttons of a column
// share a pixel row).
QRegion SharedWithSiblings(const QWidget& button) {
    QRegion shared;
    if (const QWidget* parent = button.parentWidget()) {
        for (const QObject* child : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling != nullptr && sibling != &button && sibling->isVisible() &&
                !sibling->isWindow() && sibling->geometry().intersects(button.geometry())) {
                shared |=
                    sibling->geometry().intersected(button.geometry()).translated(-button.pos());
            }
        }
    }
    return shared;
}

}  // namespace

bool SectionButton::drawnAsPicture() const {
    return !hasFocus() && !underMouse() && !isDown() && icon().isNull() &&
           style() == QApplication::style() && DrawnInWholePixels(*this);
}

void SectionButton::paintEvent(QPaintEvent* event) {
    paintedFromPicture_ = false;
    // The first paint, at start-up, draws as usual: pictures pay off from the second on.
    const bool firstPaint = !paintedBefore_;
    paintedBefore_ = true;
    const QColor background = PlainBackground(*this);
    if (firstPaint || !background.isValid() || !drawnAsPicture()) {
        QRadioButton::paintEvent(event);
        return;
    }
    const ButtonLook look{text(),
                          size(),
                          font(),
                          palette().cacheKey(),
                          background.rgba(),
                          devicePixelRatioF(),
                          isChecked(),
                          isEnabled(),
                          isActiveWindow(),
                          layoutDirection() == Qt::RightToLeft};
    const ButtonPicture* picture = LookPictures<ButtonLook, ButtonPicture>::findOrMake(
        look, [&] { return DrawPicture(*this, background); });
    // The picture is opaque: where a neighbour overlaps, it leaves the pixels to what lies
    // beneath and the neighbour, and serves only when the button draws nothing there.
    const QRegion shared = SharedWithSiblings(*this);
    if (picture == nullptr || shared.intersects(picture->ink)) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!shared.isEmpty())
        painter.setClipRegion(QRegion(rect()) - shared);
    painter.drawPixmap(0, 0, picture->pixmap);
    paintedFromPicture_ = true;
}

}  // namespace qm7
