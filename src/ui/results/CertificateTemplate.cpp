#include "CertificateTemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace qm7 {

QString MissingTemplateMessage() {
    return QStringLiteral("Datei Urkunde.bmp nicht gefunden!");
}

QString UnreadableTemplateMessage() {
    return QStringLiteral("Datei Urkunde.bmp kann nicht als Bild gelesen werden!");
}

QImage BlankCertificateTemplate() {
    QImage picture(BlankTemplateWidth, BlankTemplateHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // The outline lies on the rectangle's outermost pixels.
    painter.drawRect(BlankFrameLeft, BlankFrameTop, BlankFrameRight - BlankFrameLeft - 1,
                     BlankFrameBottom - BlankFrameTop - 1);
    return picture;
}

CertificateTemplate LoadCertificateTemplate(const QString& directory) {
    const QDir dir(directory.isEmpty() ? QDir::currentPath() : directory);
    const QString path = dir.filePath(QString::fromLatin1(CertificateTemplateFileName));
    const QFileInfo info(path);
    if (!info.exists())
        return {BlankCertificateTemplate(), MissingTemplateMessage()};
    // Only a regular file is opened: a folder, pipe or device is never read from.
    if (!info.isFile())
        return {BlankCertificateTemplate(), UnreadableTemplateMessage()};

    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {BlankCertificateTemplate(), UnreadableTemplateMessage()};
    return {picture, QString()};
}

}  // namespace qm7
