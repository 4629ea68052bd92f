#include "CertificateTemplate.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <cstdint>

#include "FileAccess.h"

namespace qm7 {

namespace {

uint32_t LittleEndian(const QByteArray& bytes, int at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// False when the file holds fewer bytes than its header promises for the pixels: the
// bitmap reader would take such a cut-off file and give a picture with a missing part.
bool HoldsAllPixels(const QByteArray& file) {
    const QByteArray header = file.left(54);
    if (header.size() < 26 || !header.startsWith("BM"))
        return false;
    const qint64 offset = LittleEndian(header, 10, 4);
    const uint32_t headerSize = LittleEndian(header, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    qint64 compression = 0;
    qint64 imageSize = 0;
    if (headerSize == 12) {  // the old OS/2 header with 16-bit sizes
        width = LittleEndian(header, 18, 2);
        height = LittleEndian(header, 20, 2);
        bitsPerPixel = LittleEndian(header, 24, 2);
    } else {
        if (header.size() < 54)
            return false;
        width = static_cast<int32_t>(LittleEndian(header, 18, 4));
        height = static_cast<int32_t>(LittleEndian(header, 22, 4));
        bitsPerPixel = LittleEndian(header, 28, 2);
        compression = LittleEndian(header, 30, 4);
        imageSize = LittleEndian(header, 34, 4);
    }
    height = height < 0 ? -height : height;
    // Sizes no picture has are left to no reader (and keep the sums below in range).
    constexpr qint64 Largest = 1'000'000;
    if (width <= 0 || width > Largest || height == 0 || height > Largest || bitsPerPixel == 0 ||
        bitsPerPixel > 64)
        return false;
    qint64 pixelBytes = imageSize;
    // Uncompressed rows (also with colour masks) are padded to four bytes.
    if (compression == 0 || compression == 3)
        pixelBytes = (width * bitsPerPixel + 31) / 32 * 4 * height;
    return file.size() >= offset + pixelBytes;
}

// The template file of directory: the entry named urkunde.bmp whatever the case of its
// letters, "urkunde.bmp" itself first, then the first in name order; empty when there
// is none.
QString FindCertificateTemplate(const QString& directory) {
    const QString wanted = QString::fromLatin1(CertificateTemplateFileName);
    // Name filters match without regard to case; devices and pipes are listed too, to be
    // refused as what they are.
    const QStringList found = QDir(directory).entryList(
        {wanted}, QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
        QDir::Name);
    if (found.contains(wanted))
        return wanted;
    return found.isEmpty() ? QString() : found.first();
}

}  // namespace

QString MissingTemplateMessage(const QString& directory) {
    return QStringLiteral("Datei %1 im Ordner %2 nicht gefunden!")
        .arg(QLatin1String(CertificateTemplateFileName), QDir::toNativeSeparators(directory));
}

QString UnreadableTemplateMessage(const QString& fileName) {
    return QStringLiteral("Datei %1 kann nicht als Bild gelesen werden!").arg(fileName);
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
    const QString folder =
        QDir(directory.isEmpty() ? QDir::currentPath() : directory).absolutePath();
    const QString name = FindCertificateTemplate(folder);
    if (name.isEmpty())
        return {BlankCertificateTemplate(), MissingTemplateMessage(folder)};

    FileRead read = ReadRegularFile(PathIn(folder, name));
    if (read.outcome == ReadOutcome::Missing)
        return {BlankCertificateTemplate(), MissingTemplateMessage(folder)};
    if (read.outcome == ReadOutcome::TooLarge) {
        return {BlankCertificateTemplate(),
                QString::fromStdString(ReadOutcomeMessage(read.outcome, name.toStdString()))};
    }
    // Only a regular file is read: a folder, pipe or device is never waited on.
    if (read.outcome != ReadOutcome::Read || !HoldsAllPixels(read.bytes))
        return {BlankCertificateTemplate(), UnreadableTemplateMessage(name)};
    QBuffer buffer(&read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {BlankCertificateTemplate(), UnreadableTemplateMessage(name)};
    return {picture, QString()};
}

}  // namespace qm7
