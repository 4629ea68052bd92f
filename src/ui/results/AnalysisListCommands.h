// The menu items "Punktwerter-Auswertung" and "Platzierungen prüfen": each computes its
// list on a copy of the contest, so that the table and the working copy stay as they
// are, fills the result list window with it, sets the logo printed in its header and
// shows it; printed from there.
#pragma once

#include <QImage>

#include "ContestModel.h"

namespace qm7 {

class ResultListWindow;

void ShowJudgeAnalysis(const ContestState& state, ResultListWindow& resultList, const QImage& logo);
void ShowPlacingFirmness(const ContestState& state, ResultListWindow& resultList,
                         const QImage& logo);

}  // namespace qm7
