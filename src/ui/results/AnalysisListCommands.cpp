/*
 * Turns the contest into a ranking list and shows it in the caller's result list window.
 */
#include "AnalysisListCommands.h"

#include <memory>

#include "JudgeAnalysis.h"
#include "PlacingFirmness.h"
#include "ResultListWindow.h"
#include "ScoreComputation.h"

namespace qm7 {

namespace {

// The window is the caller's and can be used again, so its contents are set in full before
// showModal.
void ShowList(const RankingList& list, ResultListWindow& resultList, const QImage& logo) {
    resultList.setCaption(list.caption);
    resultList.setPosition(0, 0);
    resultList.setColumns(0);
    resultList.setLines(list.lines);
    resultList.setPrintPicture(logo);
    resultList.showModal();
}

}  // namespace

void ShowJudgeAnalysis(const ContestState& state, ResultListWindow& resultList,
                       const QImage& logo) {
    // The state is large: the copy lives on the heap.
    auto computed = std::make_unique<ContestState>(state);
    // Has to precede JudgeAnalysisList, which reads the copy.
    RecomputeAllParticipants(*computed);
    ShowList(JudgeAnalysisList(*computed), resultList, logo);
}

void ShowPlacingFirmness(const ContestState& state, ResultListWindow& resultList,
                         const QImage& logo) {
    // Uses the state as passed in, without recomputing it first.
    ShowList(PlacingFirmnessList(state), resultList, logo);
}

}  // namespace qm7
