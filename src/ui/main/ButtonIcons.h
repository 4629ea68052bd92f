// The icons of the score sheet's four buttons, as the build drew them with
// DrawButtonPicture.
#pragma once

#include <QIcon>

#include "ButtonIconDrawing.h"

namespace qm7 {

QIcon ButtonIcon(ButtonPicture picture);

}  // namespace qm7
