// A label of the score sheet (an item's text, a K value, a sum): it draws the picture of
// its look, made once and shared by all sheet labels, instead of laying out its text at
// every paint. The picture holds the plain colour the label lies on; a label on anything
// else (a gradient, a picture) draws itself. Sheet labels overlap no other widget.
#pragma once

#include "ElidedLabel.h"

namespace qm7 {

class SheetLabel : public ElidedLabel {
public:
    using ElidedLabel::ElidedLabel;

    // True when the last paint came from the shared pictures (for tests).
    bool paintedFromPicture() const { return paintedFromPicture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool paintedBefore_ = false;
    bool paintedFromPicture_ = false;
};

}  // namespace qm7
