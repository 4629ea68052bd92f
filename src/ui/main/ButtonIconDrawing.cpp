/*
 * Paints four small pictures as shapes on a 16 by 16 grid. DrawButtonPicture prepares a
 * transparent image, scales the painter from that grid to the wanted size and hands it to the one
 * Draw function that fits the picture. The Draw functions therefore give their coordinates in grid
 * units and need no knowledge of the real size.
 */
#include "ButtonIconDrawing.h"

#include <QPainter>
#include <QPainterPath>

namespace qm7 {

namespace {

void DrawSave(QPainter& p) {  // a green tick
    p.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    // The brush is still the painter's default, none, so the open path is stroked and not filled.
    p.drawPath(tick);
}

void DrawCompute(QPainter& p) {  // a small calculator
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setBrush(QColor(150, 220, 150));
    p.drawRect(QRectF(5.5, 3.5, 5, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Keys start at x 5, 7.2 and 9.4 and at y 8, 10 and 12; the last ends at 10.8 and 13.2, inside
    // the body.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(5 + 2.2 * col, 8 + 2 * row, 1.4, 1.2));
    }
}

void DrawClear(QPainter& p) {  // an eraser
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 170, 170));
    QPolygonF eraser;
    eraser << QPointF(2, 10) << QPointF(8, 4) << QPointF(14, 8) << QPointF(8, 14);
    p.drawPolygon(eraser);
    p.setBrush(QColor(90, 120, 200));
    QPolygonF band;
    band << QPointF(5, 7) << QPointF(8, 4) << QPointF(14, 8) << QPointF(11, 11);
    p.drawPolygon(band);
}

void DrawAbort(QPainter& p) {  // a red cross in a circle
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

}  // namespace

QImage DrawButtonPicture(ButtonPicture picture, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (size != ButtonPictureSize)
        painter.scale(double(size.width()) / ButtonPictureSize.width(),
                      double(size.height()) / ButtonPictureSize.height());
    switch (picture) {
        case ButtonPicture::Save:
            DrawSave(painter);
            break;
        case ButtonPicture::Compute:
            DrawCompute(painter);
            break;
        case ButtonPicture::Clear:
            DrawClear(painter);
            break;
        case ButtonPicture::Abort:
            DrawAbort(painter);
            break;
    }
    painter.end();
    return image;
}

}  // namespace qm7
