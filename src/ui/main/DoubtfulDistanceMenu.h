// "Einstellungen → Abweichung markieren ab…": the distance from the other judges beyond
// which the sheet marks a point as doubtful, asked for in a small dialog and remembered
// for the user in Qt's settings beside the zoom (0 turns the marking off).
#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace qm7 {

class Dialogs;

// The largest distance the dialog offers.
inline constexpr double LargestDoubtfulDistance = 100.0;

class DoubtfulDistanceMenu : public QObject {
    Q_OBJECT
public:
    // Adds the item to menu and takes the remembered distance; window is the parent of
    // the dialog.
    DoubtfulDistanceMenu(QMenu* menu, Dialogs& dialogs, QWidget* window);

    double distance() const { return distance_; }

signals:
    // The user set another distance; it is remembered already.
    void distanceChanged(double distance);

private:
    void askDistance();

    Dialogs& dialogs_;
    QWidget* window_;
    double distance_;
};

}  // namespace qm7
