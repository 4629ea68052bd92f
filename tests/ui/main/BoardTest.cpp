// "Ergebnis → Anzeigetafel" and "Ergebnis → Anzeigetafel als Webseite…" from the main
// window, on an offscreen platform with two screens (a laptop and a projector): the board
// goes to the other screen, follows every save within a second with arrows at the
// placings that changed while the score sheet stays usable, and the web page is written
// after every save until the user stops it.
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include "BoardCommands.h"
#include "DateTimeText.h"
#include "MainWindowFixture.h"
#include "ResultExport.h"
#include "ResultsBoard.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

void OpenThree(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

// Answers the screen question with the screen proposed, and notes which that was.
void AcceptProposedScreen(MainWindowFixture& f, int& proposed) {
    f.Dialogs().QueueModal([&proposed](QDialog& dialog) {
        proposed = dialog.findChild<QComboBox*>(QStringLiteral("Bildschirm"))->currentIndex();
        return static_cast<int>(QDialog::Accepted);
    });
}

ResultsBoard* Board(MainWindowFixture& f) {
    return f.Form().findChild<BoardCommands*>(QStringLiteral("BoardCommands"))->board();
}

ResultsBoard* OpenBoard(MainWindowFixture& f) {
    int proposed = -1;
    AcceptProposedScreen(f, proposed);
    f.Trigger("Anzeigetafel1");
    return Board(f);
}

// Carla gets 10 points from every judge on every build item, and the sheet is saved.
void GiveCarlaTheBestBuild(MainWindowFixture& f) {
    f.Pick(2);
    for (int item = 1; item <= 3; ++item) {
        for (int judge = 1; judge <= 5; ++judge)
            f.Type(QStringLiteral("Edit%1").arg(15 + item + 15 * (judge - 1)), "10");
    }
    f.Click("BitBtn4");
    f.Click("BitBtn2");
}

// Anna gets 10 points from every judge on the first build item, and the sheet is saved.
void RaiseAnnasFirstItem(MainWindowFixture& f) {
    f.Pick(0);
    for (int judge = 1; judge <= 5; ++judge)
        f.Type(QStringLiteral("Edit%1").arg(16 + 15 * (judge - 1)), "10");
    f.Click("BitBtn4");
    f.Click("BitBtn2");
}

QString BoardPageWritten(const QString& folder) {
    return QString::fromStdString(ReadBytes(folder + "/anzeige.html"));
}

// The page as it should be for the table as it stands, at the contest file's save time.
std::string ExpectedPage(MainWindowFixture& f, const TempDir& scratch) {
    const QDateTime saved = QFileInfo(f.Path("verein.dat")).lastModified();
    if (!WriteBoardWebPage(f.State(), scratch.path(), DateTimeText(saved, SystemDateLocale())))
        return "<not written>";
    return ReadBytes(scratch.filePath("anzeige.html"));
}

}  // namespace

class BoardTest : public QObject {
    Q_OBJECT
private slots:
    void boardOpensOnTheOtherScreen();
    void boardFollowsEverySaveWithinASecond();
    void webPageIsWrittenAfterEverySave();
    void aFolderGoneIsToldOnceAndTriedAgain();
};

void BoardTest::boardOpensOnTheOtherScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const auto named = [&screens](const char* name) {
        for (int n = 0; n < screens.size(); ++n) {
            if (screens[n]->name() == QLatin1String(name))
                return n;
        }
        return -1;
    };
    const int laptop = named("Laptop");
    const int projector = named("Beamer");
    QVERIFY(laptop >= 0 && projector >= 0);
    MainWindowFixture f;
    OpenThree(f);
    f.Form().setScreen(screens[laptop]);

    // Cancelled: no board.
    f.Dialogs().QueueModal([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    f.Trigger("Anzeigetafel1");
    QVERIFY(Board(f) == nullptr);

    int proposed = -1;
    AcceptProposedScreen(f, proposed);
    f.Trigger("Anzeigetafel1");
    QCOMPARE(proposed, projector);
    ResultsBoard* board = Board(f);
    QVERIFY(board != nullptr);
    QVERIFY(board->isVisible());
    QVERIFY(board->isFullScreen());
    QCOMPARE(board->screen(), screens[projector]);
    QCOMPARE(board->geometry(), QRect(1366, 0, 1920, 1080));
    QCOMPARE(board->linesPerPage(), 17);
    QVERIFY(board->linePixelSize() >= 1080 / 22 / 2);
    // The scorer's window keeps working: nothing modal runs.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The main window on the projector: the board is proposed on the laptop's screen.
    board->close();
    f.Form().setScreen(screens[projector]);
    AcceptProposedScreen(f, proposed);
    f.Trigger("Anzeigetafel1");
    QCOMPARE(proposed, laptop);
    QCOMPARE(board->screen(), screens[laptop]);
    QCOMPARE(board->geometry(), QRect(0, 0, 1366, 768));
    QVERIFY(board->isVisible());
}

void BoardTest::boardFollowsEverySaveWithinASecond() {
    MainWindowFixture f;
    OpenThree(f);
    ResultsBoard* board = OpenBoard(f);
    QVERIFY(board != nullptr);

    // The build list: Anna first, Bernd and Carla share the second placing.
    board->nextList();
    const QStringList shown = board->shownLines();
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0].startsWith("1.\tAnna\t"));
    QVERIFY(shown[1].startsWith("=2.\tBernd\t") && shown[1].endsWith("\t0,0\t"));
    QVERIFY(shown[2].startsWith("=2.\tCarla\t") && shown[2].endsWith("\t0,0\t"));

    // The score sheet stays usable while the board runs; its save reaches the board
    // within a second, with arrows at the three changed placings.
    QElapsedTimer clock;
    GiveCarlaTheBestBuild(f);
    clock.start();
    QTRY_VERIFY2_WITH_TIMEOUT(board->shownLines()[0].startsWith("1.\tCarla"),
                              qPrintable(board->shownLines().join('|')), 1000);
    QVERIFY(clock.elapsed() <= 1000);
    const QStringList lines = board->shownLines();
    QVERIFY2(lines[0].endsWith(QStringLiteral("▲")), qPrintable(lines.join('|')));
    QVERIFY2(lines[1].startsWith(QStringLiteral("2.\tAnna")) && lines[1].endsWith("▼"),
             qPrintable(lines.join('|')));
    QVERIFY2(lines[2].startsWith(QStringLiteral("3.\tBernd")) && lines[2].endsWith("▼"),
             qPrintable(lines.join('|')));

    // A board closed with Escape and opened again shows what was saved meanwhile.
    QTest::keyClick(board, Qt::Key_Escape);
    QVERIFY(!board->isVisible());
    RaiseAnnasFirstItem(f);
    const QString annasBuild =
        QString::fromStdString(GermanDecimal(f.State().Participants[1].Build.Result));
    QVERIFY(!board->shownLines()[1].contains("\t" + annasBuild + "\t"));
    QCOMPARE(OpenBoard(f), board);
    QVERIFY(board->isVisible());
    QVERIFY2(board->shownLines()[1].startsWith("2.\tAnna\t") &&
                 board->shownLines()[1].contains("\t" + annasBuild + "\t"),
             qPrintable(board->shownLines().join('|')));
}

void BoardTest::webPageIsWrittenAfterEverySave() {
    MainWindowFixture f;
    OpenThree(f);
    TempDir shared;
    TempDir scratch;

    // A cancelled folder dialog writes nothing.
    f.Dialogs().QueueFolder(std::nullopt);
    f.Trigger("AnzeigetafelWebseite1");
    QVERIFY(QDir(shared.path()).isEmpty());

    f.Dialogs().QueueFolder(shared.path());
    f.Trigger("AnzeigetafelWebseite1");
    QCOMPARE(
        f.Dialogs().Messages(),
        QStringList{" Die Anzeigetafel wird nach jedem Speichern als " +
                    QDir::toNativeSeparators(shared.filePath("anzeige.html")) + " geschrieben."});
    QCOMPARE(QSettings().value(BoardWebFolderKey()).toString(), shared.path());
    QCOMPARE(BoardPageWritten(shared.path()).toStdString(), ExpectedPage(f, scratch));
    const QString before = BoardPageWritten(shared.path());

    GiveCarlaTheBestBuild(f);
    QTRY_VERIFY_WITH_TIMEOUT(BoardPageWritten(shared.path()) != before, 1000);
    QCOMPARE(BoardPageWritten(shared.path()).toStdString(), ExpectedPage(f, scratch));
    QVERIFY(BoardPageWritten(shared.path()).contains("http-equiv=\"refresh\" content=\"30\""));
    QCOMPARE(QDir(shared.path()).entryList(QDir::Files), QStringList{"anzeige.html"});

    // Stopped: the next save leaves the page as it was.
    f.Dialogs().QueueYesNo(true);
    f.Trigger("AnzeigetafelWebseite1");
    const QString stopped = BoardPageWritten(shared.path());
    RaiseAnnasFirstItem(f);
    QTest::qWait(3 * BoardCommands::WatchMilliseconds);
    QCOMPARE(BoardPageWritten(shared.path()), stopped);
}

// The chosen folder disappears (a network share gone): the next save says so once, the
// saves after it try again without a word, and once the folder is back the page is there.
void BoardTest::aFolderGoneIsToldOnceAndTriedAgain() {
    MainWindowFixture f;
    OpenThree(f);
    TempDir scratch;
    const QString folder = f.Path("freigabe");
    QVERIFY(QDir().mkpath(folder));
    f.Dialogs().QueueFolder(folder);
    f.Trigger("AnzeigetafelWebseite1");
    QCOMPARE(f.Dialogs().Messages().size(), 1);

    QVERIFY(QDir(folder).removeRecursively());
    GiveCarlaTheBestBuild(f);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs().Messages().size(), 2, 1000);
    QVERIFY2(f.Dialogs().Messages().back().contains("erneut"),
             qPrintable(f.Dialogs().Messages().back()));
    RaiseAnnasFirstItem(f);
    QTest::qWait(3 * BoardCommands::WatchMilliseconds);
    QCOMPARE(f.Dialogs().Messages().size(), 2);

    QVERIFY(QDir().mkpath(folder));
    f.Pick(1);
    f.Type("Edit16", "4");
    f.Click("BitBtn4");
    f.Click("BitBtn2");
    QTRY_COMPARE_WITH_TIMEOUT(BoardPageWritten(folder).toStdString(), ExpectedPage(f, scratch),
                              1000);
    QCOMPARE(f.Dialogs().Messages().size(), 2);

    // A folder that cannot be written when chosen: said once, and written at the next
    // save once it can be.
    MainWindowFixture g;
    OpenThree(g);
    const QString later = g.Path("spaeter");
    g.Dialogs().QueueFolder(later);
    g.Trigger("AnzeigetafelWebseite1");
    QCOMPARE(g.Dialogs().Messages().size(), 1);
    QVERIFY(g.Dialogs().Messages().front().contains("erneut"));
    QVERIFY(QDir().mkpath(later));
    GiveCarlaTheBestBuild(g);
    QTRY_COMPARE_WITH_TIMEOUT(BoardPageWritten(later).toStdString(), ExpectedPage(g, scratch),
                              1000);
    QCOMPARE(g.Dialogs().Messages().size(), 1);
}

QTEST_MAIN(BoardTest)
#include "BoardTest.moc"
