#include "ButtonIcons.h"

#include <QPixmap>

#include "DrawnPictures.h"

namespace qm7 {

QIcon ButtonIcon(ButtonPicture picture) {
    const QImage image(
        reinterpret_cast<const uchar*>(ButtonPicturePixels[static_cast<int>(picture)]),
        ButtonPictureSize.width(), ButtonPictureSize.height(), ButtonPictureSize.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace qm7
