// Draws the certificate template "urkunde.bmp" of the demo contest: a framed page with
// the contest's heading and free space at rows 870 and 920, where the certificate window
// writes the participant's name and placing.
//
//   QT_QPA_PLATFORM=offscreen build/tools/make_certificate_template examples/demo/urkunde.bmp
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int Width = 790;
constexpr int Height = 1200;

void DrawCentred(QPainter& painter, int y, int height, const QString& text) {
    painter.drawText(QRect(0, y, Width, height), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

void DrawFrame(QPainter& painter) {
    const QColor navy(20, 40, 110);
    const QColor gold(190, 150, 40);
    painter.setPen(QPen(navy, 12));
    painter.drawRect(24, 24, Width - 48, Height - 48);
    painter.setPen(QPen(gold, 4));
    painter.drawRect(44, 44, Width - 88, Height - 88);
    // Corner ornaments.
    painter.setBrush(gold);
    for (QPoint corner : {QPoint(44, 44), QPoint(Width - 44, 44), QPoint(44, Height - 44),
                          QPoint(Width - 44, Height - 44)}) {
        painter.drawEllipse(corner, 14, 14);
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawAircraft(QPainter& painter, QPointF centre) {
    // A stylised high-wing aircraft seen from the front-left.
    const QColor navy(20, 40, 110);
    painter.setPen(QPen(navy, 3));
    painter.setBrush(QColor(210, 220, 240));
    QPainterPath fuselage;
    fuselage.moveTo(centre + QPointF(-150, 10));
    fuselage.cubicTo(centre + QPointF(-100, -25), centre + QPointF(90, -25),
                     centre + QPointF(150, 0));
    fuselage.cubicTo(centre + QPointF(90, 22), centre + QPointF(-100, 25),
                     centre + QPointF(-150, 10));
    painter.drawPath(fuselage);
    painter.drawRect(QRectF(centre + QPointF(-60, -40), QSizeF(150, 12)));  // wing
    QPainterPath fin;
    fin.moveTo(centre + QPointF(-140, 5));
    fin.lineTo(centre + QPointF(-165, -45));
    fin.lineTo(centre + QPointF(-125, -10));
    painter.drawPath(fin);
    painter.drawLine(centre + QPointF(150, -20), centre + QPointF(150, 20));  // propeller
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "urkunde.bmp";

    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFrame(painter);

    painter.setPen(QColor(20, 40, 110));
    painter.setFont(QFont("Liberation Serif", 64, QFont::Bold));
    DrawCentred(painter, 110, 110, QString::fromUtf8("URKUNDE"));
    painter.setFont(QFont("Liberation Sans", 20));
    DrawCentred(painter, 240, 40, QString::fromUtf8("Semi-Scale Wettbewerb"));
    DrawCentred(painter, 285, 40, QString::fromUtf8("Vereinsmeisterschaft Modellflug"));
    DrawAircraft(painter, QPointF(Width / 2.0, 470));

    painter.setPen(Qt::black);
    painter.setFont(QFont("Liberation Sans", 18));
    DrawCentred(painter, 790, 40, QString::fromUtf8("Hiermit wird bestätigt, dass"));
    // Rows 840 to 980 stay free for the name (row 870) and the placing (row 920).
    DrawCentred(painter, 990, 40, QString::fromUtf8("im Wettbewerb belegt hat."));

    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(110, 1110, 330, 1110);
    painter.drawLine(Width - 330, 1110, Width - 110, 1110);
    painter.setFont(QFont("Liberation Sans", 11));
    painter.drawText(QRect(110, 1115, 220, 24), Qt::AlignHCenter,
                     QString::fromUtf8("Wettbewerbsleiter"));
    painter.drawText(QRect(Width - 330, 1115, 220, 24), Qt::AlignHCenter,
                     QString::fromUtf8("Punktwerter"));
    painter.end();

    // An 8-bit palette keeps the file small; the picture has few colours.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (!indexed.save(output)) {  // format from the suffix
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
