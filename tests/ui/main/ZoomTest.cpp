// "Ansicht": the main window zoomed as one by its keys and menu items, the ends of the
// range, the choice kept for the next start, and the other windows following it.
#include <QMenuBar>
#include <QStatusBar>

#include "CertificateWindow.h"
#include "Emblems.h"
#include "MainWindowFixture.h"
#include "ParticipantDialog.h"
#include "ResultListWindow.h"
#include "SheetGeometry.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// What the zoom scales, as seen at 100 %: a control's place and its font's pixel size.
struct Look {
    QRect geometry;
    int pixels = 0;
};

// A sample of the sheet, the participant panel, the section buttons, the round labels,
// the buttons, the emblems and the status bar.
const char* const SampleControls[] = {
    "Edit16",     "Label1",  "Label16", "Punkt_W1", "Label42", "Gesamtsumme_s", "CheckBox1",
    "Edit91",     "BitBtn2", "Edit142", "Label25",  "Label31", "ComboBox1",     "RadioGroup1",
    "Button_Bau", "Label32", "Label41", "Image1",   "Image2",  "Panel2",        "Panel5"};

// Edges are scaled, each rounded to whole pixels.
int Scaled(int length, int percent) {
    return qRound(length * percent / 100.0);
}
QRect Scaled(const QRect& r, int percent) {
    const int left = Scaled(r.left(), percent);
    const int top = Scaled(r.top(), percent);
    return {left, top, Scaled(r.left() + r.width(), percent) - left,
            Scaled(r.top() + r.height(), percent) - top};
}

QMap<QString, Look> LookOf(MainWindowFixture& f) {
    QMap<QString, Look> looks;
    for (const char* name : SampleControls) {
        QWidget* w = f.Get(QString::fromLatin1(name));
        looks.insert(QString::fromLatin1(name), {w->geometry(), w->font().pixelSize()});
    }
    return looks;
}

// The window with a contest open and shown as the active window, so that its keys work.
void StartWithContest(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
    f.Start();
    f.OpenContest(f.Path("wettbewerb.dat"));
    f.Pick(0);
    f.Form().show();
    QApplication::setActiveWindow(&f.Form());
    QVERIFY(QTest::qWaitForWindowActive(&f.Form()));
}

void Press(MainWindowFixture& f, Qt::Key key) {
    QTest::keyClick(f.Get("Edit16"), key, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    // Each step of Ctrl++ scales the client area and every sampled control's place and
    // font by the factor; Ctrl+- and Ctrl+0 go back; beyond either end nothing changes.
    void keysScaleTheWindowAsOne() {
        MainWindowFixture f;
        StartWithContest(f);
        auto* client = f.Get("ClientArea");
        QCOMPARE(client->size(), QSize(780, 485));
        const QMap<QString, Look> designed = LookOf(f);
        const QSize designedWindow = f.Form().size();
        const auto expectZoom = [&](int percent) {
            QCOMPARE(f.Form().zoom(), percent);
            QCOMPARE(client->size(), QSize(Scaled(780, percent), Scaled(485, percent)));
            // The window is the client area with the menu and the status bar: it grows too.
            QVERIFY(f.Form().width() == client->width());
            QVERIFY(f.Form().height() >= client->height() + designedWindow.height() - 485);
            for (auto it = designed.begin(); it != designed.end(); ++it) {
                QWidget* w = f.Get(it.key());
                if (qobject_cast<QStatusBar*>(w->parentWidget()) == nullptr)
                    QCOMPARE(w->geometry(), Scaled(it->geometry, percent));
                else  // the status bar's panels: laid out in a row, fixed widths
                    QCOMPARE(w->width(), Scaled(it->geometry.width(), percent));
                if (it->pixels > 0)  // the emblems have no font of their own
                    QCOMPARE(w->font().pixelSize(), Scaled(it->pixels, percent));
            }
            // The buttons' pictures and the emblems are drawn at the size shown.
            QCOMPARE(f.Get<QPushButton>("BitBtn2")->iconSize(),
                     QSize(Scaled(16, percent), Scaled(16, percent)));
            auto* emblem = f.Get<EmblemPicture>("Image2");
            QCOMPARE(emblem->pixmap().height(), emblem->height());
        };
        expectZoom(100);
        for (int percent : {125, 150, 175, 200}) {
            Press(f, percent % 50 == 0 ? Qt::Key_Equal : Qt::Key_Plus);
            expectZoom(percent);
        }
        Press(f, Qt::Key_Plus);  // beyond 200 %
        expectZoom(200);
        QVERIFY(!f.Action("Groesser1")->isEnabled());
        Press(f, Qt::Key_Minus);
        expectZoom(175);
        Press(f, Qt::Key_0);
        expectZoom(100);
        Press(f, Qt::Key_Minus);  // below 100 %
        expectZoom(100);
        QVERIFY(!f.Action("Kleiner1")->isEnabled());
        // The sheet laid out anew for another section keeps the zoom.
        f.Trigger("Groesser1");
        f.Trigger("Groesser1");
        f.Click("Button_pflicht1");
        QCOMPARE(f.Get("Gesamtsumme_s")->font().pixelSize(), 18);
        QCOMPARE(DesignedLeftOf(f.Get<QLabel>("Label42")), JudgeSumLeft(1));
        QCOMPARE(f.Get("Edit16")->geometry(), Scaled(QRect(392, 24, 33, 21), 150));
        QCOMPARE(f.Dialogs().Messages(), QStringList());
    }

    // The menu sits before "Hilfe"; the choice is the user's, kept in Qt's settings and
    // taken at the next start; a value edited by hand off the steps is brought onto one.
    void choiceSurvivesRestart() {
        MainWindowFixture f;
        f.Start();
        const QList<QAction*> menus = f.Form().menuBar()->actions();
        QCOMPARE(menus.at(menus.size() - 2)->text(), QStringLiteral("Ansicht"));
        QCOMPARE(f.Get<QMenu>("Ansicht1")->actions().size(), 3);
        f.Trigger("Groesser1");
        f.Trigger("Groesser1");
        f.Restart();
        QCOMPARE(f.Form().zoom(), 150);
        QCOMPARE(f.Get("ClientArea")->size(), QSize(1170, 728));
        QCOMPARE(f.Get("Edit16")->font().pixelSize(), 18);
        QCOMPARE(QSettings(QStringLiteral("QM7"), QStringLiteral("QM7")).value("Ansicht/Zoom"),
                 QVariant(150));
        f.Trigger("Originalgroesse1");
        f.Restart();
        QCOMPARE(f.Form().zoom(), 100);
        QCOMPARE(f.Get("ClientArea")->size(), QSize(780, 485));

        for (const auto& [stored, taken] : {std::pair{"160", 150}, std::pair{"999", 200},
                                            std::pair{"10", 100}, std::pair{"groß", 100}}) {
            QSettings(QStringLiteral("QM7"), QStringLiteral("QM7"))
                .setValue("Ansicht/Zoom", QString::fromUtf8(stored));
            f.Restart();
            QCOMPARE(f.Form().zoom(), taken);
        }
    }

    // The participant, result list and certificate windows are zoomed with the main
    // window when a command opens them: their fonts and places grow by the factor.
    void otherWindowsFollow() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        MainWindow& form = f.Start();
        ParticipantDialog participant(f.State(), f.Dialogs());
        ResultListWindow results(f.State(), f.Dialogs());
        CertificateWindow certificate(f.State(), f.Dialogs());
        form.connectWindows(&participant, &results, &certificate);
        f.OpenContest(f.Path("wettbewerb.dat"));
        f.Pick(0);
        const struct {
            const char* item;
            QWidget* window;
            const char* control;
        } cases[] = {
            {"Gesamtergebnis1", &results, "Button1"},
            {"Urkunde1", &certificate, "Edit1"},
            {"ndern1", &participant, "Edit1"},
        };
        QMap<QString, Look> designed;
        const auto look = [&](const auto& c) {
            QWidget* w = c.window->template findChild<QWidget*>(QString::fromLatin1(c.control));
            QVERIFY2(w != nullptr, c.control);
            designed.insert(c.item, {w->geometry(), QFontInfo(w->font()).pixelSize()});
        };
        for (const auto& c : cases) {
            f.Dialogs().QueueModal([](QDialog&) { return 0; });
            f.Trigger(QString::fromLatin1(c.item));
            look(c);
        }
        const QSize listSize = results.size();
        f.Trigger("Groesser1");
        f.Trigger("Groesser1");
        f.Trigger("Groesser1");
        f.Trigger("Groesser1");
        for (const auto& c : cases) {
            f.Dialogs().QueueModal([](QDialog&) { return 0; });
            f.Trigger(QString::fromLatin1(c.item));
            QWidget* w = c.window->findChild<QWidget*>(QString::fromLatin1(c.control));
            QCOMPARE(w->geometry(), Scaled(designed[c.item].geometry, 200));
            QCOMPARE(QFontInfo(w->font()).pixelSize(), 2 * designed[c.item].pixels);
        }
        QCOMPARE(results.size(), 2 * listSize);
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
