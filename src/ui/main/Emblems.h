// The emblems of the main window's left column and the picture control that shows one of
// them in its frame and reports a click on it.
#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <memory>

#include "EmblemDrawing.h"

namespace qm7 {

// The grey emblem's own size of 299 x 300 pixels (it is also the lists' logo) and the
// coloured one's of 149 x 150; each keeps its proportions at any size.
inline constexpr QSize GreyEmblemSize(299, 300);
inline constexpr QSize ColouredEmblemSize(149, 150);

// The emblem as an icon drawn at the size and scale it is shown at, by the drawer given
// (shared by the emblems of one window) or by one of its own.
QIcon EmblemIcon(bool grey, std::shared_ptr<EmblemDrawer> drawer = {});

class EmblemPicture : public QLabel {
    Q_OBJECT
public:
    // Shows the emblem in a frame of the given size, at its left edge, filling its height
    // (or width, if that is the narrower) and keeping its proportions; the label's pixmap
    // is the emblem as shown.
    // The emblems of one window share their drawer.
    EmblemPicture(bool grey, QSize frame, QWidget* parent,
                  std::shared_ptr<EmblemDrawer> drawer = {});

    // The whole emblem at its own size (the lists' logo), drawn when first asked for and
    // kept, so that opening a list does not draw it again.
    QImage picture() const;

signals:
    // The left button was pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool grey_;
    QIcon icon_;
    mutable QImage whole_;
    bool pressed_ = false;
};

}  // namespace qm7
