/*
 * Five public commands differ only in the RankingKind they pass to showRanking, which does the
 * work: recompute, make the list, fill the window, show it. The overall ranking also has to get
 * its file written before the window opens.
 */
#include "RankingCommands.h"

#include "Dialogs.h"
#include "GesamtFile.h"
#include "ResultListWindow.h"
#include "ScoreComputation.h"

namespace qm7 {

RankingCommands::RankingCommands(ContestState& state, ResultListWindow& resultList,
                                 Dialogs& dialogs, QWidget* messageParent)
    : state_(state), resultList_(resultList), dialogs_(dialogs), messageParent_(messageParent) {}

void RankingCommands::showOverallRanking() {
    showRanking(RankingKind::Overall);
}
void RankingCommands::showBuildRanking() {
    showRanking(RankingKind::Build);
}
void RankingCommands::showCompulsoryRanking() {
    showRanking(RankingKind::Compulsory);
}
void RankingCommands::showFreeRanking() {
    showRanking(RankingKind::Free);
}
void RankingCommands::showFlightRanking() {
    showRanking(RankingKind::Flight);
}

void RankingCommands::showRanking(RankingKind kind) {
    // Must come before MakeRankingList, which takes its totals and placings from the state.
    RecomputeAllParticipants(state_);

    const RankingList list = MakeRankingList(state_, kind);
    resultList_.setCaption(list.caption);
    resultList_.setPosition(0, 0);
    resultList_.setColumns(1);
    resultList_.setLines(list.lines);

    // A list whose file could not be written is not shown.
    if (kind == RankingKind::Overall && !writeGesamtFile())
        return;

    resultList_.setPrintPicture(logo_);
    resultList_.showModal();
    // showModal returns only when the window is closed, so the scores are computed again after the
    // user has finished with the list.
    ComputeScores(state_);
}

// Returns false after telling the user why the file could not be written; showRanking then stops
// before the window opens.
bool RankingCommands::writeGesamtFile() {
    const FileStatus status = qm7::WriteGesamtFile(state_, outputDirectory_);
    if (!status)
        dialogs_.ShowMessage(messageParent_, QString::fromStdString(status.message));
    return status.ok;
}

}  // namespace qm7
