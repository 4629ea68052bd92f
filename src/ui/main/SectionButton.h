// A radio button of the section choice. Choosing a section repaints the button chosen
// and the one before; while nobody points at, presses or focuses a button, it draws the
// picture of its look, made once and shared by all section buttons, instead of drawing
// the round indicator and laying out its caption again.
#pragma once

#include <QRadioButton>

namespace qm7 {

class SectionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // True when the last paint came from the shared pictures (for tests).
    bool paintedFromPicture() const { return paintedFromPicture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawnAsPicture() const;

    bool paintedBefore_ = false;
    bool paintedFromPicture_ = false;
};

}  // namespace qm7
