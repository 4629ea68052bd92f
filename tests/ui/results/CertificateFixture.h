// Helpers of the certificate tests: template files in a folder of their own, and where
// a picture holds the dark pixels of its texts.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>

namespace qm7::testing {

// True for a pixel that is part of a drawn text or line, not of the white ground.
inline bool IsDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The smallest rectangle of dark pixels within the rows [top, bottom) of picture;
// empty when there is none.
inline QRect DarkBox(const QImage& picture, int top, int bottom, int left = 0, int right = -1) {
    if (right < 0)
        right = picture.width();
    QRect box;
    for (int y = std::max(0, top); y < std::min(bottom, picture.height()); ++y) {
        for (int x = std::max(0, left); x < std::min(right, picture.width()); ++x) {
            if (IsDark(picture.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The dark pixels of the name (rows 870 to 919) and of the placing (rows 920 to 984),
// leaving out 60 columns on each side, where the templates draw their frames.
inline QRect NameBox(const QImage& picture) {
    return DarkBox(picture, 870, 920, 60, picture.width() - 60);
}
inline QRect PlacingBox(const QImage& picture) {
    return DarkBox(picture, 920, 985, 60, picture.width() - 60);
}

// A folder to read urkunde.bmp from.
class TemplateFolder {
public:
    QString Path() const { return dir_.path(); }
    QString FilePath() const { return dir_.filePath(QStringLiteral("urkunde.bmp")); }

    bool CopyDemoTemplate() const {
        return QFile::copy(QStringLiteral(QM7_DEMO_DIR "/urkunde.bmp"), FilePath());
    }
    // Saves picture as the template bitmap.
    bool Write(const QImage& picture) const {
        QFile::remove(FilePath());
        return picture.save(FilePath(), "BMP");
    }
    bool WriteBytes(const QByteArray& bytes) const {
        QFile::remove(FilePath());
        QFile file(FilePath());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool Remove() const { return QFile::remove(FilePath()); }

private:
    QTemporaryDir dir_;
};

inline QImage Filled(int width, int height, QColor color,
                     QImage::Format format = QImage::Format_RGB32) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture.convertToFormat(format);
}

}  // namespace qm7::testing
