// The composed certificate: the template with the participant's name and placing
// written on it, centred, in bold Arial 48 pixels high (36 points on a 96-dpi screen),
// black on an opaque white background.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

namespace qm7 {

inline constexpr int CertificateNameRow = 870;
inline constexpr int CertificatePlacingRow = 920;
inline constexpr int CertificateTextPixelSize = 48;

// "3. Platz" for placing 3.
QString PlacingText(int32_t place);

// The certificate font at a pixel size.
QFont CertificateFont(int pixelSize);

// The largest size up to 48 pixels in which text fits whole into width pixels (at
// least 1 pixel).
int FittingPixelSize(const QString& text, int width);

// The part of a certificate of the given size that the name and placing are written in:
// its whole width, from the name's top to the placing's bottom.
QRect CertificateTextArea(const QSize& picture);

// The template (any depth, transparency shows white) with name drawn at row 870 and
// placing at row 920, each centred by its real width in the font it is drawn with.
QImage ComposeCertificate(const QImage& templatePicture, const QString& name,
                          const QString& placing);

}  // namespace qm7
