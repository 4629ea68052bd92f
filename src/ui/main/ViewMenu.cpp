/*
 * Offers three zoom commands in a menu and keeps the chosen percentage in the user's settings. The
 * constructor reads the stored value once and emits nothing, so the starting zoom has to be taken
 * from zoom(). Later changes pass through zoomTo, which stores the number and adjusts the menu
 * items before it emits zoomChanged.
 */
#include "ViewMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>
#include <algorithm>

#include "MenuItems.h"
#include "Zoom.h"

namespace qm7 {

namespace {

constexpr char ZoomKey[] = "Ansicht/Zoom";

// A remembered value off the steps (edited by hand) falls to the step below.
int ValidZoom(int percent) {
    // Clamping comes first, so the remainder is never negative. With steps of 25 from 100, a
    // stored 130 has remainder 5 and gives 125, while 90 is raised to 100.
    const int clamped = std::clamp(percent, SmallestZoomPercent, LargestZoomPercent);
    return clamped - (clamped - SmallestZoomPercent) % ZoomStepPercent;
}

}  // namespace

QSettings UserSettings() {
    return QSettings(QStringLiteral("QM7"), QStringLiteral("QM7"));
}

ViewMenu::ViewMenu(QMenu* menu) : QObject(menu) {
    setObjectName(QStringLiteral("ViewMenu"));
    larger_ = AddMenuItem(menu, "Groesser1", QStringLiteral("Größer"));
    // Ctrl+= as well: many keyboards give "+" only with Shift.
    larger_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = AddMenuItem(menu, "Kleiner1", QStringLiteral("Kleiner"));
    smaller_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    original_ = AddMenuItem(menu, "Originalgroesse1", QStringLiteral("Originalgröße"));
    original_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(larger_, &QAction::triggered, this, [this] { zoomTo(zoom_ + ZoomStepPercent); });
    connect(smaller_, &QAction::triggered, this, [this] { zoomTo(zoom_ - ZoomStepPercent); });
    connect(original_, &QAction::triggered, this, [this] { zoomTo(SmallestZoomPercent); });

    bool number = false;
    const int remembered = UserSettings().value(QLatin1String(ZoomKey)).toInt(&number);
    // A missing entry or one that is no number leaves number false, and the zoom starts at the
    // smallest step.
    zoom_ = number ? ValidZoom(remembered) : SmallestZoomPercent;
    enableItems();
}

void ViewMenu::zoomTo(int percent) {
    // Beyond either end the keys change nothing.
    if (percent < SmallestZoomPercent || percent > LargestZoomPercent || percent == zoom_)
        return;
    zoom_ = percent;
    UserSettings().setValue(QLatin1String(ZoomKey), zoom_);
    enableItems();
    emit zoomChanged(zoom_);
}

void ViewMenu::enableItems() {
    larger_->setEnabled(zoom_ < LargestZoomPercent);
    smaller_->setEnabled(zoom_ > SmallestZoomPercent);
}

}  // namespace qm7
