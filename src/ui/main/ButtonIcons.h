// The icons of the score sheet's four buttons, drawn with DrawButtonPicture at the size
// and scale they are shown at.
#pragma once

#include <QIcon>

#include "ButtonIconDrawing.h"

namespace qm7 {

QIcon ButtonIcon(ButtonPicture picture);

}  // namespace qm7
