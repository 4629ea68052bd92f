// The small pictures of the score sheet's four buttons, drawn in code. Needs no
// application object, so that the build can draw them too.
#pragma once

#include <QImage>
#include <QSize>

namespace qm7 {

enum class ButtonPicture { Save, Compute, Clear, Abort };

inline constexpr int ButtonPictureCount = 4;
inline constexpr QSize ButtonPictureSize(16, 16);

// The picture on a transparent ground of ButtonPictureSize.
QImage DrawButtonPicture(ButtonPicture picture);

}  // namespace qm7
