// The emblems of the main window's left column and the picture control that shows one of
// them in its frame and reports a click on it.
#pragma once

#include <QImage>
#include <QLabel>

#include "EmblemDrawing.h"

namespace qm7 {

// The grey emblem of 299 x 300 pixels and the coloured one of 149 x 150, as the build drew
// them with DrawEmblem, and each as painted into its frame in the main window: read-only
// pictures over the program's own data, made without drawing or copying.
QImage GreyEmblem();
QImage ColouredEmblem();
QImage GreyEmblemInFrame();
QImage ColouredEmblemInFrame();

class EmblemPicture : public QLabel {
    Q_OBJECT
public:
    // picture: the whole emblem, also the label's pixmap; inFrame: the emblem as painted
    // into a frame of this control's size, or a null picture.
    EmblemPicture(QImage picture, QImage inFrame, QWidget* parent);

signals:
    // The left button was pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage inFrame_;
    bool pressed_ = false;
};

}  // namespace qm7
