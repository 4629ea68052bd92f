/*
 * Turns the contest's standings into lists, cuts them into pages and shows one page at a time,
 * moved on by the timer or by keys. showStandings replaces lists_ and at once has repage rebuild
 * pages_, because page_ is an index into pages_ and a page holds an index into lists_. Timer and
 * keys change the page through goToPage, which keeps the index in range, notes the kind of list
 * shown and asks for a repaint. paintEvent then hands the current page and its list to PaintBoard.
 */
#include "ResultsBoard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "DateTimeText.h"
#include "ResultExport.h"
#include "ResultsBoardPainter.h"
#include "Windows1252Text.h"

namespace qm7 {

ResultsBoard::ResultsBoard(const ContestState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("Anzeigetafel"));
    setWindowTitle(QStringLiteral("Anzeigetafel"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(640, 360);
    cycle_.setInterval(DefaultPageMilliseconds);
    connect(&cycle_, &QTimer::timeout, this, &ResultsBoard::nextPage);
    cycle_.start();
}

void ResultsBoard::setPageInterval(int milliseconds) {
    // Zero or less becomes 1 ms, as a QTimer at 0 fires whenever the event loop has nothing else
    // to do.
    cycle_.setInterval(std::max(milliseconds, 1));
}

int ResultsBoard::pageInterval() const {
    return cycle_.interval();
}

void ResultsBoard::showStandings(const QDateTime& savedAt) {
    std::vector<BoardList> fresh = MakeBoardLists(state_);
    // Arrows only between two standings of the same contest.
    if (shownOnce_ && contestShown_ == state_.ContestFileName)
        fresh = MarkPlacingChanges(lists_, std::move(fresh));
    contestShown_ = state_.ContestFileName;
    shownOnce_ = true;
    lists_ = std::move(fresh);
    savedAt_ = savedAt;
    repage();
    // One count for each page, the one shown now included: with 4 pages the fourth nextPage clears
    // the marks. Moves by key do not count.
    marksLeft_ = HasPlacingChanges(lists_) ? static_cast<int>(pages_.size()) : 0;
    update();
}

void ResultsBoard::showFullScreenOn(QScreen* screen) {
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
}

void ResultsBoard::togglePause() {
    // Resuming gives the page a whole interval, not the rest of the one interrupted.
    if (cycle_.isActive())
        cycle_.stop();
    else
        cycle_.start();
    update();
}

bool ResultsBoard::isPaused() const {
    return !cycle_.isActive();
}

void ResultsBoard::nextPage() {
    if (marksLeft_ > 0 && --marksLeft_ == 0) {
        for (BoardList& list : lists_) {
            for (BoardLine& line : list.lines)
                line.move = PlacingMove::None;
        }
    }
    goToPage(pages_.empty() ? 0 : (page_ + 1) % pages_.size());
}

void ResultsBoard::nextList() {
    if (!lists_.empty())
        goToList((pages_[page_].list + 1) % lists_.size());
}

void ResultsBoard::previousList() {
    // Adding the size first keeps the unsigned value from passing below zero: with 4 lists, list 0
    // gives (0 + 4 - 1) % 4 = 3.
    if (!lists_.empty())
        goToList((pages_[page_].list + lists_.size() - 1) % lists_.size());
}

int ResultsBoard::rowHeight() const {
    return std::max(height() / RowsPerScreen, 1);
}

// 22 - 5 = 17 lines at any height, so a resize changes the type size but needs no new pages.
int ResultsBoard::linesPerPage() const {
    return RowsPerScreen - RowsBesideLines;
}

int ResultsBoard::linePixelSize() const {
    return BoardLinePixelSize(rowHeight());
}

QStringList ResultsBoard::shownLines() const {
    QStringList lines;
    if (pages_.empty())
        return lines;
    const BoardPage& page = pages_[page_];
    const BoardList& list = lists_[page.list];
    for (std::size_t n = page.firstLine; n < page.firstLine + page.lineCount; ++n) {
        const BoardLine& line = list.lines[n];
        const QString arrow = line.move == PlacingMove::Up     ? QStringLiteral("▲")
                              : line.move == PlacingMove::Down ? QStringLiteral("▼")
                                                               : QString();
        lines << QString::fromStdString(BoardPlaceText(line)) + '\t' + FromWindows1252(line.name) +
                     '\t' + FromWindows1252(line.club) + '\t' +
                     QString::fromStdString(GermanDecimal(line.total)) + '\t' + arrow;
    }
    return lines;
}

void ResultsBoard::repage() {
    // The pages still describe the lists shown before; lists_ may hold new ones already.
    const bool had = !pages_.empty();
    const BoardPage before = had ? pages_[page_] : BoardPage{};
    // lists_[before.list] may already belong to the new standings, so the kind comes from
    // shownKind_.
    const RankingKind kindBefore = had ? shownKind_ : RankingKind::Overall;
    pages_ = PageBoard(lists_, linesPerPage());
    page_ = 0;
    if (had) {
        // The same list and page as before, or that list's last page, or the first page.
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            if (lists_[pages_[p].list].kind != kindBefore)
                continue;
            page_ = p;
            if (pages_[p].number >= before.number)
                break;
        }
    }
    noteShownKind();
}
// Must follow a change of page_, as repage needs the kind after lists_ has been replaced.
void ResultsBoard::noteShownKind() {
    if (!pages_.empty())
        shownKind_ = lists_[pages_[page_].list].kind;
}

void ResultsBoard::goToPage(std::size_t page) {
    // With no pages the limit is 0, since size() - 1 would wrap round to a huge number.
    page_ = std::min(page, pages_.empty() ? 0 : pages_.size() - 1);
    noteShownKind();
    update();
}

void ResultsBoard::goToList(std::size_t list) {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (pages_[p].list == list) {
            goToPage(p);
            break;
        }
    }
    // The page chosen stays its full time.
    if (cycle_.isActive())
        cycle_.start();
}

void ResultsBoard::paintEvent(QPaintEvent*) {
    BoardView view;
    view.title = FromWindows1252(state_.Config.Description).trimmed();
    if (view.title.isEmpty())
        view.title = QStringLiteral("Ergebnisse");
    if (savedAt_.isValid())
        view.savedAt = QStringLiteral("Stand ") + DateTimeText(savedAt_, SystemDateLocale());
    view.paused = isPaused();
    if (!pages_.empty()) {
        view.page = &pages_[page_];
        view.list = &lists_[view.page->list];
    }
    QPainter painter(this);
    PaintBoard(painter, rect(), view, RowsPerScreen);
}

void ResultsBoard::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            togglePause();
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            nextList();
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            previousList();
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            // Other keys go to the base class and return, so that the accept() below does not
            // claim them.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace qm7
