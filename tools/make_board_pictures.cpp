// Draws every page of the results board for the largest contest the program holds
// (50 participants, five lists) at 1920 × 1080, as PNG files anzeigetafel-gross-N.png in
// the given folder, to look at: large type, every line whole.
//
//   QT_QPA_PLATFORM=offscreen build/tools/make_board_pictures FOLDER
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "ApplicationSetup.h"
#include "FullSizeContest.h"
#include "ResultsBoard.h"
#include "ScoreComputation.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_board_pictures OUT_DIR\n");
        return 2;
    }
    qm7::SetUpApplication(application);
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    auto state = std::make_unique<qm7::ContestState>();
    qm7::AllocateParticipants(*state);
    qm7::fullsize::SetConfiguration(state->Config);
    qm7::fullsize::SetCatalogues(*state);
    qm7::fullsize::FillParticipants(*state);
    state->ContestFileName = "gross.dat";
    state->Config.Description =
        "Gro\xDF"
        "wettbewerb";
    // The longest texts a record holds.
    state->Participants[7].Name = "Wolfgang Maximilians";
    state->Participants[7].Club = "MFG Weitwurfsegelflu";
    qm7::RecomputeAllParticipants(*state);

    qm7::ResultsBoard board(*state);
    board.setPageInterval(3600 * 1000);
    board.resize(1920, 1080);
    board.showStandings(QDateTime(QDate(2026, 6, 14), QTime(10, 30)));
    bool ok = true;
    for (std::size_t page = 0; page < board.pages().size(); ++page) {
        const QString path =
            out.filePath(QStringLiteral("anzeigetafel-gross-%1.png").arg(page + 1));
        if (!board.grab().save(path, "PNG")) {
            std::fprintf(stderr, "make_board_pictures: cannot write %s\n", qPrintable(path));
            ok = false;
        }
        board.nextPage();
    }
    return ok ? 0 : 1;
}
