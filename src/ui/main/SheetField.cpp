#include "SheetField.h"

#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFrame>

#include "LookPictures.h"

namespace qm7 {

namespace {

// Everything a line edit's look depends on while it is not being edited.
struct FieldLook {
    QString text;
    QSize size;
    QFont font;
    qint64 palette = 0;
    QRgb background = 0;  // 0: drawn on nothing, blended onto what lies behind
    int alignment = 0;
    QMargins margins;
    qreal pixelRatio = 1;
    bool enabled = true;
    bool active = true;
    bool readOnly = false;
    bool frame = true;
    bool rightToLeft = false;

    bool operator==(const FieldLook&) const = default;
};

size_t qHash(const FieldLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.palette,
                      look.alignment, look.enabled, look.active);
}

// The picture of the field as a new line edit of its look draws it: a widget cannot draw
// itself into a picture while it paints, and a new one has not been scrolled by earlier
// texts.
QPixmap* DrawPicture(const QLineEdit& field, const QColor& background) {
    QLineEdit drawer;
    drawer.setText(field.displayText());
    drawer.resize(field.size());
    drawer.setFont(field.font());
    drawer.setAlignment(field.alignment());
    drawer.setTextMargins(field.textMargins());
    drawer.setFrame(field.hasFrame());
    drawer.setReadOnly(field.isReadOnly());
    drawer.setEnabled(field.isEnabled());
    drawer.setLayoutDirection(field.layoutDirection());
    drawer.setPalette(ColoursAsShown(field.palette()));

    const qreal ratio = field.devicePixelRatioF();
    auto* picture = new QPixmap(field.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    picture->fill(background.isValid() ? background : QColor(Qt::transparent));
    drawer.render(picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

}  // namespace

bool SheetField::drawnAsPicture() const {
    return !hasFocus() && !hasSelectedText() && !underMouse() &&
           !(text().isEmpty() && !placeholderText().isEmpty()) &&
           style() == QApplication::style() && DrawnInWholePixels(*this);
}

bool SheetField::textFits() const {
    // A text wider than its line scrolls as far as the cursor has taken it: drawn as a
    // line edit does. The line is measured as a line edit measures it.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    constexpr int LineMargin = 2;  // a line edit's text keeps this far from its sides
    return qRound(QFontMetricsF(font()).horizontalAdvance(displayText())) + 1 <
           contents.width() - 2 * LineMargin;
}

void SheetField::paintEvent(QPaintEvent* event) {
    paintedFromPicture_ = false;
    // The first paint, at start-up, draws as usual: pictures pay off from the second on.
    const bool firstPaint = !paintedBefore_;
    paintedBefore_ = true;
    if (firstPaint || !drawnAsPicture()) {
        QLineEdit::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // On a plain colour the picture holds it and is copied, not blended, onto the screen.
    const QColor background = PlainBackground(*this);
    const FieldLook look{displayText(),
                         size(),
                         font(),
                         palette().cacheKey(),
                         background.isValid() ? background.rgba() : 0,
                         static_cast<int>(alignment()),
                         textMargins(),
                         ratio,
                         isEnabled(),
                         isActiveWindow(),
                         isReadOnly(),
                         hasFrame(),
                         layoutDirection() == Qt::RightToLeft};
    const QPixmap* picture = LookPictures<FieldLook>::findOrMake(
        look, [&] { return textFits() ? DrawPicture(*this, background) : nullptr; });
    if (picture == nullptr) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
    paintedFromPicture_ = true;
}

}  // namespace qm7
