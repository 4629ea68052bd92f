// The small pictures of the score sheet's four buttons, drawn in code at any size.
#pragma once

#include <QImage>
#include <QSize>

namespace qm7 {

enum class ButtonPicture { Save, Compute, Clear, Abort };

inline constexpr int ButtonPictureCount = 4;
inline constexpr QSize ButtonPictureSize(16, 16);

// The picture on a transparent ground of the given size (drawn for ButtonPictureSize and
// scaled as a drawing to any other).
QImage DrawButtonPicture(ButtonPicture picture, QSize size = ButtonPictureSize);

}  // namespace qm7
