/*
 * Keeps one user-set distance, loaded from the user settings at construction and changed through a
 * dialog opened by a menu item. Remembered and typed values both pass through ValidDistance, so
 * they share one range and one precision. A real change is stored in the member and the settings
 * before distanceChanged tells the listeners; cancelling or confirming the same value does
 * nothing.
 */
#include "DoubtfulDistanceMenu.h"

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Dialogs.h"
#include "DoubtfulPoints.h"
#include "MenuItems.h"
#include "ViewMenu.h"
#include "Zoom.h"

namespace qm7 {

namespace {

constexpr char DistanceKey[] = "Eingabe/Abweichung";

// A remembered value edited by hand into something else falls back to the default; one
// beyond the range is held to it, with the dialog's one decimal.
double ValidDistance(const QVariant& remembered) {
    // "12.34" becomes 12.3, 250 becomes 100.0, -3 becomes 0.0, and "abc" gives the default.
    bool number = false;
    const double value = remembered.toDouble(&number);
    if (!number || !std::isfinite(value))
        return DefaultDoubtfulDistance;
    return std::round(std::clamp(value, 0.0, LargestDoubtfulDistance) * 10.0) / 10.0;
}

}  // namespace

DoubtfulDistanceMenu::DoubtfulDistanceMenu(QMenu* menu, Dialogs& dialogs, QWidget* window)
    : QObject(menu), dialogs_(dialogs), window_(window) {
    setObjectName(QStringLiteral("DoubtfulDistanceMenu"));
    const QVariant remembered = UserSettings().value(QLatin1String(DistanceKey));
    distance_ = remembered.isValid() ? ValidDistance(remembered) : DefaultDoubtfulDistance;
    QAction* item =
        AddMenuItem(menu, "AbweichungMarkieren1", QStringLiteral("Abweichung markieren ab…"));
    connect(item, &QAction::triggered, this, &DoubtfulDistanceMenu::askDistance);
}

void DoubtfulDistanceMenu::askDistance() {
    // The dialog lives on the stack and owns its widgets, so value can still be read after
    // ShowModal returns and all of them go when the method ends.
    QDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("AbweichungDialog"));
    dialog.setWindowTitle(QStringLiteral("Abweichung markieren"));
    dialog.setFont(dialog.font());  // scaled with the main window's zoom
    auto* text = new QLabel(QStringLiteral("Punkte markieren, die um mehr als diesen Wert\n"
                                           "vom Mittel der anderen Punktwerter abweichen\n"
                                           "(0 = aus):"),
                            &dialog);
    auto* value = new QDoubleSpinBox(&dialog);
    value->setObjectName(QStringLiteral("Abweichung"));
    value->setRange(0.0, LargestDoubtfulDistance);
    value->setDecimals(1);
    value->setSingleStep(0.5);
    // Qt shows this text in place of the number at the range's minimum, here 0.0.
    value->setSpecialValueText(QStringLiteral("aus"));
    value->setValue(distance_);
    value->setAccessibleName(QStringLiteral("Abweichung in Punkten"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(value);
    layout->addLayout(buttons);

    SetZoom(&dialog, ZoomOf(window_));
    if (dialogs_.ShowModal(dialog) != QDialog::Accepted)
        return;
    value->interpretText();  // a number typed and not yet confirmed counts
    const double chosen = ValidDistance(value->value());
    // Exact comparison works for values rounded by ValidDistance: 12.3 rounded again is the same
    // double. An unchanged value is neither stored nor signalled.
    if (chosen == distance_)
        return;
    distance_ = chosen;
    UserSettings().setValue(QLatin1String(DistanceKey), distance_);
    emit distanceChanged(distance_);
}

}  // namespace qm7
