// The small pictures of the score sheet's four buttons, drawn in code.
#pragma once

#include <QIcon>

namespace qm7 {

enum class ButtonPicture { Save, Compute, Clear, Abort };

QIcon DrawButtonIcon(ButtonPicture picture);

}  // namespace qm7
