// The results board: the standings in large type for a second screen or a projector.
// It cycles through the lists the contest holds, a page at a time, and follows the
// contest when told that the table was saved, marking for one cycle the participants
// whose placing changed. Space pauses, the arrow keys go to the previous or next list,
// Escape closes it. The board computes nothing; it shows the table as the last save left it.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "BoardPages.h"
#include "ContestModel.h"

namespace qm7 {

class ResultsBoard : public QWidget {
    Q_OBJECT
public:
    // The board's rows from top to bottom: title, time, list title, headings, the lines
    // and a row of hints; every row is this part of the board's height.
    static constexpr int RowsPerScreen = 22;
    static constexpr int RowsBesideLines = 5;
    static constexpr int DefaultPageMilliseconds = 15000;

    explicit ResultsBoard(const ContestState& state, QWidget* parent = nullptr);

    // How long each page stays.
    void setPageInterval(int milliseconds);
    int pageInterval() const;

    // Takes the standings of the table as it stands; savedAt: when the contest file was
    // last saved. A later call marks the placings that changed since the one before,
    // for one cycle through every page, unless another contest is shown now.
    void showStandings(const QDateTime& savedAt);

    // Fills the screen given, whole.
    void showFullScreenOn(QScreen* screen);

    void togglePause();
    bool isPaused() const;
    void nextPage();
    void nextList();
    void previousList();

    // What the board shows, for its tests and the guide's pictures.
    const std::vector<BoardList>& lists() const { return lists_; }
    const std::vector<BoardPage>& pages() const { return pages_; }
    std::size_t pageIndex() const { return page_; }
    int linesPerPage() const;
    // The lines of the page shown: placing, name, club, total and "▲"/"▼" when marked,
    // separated by tabs.
    QStringList shownLines() const;
    // The pixel size of the lines' type.
    int linePixelSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowHeight() const;
    // Cuts the lists into pages anew, keeping the list and, where it still has it, the page.
    void repage();
    void goToPage(std::size_t page);
    void noteShownKind();
    void goToList(std::size_t list);

    const ContestState& state_;
    QTimer cycle_;
    std::vector<BoardList> lists_;
    std::vector<BoardPage> pages_;
    std::size_t page_ = 0;
    RankingKind shownKind_ = RankingKind::Overall;  // the list of the page shown
    std::string contestShown_;                      // the contest file whose standings are shown
    bool shownOnce_ = false;
    int marksLeft_ = 0;  // page changes until the marks of the last update go
    QDateTime savedAt_;
};

}  // namespace qm7
