/*
 * Paints the emblem from coded shapes in a 100 by 100 coordinate system that the painter scales to
 * the wanted pixels. DrawEmblem lays the ring, sky and meadow first, then shifts and turns the
 * axes for DrawAircraft, since later shapes cover earlier ones. Grey is no separate drawing:
 * MakeGrey converts the finished coloured pixels. EmblemDrawer keeps the last coloured picture and
 * redraws it when another size is asked for.
 */
#include "EmblemDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace qm7 {

namespace {

const QColor RingBlue(24, 52, 118);
const QColor Gold(232, 182, 40);
const QColor SkyCentre(188, 222, 248);
const QColor SkyEdge(84, 144, 212);
const QColor Meadow(86, 158, 72);
const QColor Outline(28, 30, 48);
const QColor Signal(204, 32, 36);

// The aircraft seen from above, nose up, in units of the 100-unit emblem.
void DrawAircraft(QPainter& p) {
    // This outline pen stays in force up to the roundels, which switch it off. The painter's pen
    // and brush are left changed on return.
    p.setPen(QPen(Outline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    p.setBrush(QColor(250, 250, 250));
    QPolygonF wing;
    wing << QPointF(-4, -11) << QPointF(-31, -6) << QPointF(-32, -1) << QPointF(-4, 3)
         << QPointF(4, 3) << QPointF(32, -1) << QPointF(31, -6) << QPointF(4, -11);
    p.drawPolygon(wing);
    QPolygonF tail;
    tail << QPointF(-2.5, 18) << QPointF(-12, 21) << QPointF(-12.5, 25.5) << QPointF(12.5, 25.5)
         << QPointF(12, 21) << QPointF(2.5, 18);
    p.drawPolygon(tail);

    // The body comes after wing and tail so that it covers their middle parts.
    QPainterPath body;
    body.moveTo(0, -31);
    body.cubicTo(3.5, -31, 4.5, -24, 4.5, -16);
    body.cubicTo(4.5, 2, 3, 18, 1.2, 28);
    body.lineTo(-1.2, 28);
    body.cubicTo(-3, 18, -4.5, 2, -4.5, -16);
    body.cubicTo(-4.5, -24, -3.5, -31, 0, -31);
    p.drawPath(body);

    // Red cowling, wing tips and rudder.
    p.setBrush(Signal);
    QPainterPath cowling;
    cowling.moveTo(-4.2, -24);
    cowling.cubicTo(-4, -29, -2.5, -31, 0, -31);
    cowling.cubicTo(2.5, -31, 4, -29, 4.2, -24);
    cowling.closeSubpath();
    p.drawPath(cowling);
    // The factor side mirrors the points about the body's axis: 26 gives x = -26 for the left tip
    // and 26 for the right one.
    for (const double side : {-1.0, 1.0}) {
        QPolygonF tip;
        tip << QPointF(side * 26, -7) << QPointF(side * 31, -6) << QPointF(side * 32, -1)
            << QPointF(side * 26.5, -1.8);
        p.drawPolygon(tip);
    }
    p.drawRect(QRectF(-1, 21, 2, 7));

    // Canopy and the roundels on the wings.
    p.setBrush(QColor(40, 70, 130));
    p.drawEllipse(QRectF(-2.4, -20, 4.8, 9));
    for (const double side : {-1.0, 1.0}) {
        // Three discs of radius 3.2, 2.1 and 1.1 on one centre: each smaller one covers the middle
        // of the one before, leaving rings.
        const QPointF centre(side * 18, -4);
        p.setPen(Qt::NoPen);
        p.setBrush(RingBlue);
        p.drawEllipse(centre, 3.2, 3.2);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 2.1, 2.1);
        p.setBrush(Signal);
        p.drawEllipse(centre, 1.1, 1.1);
    }

    // The turning propeller.
    p.setPen(Qt::NoPen);
    // Alpha 110 of 255 lets what lies beneath show through the disc.
    p.setBrush(QColor(60, 60, 60, 110));
    p.drawEllipse(QRectF(-9, -33.2, 18, 2.6));
}

// Turns a premultiplied picture into shades of grey in place: each pixel as unpremultiplied,
// made grey and premultiplied again, without converting (and copying) the whole picture
// twice.
void MakeGrey(QImage& picture) {
    // Needs 32-bit premultiplied pixels, as DrawEmblem makes them. A half-transparent red (128, 0,
    // 0, alpha 128) becomes 255 red, then grey 87, then 44 premultiplied with alpha still 128;
    // fully transparent pixels stay transparent.
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = qUnpremultiply(line[x]);
            const int g = qGray(colour);
            line[x] = qPremultiply(qRgba(g, g, g, qAlpha(colour)));
        }
    }
}

}  // namespace

QImage DrawEmblem(int width, int height, bool grey) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height are scaled separately, so a size that is not square stretches the emblem a
    // little, as 299 by 300 does.
    p.scale(width / 100.0, height / 100.0);

    // The ring with gold dots along its lower half.
    p.setPen(Qt::NoPen);
    p.setBrush(RingBlue);
    p.drawEllipse(QPointF(50, 50), 49, 49);
    p.setPen(QPen(Gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 44.5, 44.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    const double pi = std::acos(-1.0);
    // Angles run from 0.2 pi to 0.8 pi, 18 degrees apart. As y grows downwards, a positive sine
    // lies in the lower half: n = 3 gives pi / 2 and the lowest dot at (50, 96.8).
    for (int n = 0; n < 7; ++n) {
        const double angle = pi * (0.2 + 0.1 * n);
        p.drawEllipse(QPointF(50 + 46.8 * std::cos(angle), 50 + 46.8 * std::sin(angle)), 1.1, 1.1);
    }

    // Sky and meadow inside the ring.
    QPainterPath inner;
    inner.addEllipse(QPointF(50, 50), 42, 42);
    QRadialGradient sky(QPointF(50, 38), 48);
    sky.setColorAt(0, SkyCentre);
    sky.setColorAt(1, SkyEdge);
    p.fillPath(inner, sky);
    p.save();
    // The meadow's path spans the full width, so the clip cuts it to the inner circle; restore()
    // then lifts the clip again for the aircraft.
    p.setClipPath(inner);
    QPainterPath meadow;
    meadow.moveTo(0, 78);
    meadow.cubicTo(30, 68, 62, 84, 100, 72);
    meadow.lineTo(100, 100);
    meadow.lineTo(0, 100);
    meadow.closeSubpath();
    p.fillPath(meadow, Meadow);
    p.restore();

    // These apply to a point in reverse order: scaled, turned, then moved. The nose at (0, -31)
    // becomes (0, -32.55), turns to about (-15.3, -28.7) and lands near (35.7, 18.3), up and to
    // the left.
    p.translate(51, 47);
    p.rotate(-28);
    p.scale(1.05, 1.05);
    DrawAircraft(p);
    // Painting has to end before MakeGrey writes to the pixels directly.
    p.end();
    if (grey)
        MakeGrey(picture);
    return picture;
}

QImage GreyEmblem(QImage coloured) {
    // The picture comes by value and scanLine detaches shared pixels, so the caller's coloured
    // picture keeps its colours.
    MakeGrey(coloured);
    return coloured;
}

QImage EmblemDrawer::draw(QSize size, bool grey) {
    // One size is kept at a time; asking for two sizes in turn draws the emblem anew at each
    // change.
    if (coloured_.size() != size)
        coloured_ = DrawEmblem(size.width(), size.height(), false);
    return grey ? GreyEmblem(coloured_) : coloured_;
}

}  // namespace qm7
