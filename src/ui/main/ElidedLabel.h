// A label whose text does not fit its designed width: the text is drawn in a smaller font,
// down to a smallest size, and what still does not fit is cut with "…". text() and the
// tool tip keep the whole text.
#pragma once

#include <QLabel>

namespace qm7 {

class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Where a text too long even at the smallest size is cut; Qt::ElideNone draws it whole.
    void setElideMode(Qt::TextElideMode mode) { elideMode_ = mode; }
    // The smallest pixel size the font shrinks to, as designed (it grows with the window's
    // zoom); the label's own size by default.
    void setSmallestPixelSize(int pixels) { smallestPixelSize_ = pixels; }
    // The text's first `characters` are shared with texts shown beside it: a text that has
    // to be cut is cut there, so that what tells it apart stays in sight.
    void setSharedBeginning(int characters) {
        if (characters == sharedBeginning_)
            return;
        sharedBeginning_ = characters;
        update();
    }

    Qt::TextElideMode elideMode() const { return elideMode_; }
    int smallestPixelSize() const { return smallestPixelSize_; }
    int sharedBeginning() const { return sharedBeginning_; }

    // The font and text as they are drawn.
    QFont shownFont() const;
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(const QFont& font) const;

    Qt::TextElideMode elideMode_ = Qt::ElideRight;
    int sharedBeginning_ = 0;
    int smallestPixelSize_ = 0;  // 0: no smaller than the label's own font
};

}  // namespace qm7
