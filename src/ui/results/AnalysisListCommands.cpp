#include "AnalysisListCommands.h"

#include <memory>

#include "JudgeAnalysis.h"
#include "PlacingFirmness.h"
#include "ScoreComputation.h"
#include "TForm3.h"

namespace qm7 {

namespace {

void ShowList(const RankingList& list, TForm3& form3, const QImage& logo) {
    form3.SetCaption(list.caption);
    form3.SetPosition(0, 0);
    form3.ClearList();
    form3.SetColumns(0);
    for (const std::string& line : list.lines)
        form3.AppendLine(line);
    form3.SetPrintPicture(logo);
    form3.ShowModal();
}

}  // namespace

void ShowJudgeAnalysis(const ContestState& state, TForm3& form3, const QImage& logo) {
    // The state is large: the copy lives on the heap.
    auto computed = std::make_unique<ContestState>(state);
    RecomputeAllParticipants(*computed);
    ShowList(JudgeAnalysisList(*computed), form3, logo);
}

void ShowPlacingFirmness(const ContestState& state, TForm3& form3, const QImage& logo) {
    ShowList(PlacingFirmnessList(state), form3, logo);
}

}  // namespace qm7
