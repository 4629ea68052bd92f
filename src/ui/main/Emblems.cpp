#include "Emblems.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "DrawnPictures.h"

namespace qm7 {

namespace {

QImage Picture(const std::uint32_t* pixels, QSize size) {
    return QImage(reinterpret_cast<const uchar*>(pixels), size.width(), size.height(),
                  size.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage GreyEmblem() {
    return Picture(GreyEmblemPixels, GreyEmblemSize);
}

QImage ColouredEmblem() {
    return Picture(ColouredEmblemPixels, ColouredEmblemSize);
}

QImage GreyEmblemInFrame() {
    return Picture(GreyEmblemInFramePixels, GreyEmblemFrame);
}

QImage ColouredEmblemInFrame() {
    return Picture(ColouredEmblemInFramePixels, ColouredEmblemFrame);
}

EmblemPicture::EmblemPicture(QImage picture, QImage inFrame, QWidget* parent)
    : QLabel(parent), picture_(std::move(picture)), inFrame_(std::move(inFrame)) {
    // The pixmap shares the picture's memory instead of copying it, and does not read it
    // (the pixels have alpha anyway).
    setPixmap(QPixmap::fromImage(picture_, Qt::NoOpaqueDetection));
}

// On a screen of one device pixel per pixel the picture painted ahead into a frame of this
// size is copied as it is; it holds the same pixels as painting the whole picture.
void EmblemPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (inFrame_.size() == size() && devicePixelRatio() == 1.0 &&
        p.deviceTransform().type() <= QTransform::TxTranslate) {
        p.drawImage(QPoint(0, 0), inFrame_);
        return;
    }
    PaintEmblemInFrame(p, picture_, size());
}

void EmblemPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void EmblemPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

}  // namespace qm7
