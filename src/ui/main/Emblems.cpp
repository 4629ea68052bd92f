/*
 * Wraps the drawn emblems as icons and shows one in a label that reports clicks. EmblemPicture
 * paints from its icon, while the label's pixmap is refreshed alongside at each resize. Icons
 * given the same drawer share its cached picture.
 */
#include "Emblems.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "PaintedIcon.h"

namespace qm7 {

QIcon EmblemIcon(bool grey, std::shared_ptr<EmblemDrawer> drawer) {
    if (!drawer)
        drawer = std::make_shared<EmblemDrawer>();
    // The lambda holds a share of the drawer, so the drawer lives at least as long as the lambda
    // does.
    return PaintedIcon(grey ? GreyEmblemSize : ColouredEmblemSize,
                       [grey, drawer](QSize size) { return drawer->draw(size, grey); });
}

EmblemPicture::EmblemPicture(bool grey, QSize frame, QWidget* parent,
                             std::shared_ptr<EmblemDrawer> drawer)
    : QLabel(parent), grey_(grey), icon_(EmblemIcon(grey, std::move(drawer))) {
    resize(frame);
    // Drawn for the screen's scale; the icon keeps it for painting.
    setPixmap(icon_.pixmap(frame));
}

QImage EmblemPicture::picture() const {
    if (whole_.isNull()) {
        const QSize size = grey_ ? GreyEmblemSize : ColouredEmblemSize;
        // Drawn without the shared drawer, whose single kept picture would otherwise be replaced
        // by one of this size.
        whole_ = DrawEmblem(size.width(), size.height(), grey_);
    }
    return whole_;
}

void EmblemPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    icon_.paint(&p, rect(), Qt::AlignLeft | Qt::AlignTop);
}

void EmblemPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // A zoomed frame shows the emblem drawn anew at its size.
    setPixmap(icon_.pixmap(size()));
}

void EmblemPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void EmblemPicture::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before pressed_ is cleared. Dragging out of the label before letting go is no
    // click, and clicked() comes last, when no press is pending any more.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

}  // namespace qm7
