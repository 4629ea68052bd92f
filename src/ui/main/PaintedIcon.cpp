/*
 * Turns a drawing function into a QIcon that is drawn on demand. Each request, for a pixmap or for
 * painting, is fitted to the natural proportions, converted to device pixels and passed to
 * drawn(). That keeps only the latest picture, so alternating between two sizes, ratios or modes
 * draws anew each time.
 */
#include "PaintedIcon.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace qm7 {

PaintedIconEngine::PaintedIconEngine(QSize natural, Draw draw)
    : natural_(natural), draw_(std::move(draw)) {}

QSize PaintedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // A natural size of 200x100 asked for at 32x32 gives 32x16.
    return natural_.scaled(size, Qt::KeepAspectRatio);
}

QPixmap PaintedIconEngine::drawn(QSize size, qreal ratio, QIcon::Mode mode) {
    if (size.isEmpty())
        return QPixmap();
    // A pixmap's size() counts device pixels, as size does. The initial null pixmap is 0x0 and
    // cannot match here.
    if (last_.size() == size && last_.devicePixelRatio() == ratio && lastMode_ == mode)
        return last_;
    QPixmap picture = QPixmap::fromImage(draw_(size), Qt::NoOpaqueDetection);
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    // Set after the style step, which may return a new pixmap; the check above compares this
    // ratio.
    picture.setDevicePixelRatio(ratio);
    last_ = picture;
    lastMode_ = mode;
    return picture;
}

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return drawn(actualSize(size, mode, state), 1.0, mode);
}

QPixmap PaintedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                        qreal scale) {
    // QIcon asks with the size in device pixels; the proportions are fitted to the size
    // in pixels, as painting does.
    const QSize logical = actualSize((QSizeF(size) / scale).toSize(), mode, state);
    // For 200x100 natural, 64x64 at scale 2 becomes 32x32, fits as 32x16 and is drawn at 64x32.
    return drawn((QSizeF(logical) * scale).toSize(), scale, mode);
}

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    // The device painted on, also when painting a widget is sent to another one (a
    // widget rendered into a picture).
    const QPaintDevice* device =
        painter->paintEngine() ? painter->paintEngine()->paintDevice() : painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : 1.0;
    const QSize logical = actualSize(rect.size(), mode, state);
    painter->drawPixmap(rect.topLeft(), drawn((QSizeF(logical) * ratio).toSize(), ratio, mode));
}

QIconEngine* PaintedIconEngine::clone() const {
    // The copy starts without a kept picture.
    return new PaintedIconEngine(natural_, draw_);
}

QString PaintedIconEngine::key() const {
    return QStringLiteral("PaintedIconEngine");
}

QIcon PaintedIcon(QSize natural, PaintedIconEngine::Draw draw) {
    // QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(natural, std::move(draw)));
}

}  // namespace qm7
