// The certificate template picture "urkunde.bmp", read anew each time the certificate
// window opens, and the blank framed template that stands in for a missing or
// unreadable file.
#pragma once

#include <QImage>
#include <QString>

namespace qm7 {

inline constexpr const char* CertificateTemplateFileName = "urkunde.bmp";

// The blank template's size and its framed white rectangle, from (10, 10) to just
// before (780, 1190).
inline constexpr int BlankTemplateWidth = 790;
inline constexpr int BlankTemplateHeight = 1200;
inline constexpr int BlankFrameLeft = 10;
inline constexpr int BlankFrameTop = 10;
inline constexpr int BlankFrameRight = 780;
inline constexpr int BlankFrameBottom = 1190;

QString MissingTemplateMessage();
QString UnreadableTemplateMessage();

struct CertificateTemplate {
    QImage picture;   // never null
    QString message;  // what to tell the user; empty when the file was read
};

// 790 x 1200 pixels, white, with a one-pixel black outline around the rectangle.
QImage BlankCertificateTemplate();

// Reads urkunde.bmp from directory (empty: the current directory) as a Windows bitmap
// of any size and depth. A missing file, or one that is no readable bitmap (another
// format, cut short, a folder or a device of that name), gives the blank template and
// its message.
CertificateTemplate LoadCertificateTemplate(const QString& directory);

}  // namespace qm7
