// A QR code of a text (a judge's page address) as a black-on-white picture.
#pragma once

#include <QByteArray>
#include <QImage>

namespace qm7 {

// The code with a quiet zone of four modules, each module scale x scale pixels; a null
// picture when the text does not fit into a QR code.
QImage QrCodePicture(const QByteArray& text, int scale);

}  // namespace qm7
