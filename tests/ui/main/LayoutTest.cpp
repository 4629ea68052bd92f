// The main window's layout: designed positions, the sheet's rows and total column for
// the configured counts, the tab order, the menus that follow the configuration, and a
// picture of the window on the demo contest.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStyleHints>

#include "ElidedLabel.h"
#include "MainWindowFixture.h"
#include "SheetGeometry.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// Builds the text of a qm7.ini in which the build section alone is in use: the leading 1 switches
// it on, the leading 0 of the other two sections gives them no rounds. BuildOnlyConfig(3, 4, 10,
// 1) yields the line "1 3 4 10 1 Bau". The umlaut is the single byte FC, not UTF-8; the r after it
// is no hex digit, so the escape ends there.
std::string BuildOnlyConfig(int items, int judges, int bonus, int extra) {
    return "Test\nBaubewertung\n1 " + std::to_string(items) + " " + std::to_string(judges) + " " +
           std::to_string(bonus) + " " + std::to_string(extra) +
           " Bau\nPflicht\n0 1 1 0 0 Pflicht\nK\xFCr\n0 1 1 0 0 K\xFCr\n1 2 3 4 5 1 2 3\n1\n";
}

// Copies the demo contest into the fixture's directory; false when it is not there.
bool CopyDemo(MainWindowFixture& f) {
    // A demo folder that does not exist gives an empty list, so nothing is copied and the check
    // for demo.dat below reports it.
    const QDir demo(QStringLiteral(QM7_DEMO_DIR));
    // QFile::copy never overwrites: a file already in the fixture's directory stays. The result of
    // a single copy is not looked at; demo.dat alone decides whether the caller goes on or skips.
    for (const QString& name : demo.entryList(QDir::Files))
        QFile::copy(demo.filePath(name), f.Path(name));
    return QFile::exists(f.Path("demo.dat"));
}

// Reads a menu's captions in menu order, so that comparing two lists checks the order as well as
// the wording. With visibleOnly false, entries hidden by the configuration are listed too; with
// true, only what the user would see.
QStringList Captions(const QList<QAction*>& actions, bool visibleOnly) {
    QStringList captions;
    for (QAction* action : actions) {
        if (action->isSeparator() || (visibleOnly && !action->isVisible()))
            continue;
        captions << action->text();
    }
    return captions;
}

}  // namespace

// Qt Test runs the slots in the order declared here and calls one ending in _data first, to supply
// the rows of the test of the same name. Each test builds its own MainWindowFixture, so none
// depends on what an earlier one left behind.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void designedPositions();
    void menuBarInDesignedOrder();
    void sheetRowsAndTotalColumn_data();
    void sheetRowsAndTotalColumn();
    void fourJudgesShadeNothing();
    void tabOrder();
    void menusFollowConfiguration_data();
    void menusFollowConfiguration();
    void demoContestPicture();
    void windowKeepsItsSize();
    void statusLineShownWhole();
    void itemRowsDifferOnScreen_data();
    void itemRowsDifferOnScreen();
    void longTitlesElidedWithToolTip();
    void switchRepaintsWhatChanged();
};

// Pins coordinates that follow a grid: rows are 24 pixels apart with row 1 at 24, so row 8 lies at
// 192 and row 15 at 360; the judges' columns are 48 apart from 392.
void LayoutTest::designedPositions() {
    MainWindowFixture f;
    f.Start();
    // geometry() is relative to the widget's own parent, so numbers of widgets with different
    // parents cannot be compared with each other.
    const auto geometry = [&](const char* name) { return f.Get(name)->geometry(); };
    QCOMPARE(geometry("Edit1"), QRect(216, 24, 25, EditHeight));
    QCOMPARE(geometry("Edit16"), QRect(392, 24, 33, EditHeight));
    QCOMPARE(geometry("Edit31"), QRect(440, 24, 33, EditHeight));
    // The points fields are numbered column by column, 15 to a judge, starting at Edit16. Edit90
    // is therefore judge 5, row 15: left 392 + 4 · 48 = 584, top 15 · 24 = 360.
    QCOMPARE(geometry("Edit90").topLeft(), QPoint(584, 360));
    QCOMPARE(geometry("Label1").topLeft(), QPoint(256, 24));
    QCOMPARE(geometry("Label23").topLeft(), QPoint(344, 192));  // K of row 8
    QCOMPARE(geometry("Label34").topLeft(), QPoint(344, 216));  // K of row 9
    QCOMPARE(geometry("Label40").topLeft(), QPoint(344, 360));
    QCOMPARE(geometry("Punkt_W3").topLeft(), QPoint(488, 0));
    QCOMPARE(geometry("Nummer").topLeft(), QPoint(216, 0));
    QCOMPARE(geometry("Koeffizient").topLeft(), QPoint(328, 0));
    QCOMPARE(geometry("BitBtn2").topLeft(), QPoint(640, 56));
    QCOMPARE(geometry("BitBtn4").topLeft(), QPoint(640, 79));
    QCOMPARE(geometry("BitBtn1").topLeft(), QPoint(640, 104));
    QCOMPARE(geometry("BitBtn3").topLeft(), QPoint(640, 128));
    QCOMPARE(f.Text("BitBtn1"), QStringLiteral("&Löschen"));
    QCOMPARE(geometry("RadioGroup1").topLeft(), QPoint(32, 0));
    QWidget* client = f.Form().centralWidget();
    // Mapped to the central widget because the expected point is in its coordinates, while the
    // button's own position counts from its parent.
    QCOMPARE(f.Get("Button_Kuer3")->mapTo(client, QPoint(0, 0)), QPoint(40, 112));
    QCOMPARE(geometry("Label24").topLeft(), QPoint(40, 144));
    QCOMPARE(geometry("Edit148").topLeft(), QPoint(80, 272));
    QCOMPARE(geometry("ComboBox1"), QRect(16, 320, 145, 22));
    QCOMPARE(geometry("Label47").topLeft(), QPoint(640, 32));
    // Label42 to Label46 stand under the five judges' columns, at designed left edges 418, 466,
    // 514, 562 and 610.
    for (int j = 1; j <= 5; ++j) {
        QCOMPARE(DesignedLeftOf(f.Get<QLabel>(QStringLiteral("Label%1").arg(41 + j))),
                 418 + 48 * (j - 1));
    }
    // Sizes are compared in pixels, not points, so the result does not hang on the screen's
    // resolution.
    const QFont font = f.Get("Edit16")->font();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pixelSize(), 12);
    QVERIFY(font.bold());
    QCOMPARE(f.Get("Button_Bau")->font().pixelSize(), 11);
    QVERIFY(!f.Get("Button_Bau")->font().bold());
    QVERIFY(f.Get("BitBtn2")->font().bold());

    QCOMPARE(f.Get("Panel2")->width(), 129);
    QCOMPARE(f.Get("Panel3")->width(), 159);
    // A lower bound instead of a fixed width, since the text's width depends on the font the
    // machine really supplies.
    QVERIFY(f.Get("Panel5")->width() >= 265);  // as wide as its longest text needs
    QCOMPARE(f.Get("Panel4")->width(), 127);
    QVERIFY(f.Get<QLabel>("Panel5")->alignment() & Qt::AlignLeft);
    QCOMPARE(f.Get("Panel2")->parentWidget(), f.Form().statusBar());
}

// Hidden entries count here, so the lists hold whatever sections are configured;
// menusFollowConfiguration checks which of them are visible.
void LayoutTest::menuBarInDesignedOrder() {
    MainWindowFixture f;
    f.Start();
    QCOMPARE(Captions(f.Form().menuBar()->actions(), false),
             (QStringList{"Datei/Teilnehmer", "Drucken", "Einstellungen", "Ergebnis", "Urkunde",
                          "Ansicht", "Hilfe"}));
    QCOMPARE(Captions(f.Get<QMenu>("DateiTeilnehmer1")->actions(), false),
             (QStringList{"Neuer Teilnehmer", "Teilnehmerdaten ändern", "Teilnehmerdaten löschen",
                          "Teilnehmer importieren…", "Alte Datei laden", "Neue Datei erstellen",
                          "Neuer Wettbewerb…", "Frühere Stände…", "Kontrolleingabe…",
                          "Jetzt fliegt: gezeigte Einheit", "Punkte vom Telefon übernehmen",
                          "Punkte vom Telefon für andere Einheiten…"}));
    QCOMPARE(Captions(f.Get<QMenu>("Drucken1")->actions(), false),
             (QStringList{"Teilnehmerliste", "Einzelner Teilnehmer", "Alle Teiln. einzeln",
                          "Gesamtergebnis", "Nur Baubewertung", "Gesamtflugbewertung",
                          "Pflichtwertung", "Kuerwertung", "Alle Teiln. einzeln – Vorschau",
                          "Alle Teiln. einzeln als PDF speichern…"}));
    // The eight choices of counted rounds, a separator, the set-up of the contest and of
    // the catalogues, the distance of doubtful points, the judges' phones.
    QCOMPARE(f.Get<QMenu>("Durchgnge1")->actions().size(), 13);
    // The five lists, a separator, the judges' analysis and the check of the placings, a
    // separator, the two exports and the cup, a separator and the list of checked units, a
    // separator and the results board with its web page.
    QCOMPARE(f.Get<QMenu>("Ergebnis1")->actions().size(), 17);
    // The name is passed as the failure message, otherwise a missing action would not tell which
    // of them it was.
    for (const char* name : {"Neu1",
                             "ndern1",
                             "Lschen1",
                             "Teilnehmerliste1",
                             "EinzelnerTeilmehmer1",
                             "AlleTeilneinzeln1",
                             "Gesamtergnis1",
                             "Baubewertung1",
                             "Pflichtwertung",
                             "Kuerwertung",
                             "Fluggesamtwertung",
                             "Gesamtergebnis1",
                             "PunktrichterAuswertung1",
                             "PlatzierungenPruefen1",
                             "Exportieren1",
                             "TeilnehmerImportieren1",
                             "TeilnehmerlisteExportieren1",
                             "CupWertung1",
                             "Urkunde1",
                             "Anzeigetafel1",
                             "AnzeigetafelWebseite1"}) {
        QVERIFY2(f.Action(name) != nullptr, name);
    }
}

// The sheet laid out for the configured counts: the total column's left edge and the
// tops of "Summe", the bonus row, the extra-point row and "Gesamtsumme" (-1: hidden).
void LayoutTest::sheetRowsAndTotalColumn_data() {
    // The expected numbers follow from the counts. The total column's left edge is 434 + 48 ·
    // judges: 674 for five, 626 for four, 482 for one. "Summe" lies at 24 · (items + 1), so 216
    // for eight items.
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("judges");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("totalLeft");
    QTest::addColumn<int>("sumTop");
    QTest::addColumn<int>("bonusTop");
    QTest::addColumn<int>("extraTop");
    QTest::addColumn<int>("grandTop");
    QTest::newRow("8 items, bonus, extras") << 8 << 5 << 10 << 1 << 674 << 216 << 240 << 264 << 288;
    // A hidden row leaves no gap: without bonus and extra points "Gesamtsumme" moves up to 240,
    // directly below "Summe" at 216. With both rows it lies at 288.
    QTest::newRow("8 items, neither") << 8 << 5 << 0 << 0 << 674 << 216 << -1 << -1 << 240;
    QTest::newRow("extras only") << 8 << 5 << 0 << 1 << 674 << 216 << -1 << 240 << 264;
    QTest::newRow("four judges") << 3 << 4 << 10 << 1 << 626 << 96 << 120 << 144 << 168;
    QTest::newRow("one judge, one item") << 1 << 1 << 0 << 0 << 482 << 48 << -1 << -1 << 72;
    // Fifteen is the full number of item rows in the sheet, so this row checks the lowest position
    // that "Gesamtsumme" takes, 456.
    QTest::newRow("fifteen items") << 15 << 5 << 10 << 1 << 674 << 384 << 408 << 432 << 456;
}

void LayoutTest::sheetRowsAndTotalColumn() {
    QFETCH(int, items);
    QFETCH(int, judges);
    QFETCH(int, bonus);
    QFETCH(int, extra);
    QFETCH(int, totalLeft);
    QFETCH(int, sumTop);
    QFETCH(int, bonusTop);
    QFETCH(int, extraTop);
    QFETCH(int, grandTop);
    MainWindowFixture f;
    // The configuration has to be on disk before Start, which reads it and lays out the sheet. The
    // temporary string behind c_str() lives until the end of this statement, long enough for the
    // call.
    WriteContestSetup(f.Dir(), QString(), BuildOnlyConfig(items, judges, bonus, extra).c_str());
    f.Start();
    for (const char* name : {"Summe_s", "Bonus_Label", "Zusatzpunkte_s", "Gesamtsumme_s"}) {
        QCOMPARE(DesignedLeftOf(f.Get<QLabel>(name)), totalLeft);
    }
    QCOMPARE(f.Get("Summe_t")->y(), sumTop);
    QCOMPARE(f.Get("Summe_s")->y(), sumTop);
    QCOMPARE(f.Get("Label42")->y(), sumTop);
    // An expected top of -1 means hidden, so one column serves both for visibility and, where the
    // row is shown, for its position.
    QCOMPARE(f.Shown("CheckBox1"), bonusTop >= 0);
    QCOMPARE(f.Shown("Bonus_Label"), bonusTop >= 0);
    if (bonusTop >= 0)
        QCOMPARE(f.Get("CheckBox1")->y(), bonusTop);
    for (const char* name : {"Zusatzpunkte_t", "Edit91", "Edit92", "Edit93", "Zusatzpunkte_s"}) {
        QCOMPARE(f.Shown(name), extraTop >= 0);
        if (extraTop >= 0)
            QCOMPARE(f.Get(name)->y(), extraTop);
    }
    QCOMPARE(f.Get("Gesamtsumme_t")->y(), grandTop);
    QCOMPARE(f.Get("Gesamtsumme_s")->y(), grandTop);
    // Columns beyond the configured judges must vanish as a whole: heading, sum label and fields.
    // The field checked is the first of each column: Edit16, Edit31, Edit46, Edit61, Edit76. With
    // four judges the last one is hidden.
    for (int j = 1; j <= 5; ++j) {
        QCOMPARE(f.Shown(QStringLiteral("Punkt_W%1").arg(j)), j <= judges);
        QCOMPARE(f.Shown(QStringLiteral("Label%1").arg(41 + j)), j <= judges);
        QCOMPARE(f.Shown(QStringLiteral("Edit%1").arg(15 + 15 * (j - 1) + 1)), j <= judges);
    }
    // Item number field and label of row i share the number i; rows after the last configured item
    // are hidden.
    for (int i = 1; i <= 15; ++i) {
        QCOMPARE(f.Shown(QStringLiteral("Edit%1").arg(i)), i <= items);
        QCOMPARE(f.Shown(QStringLiteral("Label%1").arg(i)), i <= items);
    }
}

void LayoutTest::fourJudgesShadeNothing() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir(), QString(), BuildOnlyConfig(3, 4, 0, 0).c_str());
    // The judges give 1, 2, 3 and 4 points for item 1, so there is a clear lowest and highest
    // value that could be singled out. Indices count from 1.
    WriteContest(f.StartPath(), f.Path("vier.dat"), [](ContestState& s) {
        AddParticipant(s, "Dora", [](TParticipant& p) {
            for (int j = 1; j <= 4; ++j)
                p.Build.Points[1][j] = j;
        });
    });
    f.Start();
    f.OpenContest(f.Path("vier.dat"));
    f.Click("BitBtn4");
    // The plain button colour is the reference: a judge's sum label that were shaded would differ
    // from it in its Window role.
    const QColor normal = f.Form().palette().color(QPalette::Button);
    for (int j = 1; j <= 4; ++j) {
        QCOMPARE(f.Get(QStringLiteral("Label%1").arg(41 + j))->palette().color(QPalette::Window),
                 normal);
    }
    // All four judges enter the sum. Were the lowest and the highest left out, (2 + 3) · 10 would
    // give 50.0 instead.
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  100.0"));  // (1 + 2 + 3 + 4) · 10
}

// Walks Qt's focus chain once round. Two items and two judges keep the list short but still tell
// row order from column order: Edit1, Edit16, Edit31 must come before Edit2.
void LayoutTest::tabOrder() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir(), QString(), BuildOnlyConfig(2, 2, 10, 1).c_str());
    f.Start();
    MainWindow& form = f.Form();
    QStringList order;
    QWidget* w = f.Get("ComboBox1");
    // The chain is a closed ring, so the walk ends when it is back at ComboBox1; do-while is
    // needed because it also starts there.
    do {
        // The chain also holds widgets the Tab key never stops at, hidden ones and Qt's nameless
        // inner ones, hence the three conditions. isVisibleTo asks whether a widget would show
        // along with the window, which this test never puts on screen.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&form) &&
            !w->objectName().isEmpty()) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != f.Get("ComboBox1"));
    // The reading order: the section buttons, the participant list, the sheet row by row
    // (item number, then the points), bonus, extra points, the buttons; from the last the
    // chain goes round to the section buttons.
    QCOMPARE(order, (QStringList{"ComboBox1", "Edit1", "Edit16", "Edit31", "Edit2", "Edit17",
                                 "Edit32", "CheckBox1", "Edit91", "Edit92", "Edit93", "BitBtn2",
                                 "BitBtn4", "BitBtn1", "BitBtn3", "Button_Bau"}));
}

// The menus "Einstellungen" and "Ergebnis" follow the configured sections.
void LayoutTest::menusFollowConfiguration_data() {
    QTest::addColumn<QString>("counts");  // build, compulsory rounds, free rounds
    QTest::addColumn<QStringList>("roundChoices");
    QTest::addColumn<QStringList>("results");
    // "Gesamtflugwertung" is expected only where compulsory and free rounds both exist, as in the
    // next row; with one kind of flight it is left out.
    QTest::newRow("2 compulsory, no free")
        << "1 2 0" << QStringList{"1 Pflicht", "2 Pflicht"}
        << QStringList{"Ergebnis Baubewertung", "Ergebnis Pflicht", "Gesamtergebnis"};
    QTest::newRow("3 and 3") << "1 3 3"
                             << QStringList{"1 Pflicht",       "2 Pflicht",       "3 Pflicht",
                                            "1Pflicht, 1 Kür", "2Pflicht, 1 Kür", "2Pflicht, 2 Kür",
                                            "3Pflicht, 1 Kür", "3Pflicht, 2 Kür"}
                             << QStringList{"Ergebnis Baubewertung", "Ergebnis Pflicht",
                                            "Ergebnis Kür", "Gesamtflugwertung", "Gesamtergebnis"};
    // Without compulsory rounds no choice of counted rounds is offered, although two free rounds
    // are configured.
    QTest::newRow("free only") << "1 0 2" << QStringList{}
                               << QStringList{"Ergebnis Baubewertung", "Ergebnis Kür",
                                              "Gesamtergebnis"};
    // The overall result is the one list that stays even when every section is off.
    QTest::newRow("nothing") << "0 0 0" << QStringList{} << QStringList{"Gesamtergebnis"};
}

void LayoutTest::menusFollowConfiguration() {
    QFETCH(QString, counts);
    QFETCH(QStringList, roundChoices);
    QFETCH(QStringList, results);
    MainWindowFixture f;
    const std::string config = ConfigWithCounts(counts);
    WriteContestSetup(f.Dir(), QString(), config.c_str());
    f.Start();
    // Only visible captions are compared, so a choice that does not fit the configuration must be
    // hidden, and the fixed entries must follow directly after the remaining ones.
    QCOMPARE(Captions(f.Get<QMenu>("Durchgnge1")->actions(), true),
             roundChoices +
                 (QStringList{"Wettbewerb einrichten…", "Koeffizienten…",
                              "Abweichung markieren ab…", "Punktwerter-Eingabe per Telefon…"}));
    // The judges' analysis, the check of the placings, the exports, the list of checked
    // units and the results board follow the lists
    // whatever the sections.
    QCOMPARE(Captions(f.Get<QMenu>("Ergebnis1")->actions(), true),
             results << QStringLiteral("Punktwerter-Auswertung")
                     << QStringLiteral("Platzierungen prüfen") << QStringLiteral("Exportieren…")
                     << QStringLiteral("Teilnehmerliste exportieren…")
                     << QStringLiteral("Cup-Wertung…") << QStringLiteral("Prüfstand")
                     << QStringLiteral("Anzeigetafel")
                     << QStringLiteral("Anzeigetafel als Webseite…"));
}

void LayoutTest::demoContestPicture() {
    MainWindowFixture f;
    const QDir demo(QStringLiteral(QM7_DEMO_DIR));
    for (const QString& name : demo.entryList(QDir::Files)) {
        QFile::copy(demo.filePath(name), f.Path(name));
    }
    // QSKIP leaves the test function and reports it as skipped, so a missing demo folder does not
    // count as a failure.
    if (!QFile::exists(f.Path("demo.dat")))
        QSKIP("the demo contest is not there");
    // Written after the copying and before Start, so that this content is in place when the
    // program starts.
    f.Dir().writeLines("qm7save.txt", "   2   1   1   0   1\n");
    f.Start();
    f.OpenContest(f.Path("demo.dat"));
    QVERIFY(f.State().ParticipantCount > 0);
    QVERIFY(f.Dialogs().Messages().isEmpty());
    f.Form().show();
    // Waits until the window system has really exposed the window, so the picture is not taken
    // before the layout is finished.
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    const QImage picture = f.Form().grab().toImage();
    QCOMPARE(picture.width(), 780);
    // The sheet is drawn: the points field of row 1, judge 1 is not the window colour.
    const QPoint field = f.Get("Edit16")->mapTo(&f.Form(), QPoint(3, 3));
    // The point 3 pixels inside the field lies clear of its corner. Were the sheet not drawn, the
    // window's background would show there.
    QVERIFY(picture.pixelColor(field) != f.Form().palette().color(QPalette::Window));
    // The variable is unset in an ordinary run and the picture is then only checked, not kept. The
    // folder it names must exist, since saving does not create one.
    const QByteArray directory = qgetenv("QM7_SCREENSHOT_DIR");
    if (!directory.isEmpty()) {
        QVERIFY(picture.save(QString::fromLocal8Bit(directory) + "/qm7_main_demo.png"));
    }
}

void LayoutTest::windowKeepsItsSize() {
    MainWindowFixture f;
    f.Start();
    f.Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    const QSize designed = f.Form().size();
    QCOMPARE(designed.width(), 780);
    // Equal minimum and maximum is how Qt fixes a window's size; the resize below is therefore cut
    // back to the designed size.
    QCOMPARE(f.Form().minimumSize(), f.Form().maximumSize());
    f.Form().resize(1000, 800);
    // Lets any resize still waiting in the event queue take effect before the size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(f.Form().size(), designed);
}

// Five-digit totals and placings up to 50 fit the status line, which still leaves the
// clock its place at the right end of the bar.
void LayoutTest::statusLineShownWhole() {
    MainWindowFixture f;
    f.Start();
    f.Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    // The values are put straight into the current participant, without opening a contest; nothing
    // appears until showStatusLine builds the text from them. The overall total fits its parts:
    // 12345.6 + 54321.9 = 66667.5.
    TParticipant& p = f.State().CurrentParticipant;
    p.Build.Result = 12345.6;
    p.FlightTotal = 54321.9;
    p.OverallTotal = 66667.5;
    p.OverallPlace = 10;
    p.BuildPlace = 50;
    p.FlightPlace = 10;
    f.Form().showStatusLine();
    auto* line = f.Get<ElidedLabel>("Panel5");
    QCOMPARE(line->text(),
             QStringLiteral(" akt. Punkte: 12345.6 - 54321.9 - 66667.5 G:10 B:50 F:10"));
    // The label keeps its full text apart from what it draws. Equal text means nothing was cut
    // off, and the equal font in the next check means it was not made smaller to fit either.
    QCOMPARE(line->shownText(), line->text());
    QCOMPARE(line->shownFont(), line->font());
    QVERIFY(line->contentsRect().width() >= line->fontMetrics().horizontalAdvance(line->text()));
    auto* clock = f.Get("Panel4");
    // QRect::right() is the last pixel inside the rectangle, so "less than" lets the two panels
    // touch but not overlap.
    QVERIFY(line->geometry().right() < clock->geometry().left());
    QVERIFY(clock->geometry().right() < f.Form().width());
    QCOMPARE(f.Form().width(), 780);
}

// Every row of the demo's sections reads differently on screen; the tool tip holds the
// whole text.
void LayoutTest::itemRowsDifferOnScreen_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("build") << "Button_Bau";
    QTest::newRow("compulsory") << "Button_pflicht1";
    QTest::newRow("free") << "Button_Kuer1";
}

void LayoutTest::itemRowsDifferOnScreen() {
    QFETCH(QString, button);
    MainWindowFixture f;
    if (!CopyDemo(f))
        QSKIP("the demo contest is not there");
    f.Start();
    f.OpenContest(f.Path("demo.dat"));
    f.Form().refreshTick();
    f.Click(button);
    QStringList shown;
    for (int i = 1; i <= 15; ++i) {
        auto* label = f.Get<ElidedLabel>(QStringLiteral("Label%1").arg(i));
        if (!label->isVisibleTo(&f.Form()))
            continue;
        // The tool tip is required on every visible row, also where the text fits uncut.
        QCOMPARE(label->toolTip(), label->text());
        // Measured in the font really drawn, which may be smaller than the label's own; the 10
        // pixels checked below are the limit for that.
        const QFontMetrics metrics(label->shownFont());
        QVERIFY2(metrics.horizontalAdvance(label->shownText()) <= label->contentsRect().width(),
                 qPrintable(label->shownText()));
        QVERIFY(label->shownFont().pixelSize() >= 10);
        shown << label->shownText();
    }
    // Guards the comparison that follows: an empty or nearly empty list would have no duplicates
    // and pass without proving anything.
    QVERIFY(shown.size() >= 8);
    // A set drops duplicates, so equal sizes mean that no two rows read alike, even after
    // shortening. On failure the message lists all rows.
    QVERIFY2(QSet<QString>(shown.begin(), shown.end()).size() == shown.size(),
             qPrintable(shown.join(" | ")));
}

// Titles too long for the section buttons and the blue round labels end in "…", the
// tool tip holds them whole; the file panel's tool tip holds the whole path.
void LayoutTest::longTitlesElidedWithToolTip() {
    MainWindowFixture f;
    const QString longBuild = QStringLiteral("Baubewertung nach Dokumentation und Vorbild");
    const QString longFree = QStringLiteral("Kürprogramm mit freier Figurenwahl");
    // The free section's title has its umlaut as the byte FC, and must come out equal to the
    // Unicode text in longFree. Two free rounds give two buttons with the same long title.
    const char* const config =
        "Test\nBaubewertung nach Dokumentation und Vorbild\n1 3 5 10 1 Bau\n"
        "Pflicht\n2 2 5 10 1 Pflicht\n"
        "K\xFCrprogramm mit freier Figurenwahl\n2 2 4 0 0 K\xFCr\n1 2 3\n1 2\n3 4\n";
    WriteContestSetup(f.Dir(), QString(), config);
    f.Start();
    const struct {
        const char* name;
        QString whole;
        QString shownEnd;  // the round number stays in sight
    } buttons[] = {{"Button_Bau", longBuild, QStringLiteral("\u2026")},
                   {"Button_Kuer1", longFree + " 1", QStringLiteral("\u2026 1")},
                   {"Button_Kuer2", longFree + " 2", QStringLiteral("\u2026 2")}};
    // Rounds of one section differ only in their number, so the cut must fall before it: "… 1" and
    // "… 2". The buttons hold the shortened string as their text, unlike the labels below.
    for (const auto& b : buttons) {
        auto* button = f.Get<QRadioButton>(b.name);
        QCOMPARE(button->toolTip(), b.whole);
        QVERIFY2(button->text().endsWith(b.shownEnd), qPrintable(button->text()));
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
    }
    // An ElidedLabel keeps the whole title in text() and the shortened one in shownText(), so the
    // ellipsis is looked for in the latter.
    for (const char* name : {"Label32", "Label47"}) {
        auto* label = f.Get<ElidedLabel>(name);
        QCOMPARE(label->toolTip(), label->text());
        QVERIFY2(label->shownText().endsWith(QChar(0x2026)), qPrintable(label->shownText()));
    }
    QCOMPARE(f.Get("Panel2")->toolTip(), f.Text("Panel2"));
    // Without this the comparison before it would also hold for two empty strings.
    QVERIFY(!f.Text("Panel2").isEmpty());
}

// The main function made here finds the tests through the class's slots, so the test defined below
// it runs as well.
QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

// Choosing a section repaints only what changes, the grid as one area: the window on the
// screen then is what a repaint of all of it shows, on every switch. (Compared without
// the status bar, whose clock may go on between the two, and with a cursor that does not
// blink.)
void LayoutTest::switchRepaintsWhatChanged() {
    MainWindowFixture f;
    if (!CopyDemo(f))
        QSKIP("the demo contest is not there");
    // The flash time belongs to the whole application; 0 stops the blinking. The guard puts the
    // old value back on every way out, including the early return of a failed check.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    const auto restore = qScopeGuard([&] { hints->setCursorFlashTime(flashTime); });
    f.Start();
    f.OpenContest(f.Path("demo.dat"));
    f.Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    const QWidget* client = f.Form().centralWidget();
    // Processes the waiting repaints, then copies the window from the screen. QWidget::grab would
    // not do here: it draws the widgets anew and would hide an area that the program forgot to
    // repaint.
    const auto onScreen = [&f, client] {
        f.Form().refreshTick();
        QApplication::processEvents();
        const QImage window =
            QGuiApplication::primaryScreen()->grabWindow(f.Form().winId()).toImage();
        // The screen picture is in device pixels, widget positions are in logical ones. At a ratio
        // of 2 an area 780 wide is cut out 1560 wide.
        const qreal ratio = window.devicePixelRatio();
        const QRectF area(client->mapTo(&f.Form(), QPoint()), client->size());
        return window.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
    };
    // update() only schedules painting; the events processed in onScreen carry it out before the
    // second picture is taken.
    const auto repaintedWhole = [&f, &onScreen] {
        for (QWidget* widget : f.Form().findChildren<QWidget*>())
            widget->update();
        f.Form().update();
        return onScreen();
    };
    // "Button_Bau" comes twice, reached once from a first and once from a second compulsory round,
    // so its area is checked after different predecessors.
    for (const char* button :
         {"Button_pflicht1", "Button_Bau", "Button_Kuer1", "Button_Pflicht2", "Button_Bau"}) {
        f.Click(button);
        // This picture must be taken first: the full repaint would wipe out any stale area it is
        // meant to reveal.
        const QImage shown = onScreen();
        QVERIFY2(shown == repaintedWhole(), button);
    }
    QVERIFY(f.Dialogs().Messages().isEmpty());
}
