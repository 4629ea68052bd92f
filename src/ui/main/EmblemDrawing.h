// The club emblem: a roundel with a stylised model aircraft, drawn in code in colour or
// in grey at any size.
#pragma once

#include <QImage>
#include <QSize>

namespace qm7 {

// The emblem on a picture of width by height pixels; grey gives it in shades of grey.
QImage DrawEmblem(int width, int height, bool grey);

// The coloured emblem in shades of grey: DrawEmblem's grey picture of the same size.
QImage GreyEmblem(QImage coloured);

// Draws the emblems of one window: the grey one of a size is the coloured one of that
// size made grey, so the pair shown on top of each other is drawn once.
class EmblemDrawer {
public:
    QImage draw(QSize size, bool grey);

private:
    QImage coloured_;
};

}  // namespace qm7
