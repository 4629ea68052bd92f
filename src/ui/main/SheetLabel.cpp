#include "SheetLabel.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include "LookPictures.h"

namespace qm7 {

namespace {

// Everything a sheet label's look depends on. Of its colours, a label draws only its text's
// and its background's (its palette is set anew whenever a sum is shaded or not).
struct LabelLook {
    QString text;
    QSize size;
    QFont font;
    QRgb foreground = 0;
    QRgb background = 0;
    int alignment = 0;
    int margin = 0;
    int indent = 0;
    int textFormat = 0;
    int elideMode = 0;
    int smallestPixelSize = 0;
    int sharedBeginning = 0;
    qreal pixelRatio = 1;
    bool enabled = true;
    bool active = true;
    bool fillsBackground = false;
    bool wordWrap = false;
    bool rightToLeft = false;

    bool operator==(const LabelLook&) const = default;
};

size_t qHash(const LabelLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.foreground,
                      look.background, look.alignment, look.sharedBeginning);
}

// The picture of the label on its background, as a new label of its look draws it (a
// widget cannot draw itself into a picture while it paints).
QPixmap* DrawPicture(const ElidedLabel& label, const QColor& background) {
    ElidedLabel drawer;
    drawer.setText(label.text());
    drawer.setTextFormat(label.textFormat());
    drawer.resize(label.size());
    drawer.setFont(label.font());
    drawer.setAlignment(label.alignment());
    drawer.setMargin(label.margin());
    drawer.setIndent(label.indent());
    drawer.setWordWrap(label.wordWrap());
    drawer.setElideMode(label.elideMode());
    drawer.setSmallestPixelSize(label.smallestPixelSize());
    drawer.setSharedBeginning(label.sharedBeginning());
    drawer.setEnabled(label.isEnabled());
    drawer.setLayoutDirection(label.layoutDirection());
    drawer.setAutoFillBackground(label.autoFillBackground());
    drawer.setPalette(ColoursAsShown(label.palette()));

    const qreal ratio = label.devicePixelRatioF();
    auto* picture = new QPixmap(label.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    picture->fill(background);
    drawer.render(picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

}  // namespace

void SheetLabel::paintEvent(QPaintEvent* event) {
    paintedFromPicture_ = false;
    // The first paint, at start-up, draws as usual: pictures pay off from the second on.
    const bool firstPaint = !paintedBefore_;
    paintedBefore_ = true;
    const QColor background = PlainBackground(*this);
    if (firstPaint || !background.isValid() || !pixmap().isNull() || !DrawnInWholePixels(*this)) {
        ElidedLabel::paintEvent(event);
        return;
    }
    const LabelLook look{text(),
                         size(),
                         font(),
                         palette().color(foregroundRole()).rgba(),
                         background.rgba(),
                         static_cast<int>(alignment()),
                         margin(),
                         indent(),
                         static_cast<int>(textFormat()),
                         static_cast<int>(elideMode()),
                         smallestPixelSize(),
                         sharedBeginning(),
                         devicePixelRatioF(),
                         isEnabled(),
                         isActiveWindow(),
                         autoFillBackground(),
                         wordWrap(),
                         layoutDirection() == Qt::RightToLeft};
    const QPixmap* picture =
        LookPictures<LabelLook>::findOrMake(look, [&] { return DrawPicture(*this, background); });
    if (picture == nullptr) {
        ElidedLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
    paintedFromPicture_ = true;
}

}  // namespace qm7
