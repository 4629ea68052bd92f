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

// No template file in directory: the message names the folder.
QString MissingTemplateMessage(const QString& directory);
// The template file fileName is no picture that can be read.
QString UnreadableTemplateMessage(const QString& fileName);

struct CertificateTemplate {
    QImage picture;   // never null
    QString message;  // what to tell the user; empty when the file was read
};

// 790 x 1200 pixels, white, with a one-pixel black outline around the rectangle.
QImage BlankCertificateTemplate();

// Reads the template from directory (empty: the current directory) as a Windows bitmap
// of any size and depth. The file is taken whatever the case of its name, "urkunde.bmp"
// itself first when there are several. A missing file, one larger than the program reads, or one
// that is no readable bitmap (another format, cut short, a folder or a device of that name), gives
// the blank template and its message.
CertificateTemplate LoadCertificateTemplate(const QString& directory);

}  // namespace qm7
