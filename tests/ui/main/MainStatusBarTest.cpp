// The status bar on its own: its four panels, the whole path as tool tip, the clock and
// the tick once a second.
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include "DateTimeText.h"
#include "MainStatusBar.h"

using namespace qm7;

// Each test builds a MainStatusBar on the status bar of a plain QMainWindow, so no contest state
// is needed. The window is declared first and therefore outlives the bar.
class MainStatusBarTest : public QObject {
    Q_OBJECT
private slots:
    void panelsShowWhatTheyAreGiven();
    void ticksOnceASecond();
};

void MainStatusBarTest::panelsShowWhatTheyAreGiven() {
    QMainWindow window;
    MainStatusBar bar(window.statusBar());
    // Finds a panel by objectName below the window; an unknown name yields null, which the callers
    // dereference unchecked.
    const auto panel = [&](const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    };
    const QString path = QStringLiteral("/home/verein/wettbewerbe/2026/sommer/meisterschaft.dat");
    bar.showPath(path);
    QCOMPARE(panel("Panel2")->text(), path);
    QCOMPARE(panel("Panel2")->toolTip(), path);
    bar.showCount(3, 12);
    QCOMPARE(panel("Panel3")->text(), QStringLiteral("Teilnehmer 3 von 12"));
    bar.showStatus(QStringLiteral(" akt. Punkte: 1.0 - 2.0 - 3.0 G:1 B:1 F:1"));
    QCOMPARE(panel("Panel5")->text(), QStringLiteral(" akt. Punkte: 1.0 - 2.0 - 3.0 G:1 B:1 F:1"));
    bar.clearStatus();
    QCOMPARE(panel("Panel5")->text(), QString());
    const QDateTime when(QDate(2026, 6, 14), QTime(10, 30, 5));
    // A fixed time keeps the seconds from changing between showClock and the comparison.
    bar.setClock([when] { return when; });
    bar.showClock();
    QCOMPARE(panel("Panel4")->text(), DateTimeText(when, SystemDateLocale()));
}

void MainStatusBarTest::ticksOnceASecond() {
    QMainWindow window;
    MainStatusBar bar(window.statusBar());
    QSignalSpy ticks(&bar, &MainStatusBar::ticked);
    QElapsedTimer clock;
    clock.start();
    // Returns at the first tick, or false after three seconds without one.
    QVERIFY(ticks.wait(3000));
    // The bound stays below 1000 because Qt's coarse timers may fire 5 % early, at 950 ms for one
    // second, and the clock starts after the bar is built.
    QVERIFY(clock.elapsed() >= 900);
}

QTEST_MAIN(MainStatusBarTest)
#include "MainStatusBarTest.moc"
