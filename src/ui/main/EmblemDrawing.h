// The club emblem: a roundel with a stylised model aircraft, drawn in code in colour or
// in grey. Needs no application object, so that the build can draw it too.
#pragma once

#include <QImage>
#include <QSize>

class QPainter;

namespace qm7 {

// The emblem on a picture of width by height pixels; grey gives it in shades of grey.
QImage DrawEmblem(int width, int height, bool grey);

// Paints picture into a frame of the given size at the painter's origin, as the main
// window shows an emblem: filling the frame's height (or width, if that is the narrower),
// keeping its proportions, at the frame's left edge.
void PaintEmblemInFrame(QPainter& painter, const QImage& picture, QSize frame);
// The same painted onto a transparent picture of the frame's size.
QImage EmblemInFrame(const QImage& picture, QSize frame);

}  // namespace qm7
