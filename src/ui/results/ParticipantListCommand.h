// The menu item "Teilnehmerliste": fills the result list window with the participant
// list, sets the logo printed in its header and shows it; printed from there.
#pragma once

#include <QImage>

#include "ContestModel.h"

namespace qm7 {

class ResultListWindow;

void ShowParticipantList(const ContestState& state, ResultListWindow& resultList,
                         const QImage& logo);

}  // namespace qm7
