/*
 * Has libqrencode turn the bytes into a grid of modules and paints each dark one as a square into
 * a white one-bit image.
 */
#include "QrCode.h"

#include <qrencode.h>

#include <memory>

namespace qm7 {

QImage QrCodePicture(const QByteArray& text, int scale) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code || scale < 1)
        return QImage();
    constexpr int Quiet = 4;
    // The quiet zone counts on both sides: a code 21 modules wide at scale 4 gives (21 + 8) * 4 =
    // 116 pixels.
    const int modules = code->width + 2 * Quiet;
    QImage picture(modules * scale, modules * scale, QImage::Format_Mono);
    picture.setColor(0, qRgb(255, 255, 255));
    picture.setColor(1, qRgb(0, 0, 0));
    picture.fill(0);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit tells dark from light.
            if ((code->data[y * code->width + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx)
                    picture.setPixel((x + Quiet) * scale + dx, (y + Quiet) * scale + dy, 1);
            }
        }
    }
    return picture;
}

}  // namespace qm7
