// The main window's status bar: the data path, "Teilnehmer n von m", the status line with
// the selected participant's totals and placings, and the clock; and the timer that
// ticks once a second for the refresh requests and the clock.
#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

class QLabel;
class QStatusBar;
class QTimer;

namespace qm7 {

class MainStatusBar : public QObject {
    Q_OBJECT
public:
    explicit MainStatusBar(QStatusBar* bar);

    // The whole path also as tool tip, as the panel may cut it.
    void showPath(const QString& path);
    void showCount(int current, int count);
    void showStatus(const QString& text);
    void clearStatus();
    // A notice in place of the status line, in red, whole as tool tip.
    void showNotice(const QString& text);
    // The date and time of the clock.
    void showClock();
    // The clock shown; tests set a fixed one.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

signals:
    // Once a second.
    void ticked();

private:
    QLabel* pathPanel_ = nullptr;
    QLabel* countPanel_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QLabel* clockPanel_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
};

}  // namespace qm7
