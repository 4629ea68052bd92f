/*
 * Makes a button's icon from a drawing function that holds its own copy of the picture.
 */
#include "ButtonIcons.h"

#include "PaintedIcon.h"

namespace qm7 {

QIcon ButtonIcon(ButtonPicture picture) {
    return PaintedIcon(ButtonPictureSize,
                       [picture](QSize size) { return DrawButtonPicture(picture, size); });
}

}  // namespace qm7
