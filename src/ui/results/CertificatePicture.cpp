#include "CertificatePicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "PrintRenderer.h"

namespace qm7 {

namespace {

// Where a text's pixels reach relative to its start point on the line: from the
// leftmost to the rightmost of its advance and its glyphs' outlines.
struct Extent {
    int left = 0;
    int right = 0;
    int Width() const { return right - left; }
};

Extent ExtentOf(const QFontMetrics& metrics, const QString& text) {
    const QRect ink = metrics.boundingRect(text);
    return {std::min(0, ink.left()), std::max(metrics.horizontalAdvance(text), ink.right() + 1)};
}

// Measured as on the certificate picture, an image; its size does not matter.
QFontMetrics MetricsFor(const QFont& font) {
    const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device);
}

// Draws text centred in a picture width pixels wide, its top at row, on white.
void DrawCentred(QPainter& painter, int width, int row, const QString& text) {
    if (text.isEmpty())
        return;
    const QFont font = CertificateFont(FittingPixelSize(text, width));
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const Extent extent = ExtentOf(metrics, text);
    const int x = width / 2 - extent.Width() / 2 - extent.left;
    painter.fillRect(QRect(x + extent.left, row, extent.Width(), metrics.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(x, row + metrics.ascent(), text);
}

}  // namespace

QString PlacingText(int32_t place) {
    return QString::number(place) + QStringLiteral(". Platz");
}

QFont CertificateFont(int pixelSize) {
    InstallFontSubstitutes();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(true);
    return font;
}

int FittingPixelSize(const QString& text, int width) {
    int size = CertificateTextPixelSize;
    while (size > 1) {
        const int textWidth = ExtentOf(MetricsFor(CertificateFont(size)), text).Width();
        if (textWidth <= width)
            break;
        // Shrink in proportion, at least by one pixel, then check again.
        size = std::clamp(static_cast<int>(int64_t{size} * std::max(width, 0) / textWidth), 1,
                          size - 1);
    }
    return size;
}

QRect CertificateTextArea(const QSize& picture) {
    const int height = MetricsFor(CertificateFont(CertificateTextPixelSize)).height();
    return QRect(0, CertificateNameRow, picture.width(),
                 CertificatePlacingRow + height - CertificateNameRow);
}

QImage ComposeCertificate(const QImage& templatePicture, const QString& name,
                          const QString& placing) {
    if (templatePicture.isNull())
        return {};
    QImage picture(templatePicture.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, templatePicture);
    DrawCentred(painter, picture.width(), CertificateNameRow, name);
    DrawCentred(painter, picture.width(), CertificatePlacingRow, placing);
    painter.end();
    return picture;
}

}  // namespace qm7
