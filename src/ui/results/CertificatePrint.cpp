/*
 * Builds a one-page canvas for a composed certificate: on a page of 1000 x 1400 dots the picture
 * fills (25, 25) to (975, 1375).
 */
#include "CertificatePrint.h"

namespace qm7 {

PrintPage LayOutCertificatePage(const QImage& certificate, int pageWidth, int pageHeight) {
    PrintCanvas canvas(pageWidth, pageHeight);
    canvas.FillRect(DeviceRect{0, 0, pageWidth, pageHeight}, Qt::white);
    const int m = CertificatePageMargin;
    canvas.CopyRect(DeviceRect{m, m, pageWidth - m, pageHeight - m}, certificate,
                    DeviceRect{0, 0, certificate.width(), certificate.height()});
    return canvas.TakePages().front();
}

}  // namespace qm7
