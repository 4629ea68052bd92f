// The printed certificate: the page filled white and the whole composed picture
// stretched into the page less 25 dots on every side (its aspect ratio is not kept).
#pragma once

#include <QImage>

#include "PrintLayout.h"

namespace qm7 {

inline constexpr int CertificatePageMargin = 25;

// One page of pageWidth x pageHeight dots (the printable area) holding certificate.
PrintPage LayOutCertificatePage(const QImage& certificate, int pageWidth, int pageHeight);

}  // namespace qm7
