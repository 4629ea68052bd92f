// "Ansicht": the zoom of the main window, 100 % to 200 % in steps of 25 %, remembered
// for the user in Qt's settings (not in the contest's files).
#pragma once

#include <QObject>
#include <QSettings>

class QAction;
class QMenu;

namespace qm7 {

// The user's own settings file (~/.config/QM7/QM7.conf), which belongs to no contest.
QSettings UserSettings();

class ViewMenu : public QObject {
    Q_OBJECT
public:
    // Fills the menu and takes the remembered zoom.
    explicit ViewMenu(QMenu* menu);

    int zoom() const { return zoom_; }

signals:
    // The user chose another zoom; it is remembered already.
    void zoomChanged(int percent);

private:
    void zoomTo(int percent);
    void enableItems();

    int zoom_ = 100;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    QAction* original_ = nullptr;
};

}  // namespace qm7
