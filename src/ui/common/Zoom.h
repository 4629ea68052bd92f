// The zoom of a window: every designed position, size and font scaled by one factor,
// from 100 % to 200 % in steps of 25 %. A widget keeps its designed place and font; the
// zoom is applied to those, never to what a previous zoom made of them.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace qm7 {

constexpr int SmallestZoomPercent = 100;
constexpr int LargestZoomPercent = 200;
constexpr int ZoomStepPercent = 25;

// The one rule: a designed length at a zoom, rounded to whole pixels.
int Zoomed(int designed, int percent);
// A rectangle's edges are scaled, so that neighbours stay neighbours.
QRect Zoomed(const QRect& designed, int percent);
QSize Zoomed(const QSize& designed, int percent);
QPoint Zoomed(const QPoint& designed, int percent);
QFont Zoomed(const QFont& designed, int percent);

// The zoom of the window a widget lies in (100 until one was set).
int ZoomOf(const QWidget* widget);

// Sets the zoom of a window and of every control in it. The first call takes the
// controls' places, fixed sizes, icon sizes and fonts as they are as the designed ones;
// widgets of Qt's own (no object name, or one beginning "qt_") are left to their owners,
// and a control in a layout keeps the layout's place.
void SetZoom(QWidget* window, int percent);

// Places a control at a designed rectangle, scaled by its window's zoom. Places that
// change after the window was made go through here.
void PlaceDesigned(QWidget* widget, const QRect& designed);
// The designed rectangle of a control (its geometry while it was never zoomed).
QRect DesignedGeometry(const QWidget* widget);

}  // namespace qm7
