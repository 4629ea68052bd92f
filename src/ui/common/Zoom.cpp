/*
 * Scales a window's controls by always starting from their designed values, which are stored as
 * properties on the widgets. SetZoom first records the design of the controls, then applies the
 * percentage to what was recorded, so going to 150 and back to 100 brings the designed numbers
 * back without rounding drift. Code that moves a control later has to use PlaceDesigned, or the
 * next SetZoom puts it back at the recorded place.
 */
#include "Zoom.h"

#include <QAbstractButton>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qm7 {

namespace {

// The designed values, kept as properties of the widget itself.
constexpr char ZoomProperty[] = "qm7ZoomPercent";
constexpr char GeometryProperty[] = "qm7DesignedGeometry";
constexpr char FixedSizeProperty[] = "qm7DesignedFixedSize";
constexpr char IconSizeProperty[] = "qm7DesignedIconSize";
constexpr char FontProperty[] = "qm7DesignedFont";

bool OwnControl(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool InLayout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent != nullptr && parent->layout() != nullptr;
}

// Remembers what a control looks like at 100 %, once.
void TakeDesign(QWidget* widget) {
    // Only a font set on the widget itself is recorded. Other widgets inherit theirs and follow
    // when the parent's font is scaled.
    if (!widget->property(FontProperty).isValid() && widget->testAttribute(Qt::WA_SetFont))
        widget->setProperty(FontProperty, widget->font());
    // A window whose layout fixes its size follows its contents.
    const bool sizedByLayout =
        widget->layout() != nullptr && widget->layout()->sizeConstraint() == QLayout::SetFixedSize;
    if (!sizedByLayout && !widget->property(FixedSizeProperty).isValid()) {
        // Equal minimum and maximum mean a fixed length, and -1 marks a free one: a control 80
        // wide with free height is stored as (80, -1).
        const QSize fixed(
            widget->minimumWidth() == widget->maximumWidth() ? widget->minimumWidth() : -1,
            widget->minimumHeight() == widget->maximumHeight() ? widget->minimumHeight() : -1);
        widget->setProperty(FixedSizeProperty, fixed);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && !button->icon().isNull() &&
        !widget->property(IconSizeProperty).isValid()) {
        widget->setProperty(IconSizeProperty, button->iconSize());
    }
    // Windows keep the position the user gave them, and a layout would overrule a stored place.
    if (!widget->isWindow() && !InLayout(widget) && !widget->property(GeometryProperty).isValid())
        widget->setProperty(GeometryProperty, widget->geometry());
}

void ApplyZoom(QWidget* widget, int percent) {
    if (const QVariant font = widget->property(FontProperty); font.isValid())
        widget->setFont(Zoomed(font.value<QFont>(), percent));
    // A missing property yields an invalid QSize of (-1, -1), so neither direction is then fixed.
    const QSize fixed = widget->property(FixedSizeProperty).toSize();
    if (fixed.width() >= 0)
        widget->setFixedWidth(Zoomed(fixed.width(), percent));
    if (fixed.height() >= 0)
        widget->setFixedHeight(Zoomed(fixed.height(), percent));
    // The cast relies on TakeDesign, which sets this property on buttons alone.
    if (const QVariant icon = widget->property(IconSizeProperty); icon.isValid())
        static_cast<QAbstractButton*>(widget)->setIconSize(Zoomed(icon.toSize(), percent));
    if (const QVariant rect = widget->property(GeometryProperty); rect.isValid())
        widget->setGeometry(Zoomed(rect.toRect(), percent));
}

}  // namespace

int Zoomed(int designed, int percent) {
    // Halves round away from zero: 15 at 150 % is 22.5 and becomes 23.
    return static_cast<int>(std::lround(designed * percent / 100.0));
}

// Width and height come from the scaled edges. At 150 %, neighbours at left 1 and 2, each 1 wide,
// get edges 2, 3 and 5 and still touch; scaling each width by itself would give 2 and make them
// overlap.
QRect Zoomed(const QRect& designed, int percent) {
    const int left = Zoomed(designed.left(), percent);
    const int top = Zoomed(designed.top(), percent);
    return {left, top, Zoomed(designed.left() + designed.width(), percent) - left,
            Zoomed(designed.top() + designed.height(), percent) - top};
}

QSize Zoomed(const QSize& designed, int percent) {
    return {Zoomed(designed.width(), percent), Zoomed(designed.height(), percent)};
}

QPoint Zoomed(const QPoint& designed, int percent) {
    return {Zoomed(designed.x(), percent), Zoomed(designed.y(), percent)};
}

// A QFont is sized in pixels or in points and reports -1 for the other, so the unit of the design
// is kept.
QFont Zoomed(const QFont& designed, int percent) {
    QFont font = designed;
    if (designed.pixelSize() > 0)
        font.setPixelSize(Zoomed(designed.pixelSize(), percent));
    else if (designed.pointSizeF() > 0)
        font.setPointSizeF(designed.pointSizeF() * percent / 100.0);
    return font;
}

int ZoomOf(const QWidget* widget) {
    const QVariant zoom = widget->window()->property(ZoomProperty);
    return zoom.isValid() ? zoom.toInt() : 100;
}

void SetZoom(QWidget* window, int percent) {
    percent = std::clamp(percent, SmallestZoomPercent, LargestZoomPercent);
    QList<QWidget*> controls;
    controls.append(window);
    // The search is recursive and also finds dialogs parented to this window; they and their
    // controls have a zoom of their own and are left out.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->window() == window && OwnControl(child))
            controls.append(child);
    }
    // All designs are taken before anything is scaled, because scaling one widget can already
    // change the font or size of another.
    for (QWidget* control : controls)
        TakeDesign(control);
    // Set before the scaling, so that a resize handler calling PlaceDesigned meanwhile works with
    // the new percentage.
    window->setProperty(ZoomProperty, percent);
    for (QWidget* control : controls)
        ApplyZoom(control, percent);
}

void PlaceDesigned(QWidget* widget, const QRect& designed) {
    const int percent = ZoomOf(widget);
    // Once a design is recorded it must be updated even at 100 %, or the next SetZoom would return
    // to the old place.
    if (percent == 100 && !widget->property(GeometryProperty).isValid()) {
        widget->setGeometry(designed);  // never zoomed: the geometry is the design
        return;
    }
    widget->setProperty(GeometryProperty, designed);
    widget->setGeometry(Zoomed(designed, percent));
}

QRect DesignedGeometry(const QWidget* widget) {
    const QVariant rect = widget->property(GeometryProperty);
    return rect.isValid() ? rect.toRect() : widget->geometry();
}

}  // namespace qm7
