// Icons painted by a drawing function at the size and device pixel ratio they are shown
// at, so that they are sharp at every screen scale and nothing is drawn before it is shown.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <functional>

namespace qm7 {

class PaintedIconEngine : public QIconEngine {
public:
    // draw gives the picture at the size it is given, in device pixels; natural is the
    // picture's own size, whose proportions it keeps at every size.
    using Draw = std::function<QImage(QSize)>;
    PaintedIconEngine(QSize natural, Draw draw);

    // The natural size scaled to fit into size, keeping its proportions.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The picture drawn to fit into size device pixels; a mode other than Normal gets the
    // style's look for that mode, as an icon of a pixmap does.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The picture fitted into size device-independent pixels, drawn at scale device pixels
    // per pixel.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    // Draws the picture at the rectangle's top left, at the painter's device pixel ratio.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The picture drawn at exactly size device pixels for ratio device pixels per pixel,
    // in the mode's look.
    QPixmap drawn(QSize size, qreal ratio, QIcon::Mode mode);

    QSize natural_;
    Draw draw_;
    // The last picture drawn, for the repaints of one size and mode.
    QPixmap last_;
    QIcon::Mode lastMode_ = QIcon::Normal;
};

// An icon of natural size drawn by draw (see PaintedIconEngine).
QIcon PaintedIcon(QSize natural, PaintedIconEngine::Draw draw);

}  // namespace qm7
