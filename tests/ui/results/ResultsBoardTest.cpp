// The results board on its own, with the full-size contest (50 participants, five lists):
// pages of large type, the cycle through every page, the arrows of changed placings for
// one cycle, the keys, and a picture in which every line fits.
#include <QImage>
#include <QKeyEvent>
#include <QtTest>
#include <memory>

#include "FullSizeContest.h"
#include "ResultsBoard.h"
#include "ScoreComputation.h"

using namespace qm7;

namespace {

std::unique_ptr<ContestState> FullSize() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    fullsize::SetConfiguration(state->Config);
    fullsize::SetCatalogues(*state);
    fullsize::FillParticipants(*state);
    state->ContestFileName = "/daten/gross.dat";
    RecomputeAllParticipants(*state);
    return state;
}

void Press(QWidget& widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// The participant on the given line of the overall list as the board holds it.
QString Name(const QString& line) {
    return line.section('\t', 1, 1);
}

}  // namespace

class ResultsBoardTest : public QObject {
    Q_OBJECT
private slots:
    void largeTypeAndPagesOfTheFullSizeContest();
    void cyclesThroughEveryPageAndStartsAgain();
    void changedPlacingsAreMarkedForOneCycle();
    void keysPauseChooseTheListAndClose();
    void everyLineFitsInThePicture();
};

// At 1920 × 1080 each line is 1/22 of the height, so the 50 participants of a list take
// three pages; 15 pages for the five lists, each page with its list's lines in order.
void ResultsBoardTest::largeTypeAndPagesOfTheFullSizeContest() {
    auto state = FullSize();
    ResultsBoard board(*state);
    board.resize(1920, 1080);
    board.showStandings(QDateTime(QDate(2026, 6, 14), QTime(10, 30)));
    QVERIFY(board.linePixelSize() >= 1080 / 22 / 2);
    QCOMPARE(board.linesPerPage(), 17);
    QCOMPARE(board.lists().size(), std::size_t{5});
    QCOMPARE(board.pages().size(), std::size_t{15});
    QCOMPARE(board.pageInterval(), 15000);

    const QStringList first = board.shownLines();
    QCOMPARE(first.size(), 17);
    QVERIFY(first[0].startsWith(QStringLiteral("1.\t")) ||
            first[0].startsWith(QStringLiteral("=1.\t")));
    QVERIFY(!first[0].contains(QStringLiteral("▲")));
    int lines = 0;
    for (int page = 0; page < 3; ++page) {
        lines += static_cast<int>(board.shownLines().size());
        board.nextPage();
    }
    QCOMPARE(lines, 50);
    QCOMPARE(board.lists()[board.pages()[board.pageIndex()].list].kind, RankingKind::Build);
}

void ResultsBoardTest::cyclesThroughEveryPageAndStartsAgain() {
    auto state = FullSize();
    ResultsBoard board(*state);
    board.resize(1920, 1080);
    board.showStandings({});
    // Each page stays longer than the check's 50 ms between looks, so every page is seen
    // in turn, also on a busy machine.
    board.setPageInterval(60);
    board.show();
    QSet<std::size_t> seen;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            seen.insert(board.pageIndex());
            return static_cast<std::size_t>(seen.size()) == board.pages().size();
        }(),
        15000);
    // The cycle starts again with the first page.
    QTRY_COMPARE_WITH_TIMEOUT(board.pageIndex(), std::size_t{0}, 15000);
}

// After a save that swaps the first two of the overall list, both carry an arrow for one
// cycle through every page, then none; a save without change marks nobody.
void ResultsBoardTest::changedPlacingsAreMarkedForOneCycle() {
    auto state = FullSize();
    ResultsBoard board(*state);
    board.resize(1920, 1080);
    board.showStandings({});
    board.setPageInterval(60000);
    const QStringList before = board.shownLines();

    // The second best gets far ahead, as if points were added and the table saved.
    int second = 0;
    for (int k = 1; k <= state->ParticipantCount; ++k) {
        if (state->Participants[k].OverallPlace == 2)
            second = k;
    }
    QVERIFY(second > 0);
    for (int i = 1; i <= MaxItems; ++i) {
        for (int j = 1; j <= MaxJudges; ++j)
            state->Participants[second].Build.Points[i][j] = 10;
    }
    RecomputeAllParticipants(*state);
    board.showStandings({});
    const QStringList after = board.shownLines();
    QCOMPARE(Name(after[0]), Name(before[1]));
    QVERIFY2(after[0].endsWith(QStringLiteral("▲")), qPrintable(after[0]));
    QVERIFY2(after[1].endsWith(QStringLiteral("▼")), qPrintable(after[1]));
    QCOMPARE(Name(after[1]), Name(before[0]));
    QVERIFY(!after[2].contains(QStringLiteral("▲")) && !after[2].contains(QStringLiteral("▼")));

    for (std::size_t n = 1; n < board.pages().size(); ++n)
        board.nextPage();
    QVERIFY(board.shownLines().size() > 0);  // the last page, still marked where changed
    board.nextPage();                        // back on the first page: one cycle done
    QCOMPARE(board.pageIndex(), std::size_t{0});
    QVERIFY(!board.shownLines()[0].contains(QStringLiteral("▲")));

    board.showStandings({});
    for (const QString& line : board.shownLines())
        QVERIFY(!line.contains(QStringLiteral("▲")) && !line.contains(QStringLiteral("▼")));

    // Another contest: its standings are not compared with the one before.
    state->ContestFileName = "/daten/anderer.dat";
    std::swap(state->Participants[1].OverallPlace, state->Participants[2].OverallPlace);
    board.showStandings({});
    for (const QString& line : board.shownLines())
        QVERIFY(!line.contains(QStringLiteral("▲")) && !line.contains(QStringLiteral("▼")));
}

void ResultsBoardTest::keysPauseChooseTheListAndClose() {
    auto state = FullSize();
    ResultsBoard board(*state);
    board.resize(1920, 1080);
    board.showStandings({});
    board.show();
    const auto kind = [&] { return board.lists()[board.pages()[board.pageIndex()].list].kind; };

    Press(board, Qt::Key_Space);
    QVERIFY(board.isPaused());
    board.setPageInterval(5);
    QTest::qWait(50);
    QCOMPARE(board.pageIndex(), std::size_t{0});

    const struct {
        int key;
        RankingKind kind;
    } steps[] = {{Qt::Key_Right, RankingKind::Build}, {Qt::Key_Right, RankingKind::Compulsory},
                 {Qt::Key_Left, RankingKind::Build},  {Qt::Key_Left, RankingKind::Overall},
                 {Qt::Key_Left, RankingKind::Flight}, {Qt::Key_Right, RankingKind::Overall}};
    for (const auto& step : steps) {
        Press(board, step.key);
        QCOMPARE(kind(), step.kind);
        QCOMPARE(board.pages()[board.pageIndex()].number, 1);
    }
    QVERIFY(board.isPaused());  // choosing a list does not start the cycle

    Press(board, Qt::Key_Space);
    QVERIFY(!board.isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(board.pageIndex() != 0, 2000);

    Press(board, Qt::Key_Escape);
    QVERIFY(!board.isVisible());
}

// Rendered at 1920 × 1080 with a title too long for a line and the longest names and
// clubs a record holds: nothing is drawn into the right margin, on any page (a title
// too wide is cut).
void ResultsBoardTest::everyLineFitsInThePicture() {
    auto state = FullSize();
    state->Participants[1].Name = std::string(20, 'W');
    state->Participants[1].Club = std::string(20, 'M');
    state->Config.Description =
        "Semi-Scale-Wettbewerb mit einem sehr langen Titel, der weiter geht";
    ResultsBoard board(*state);
    board.resize(1920, 1080);
    board.showStandings(QDateTime(QDate(2026, 6, 14), QTime(10, 30)));
    for (std::size_t page = 0; page < board.pages().size(); ++page) {
        const QImage picture = board.grab().toImage();
        QCOMPARE(picture.size(), QSize(1920, 1080));
        const int margin = 1920 / 40;
        // The strip right of the totals holds nothing but its row's background.
        for (int y = 0; y < 1080; y += 2) {
            const QColor background = picture.pixelColor(1919, y);
            for (int x = 1920 - margin / 2; x < 1920; ++x) {
                if (picture.pixelColor(x, y) != background)
                    QFAIL(qPrintable(
                        QStringLiteral("page %1: text at %2,%3").arg(page).arg(x).arg(y)));
            }
        }
        board.nextPage();
    }
}

QTEST_MAIN(ResultsBoardTest)
#include "ResultsBoardTest.moc"
