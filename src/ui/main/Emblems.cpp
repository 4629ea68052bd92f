#include "Emblems.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "EmblemPixels.h"

namespace qm7 {

QImage GreyEmblem() {
    return QImage(reinterpret_cast<const uchar*>(GreyEmblemPixels), GreyEmblemSize.width(),
                  GreyEmblemSize.height(), GreyEmblemSize.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QImage ColouredEmblem() {
    return QImage(reinterpret_cast<const uchar*>(ColouredEmblemPixels), ColouredEmblemSize.width(),
                  ColouredEmblemSize.height(), ColouredEmblemSize.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

EmblemPicture::EmblemPicture(QImage picture, QWidget* parent) : QLabel(parent) {
    // The pixmap takes the picture's memory over instead of copying it.
    setPixmap(QPixmap::fromImage(std::move(picture)));
}

// The picture fills its frame's height (or width, if that is the narrower) and keeps its
// proportions, at the frame's left edge: both emblems then cover the same spot.
void EmblemPicture::paintEvent(QPaintEvent*) {
    const QPixmap shown = pixmap();
    if (shown.isNull() || width() <= 0 || height() <= 0)
        return;
    QSize size = shown.size();
    size.scale(this->size(), Qt::KeepAspectRatio);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), shown);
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
