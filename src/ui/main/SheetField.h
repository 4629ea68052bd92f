// A field of the score sheet: a line edit that, while nobody edits it, draws itself from a
// picture of its look, made once per look (text, size, font, colours, state) and shared by
// all fields. A switch of section or round redraws a hundred fields that show a handful of
// different numbers; drawing a picture costs a fraction of laying out and drawing the text
// and the frame again. Focused, with selected text, with a placeholder or with a text
// wider than the field, it draws itself as a line edit does.
#pragma once

#include <QLineEdit>

namespace qm7 {

class SheetField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // True when the last paint came from the shared pictures (for tests).
    bool paintedFromPicture() const { return paintedFromPicture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawnAsPicture() const;
    bool textFits() const;

    bool paintedBefore_ = false;
    bool paintedFromPicture_ = false;
};

}  // namespace qm7
