// The club emblem: a roundel with a stylised model aircraft, drawn in code in colour or
// in grey at any size.
#pragma once

#include <QImage>

namespace qm7 {

// The emblem on a picture of width by height pixels; grey gives it in shades of grey.
QImage DrawEmblem(int width, int height, bool grey);

}  // namespace qm7
