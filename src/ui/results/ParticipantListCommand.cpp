/*
 * Sets caption, position, columns, lines and logo anew before the window is shown, because the
 * window keeps what its last caller set.
 */
#include "ParticipantListCommand.h"

#include "ParticipantListLines.h"
#include "ResultListWindow.h"

namespace qm7 {

void ShowParticipantList(const ContestState& state, ResultListWindow& resultList,
                         const QImage& logo) {
    resultList.setCaption(ParticipantListCaption);
    resultList.setPosition(0, 0);
    resultList.setColumns(0);
    resultList.setLines(ParticipantListLines(state));
    resultList.setPrintPicture(logo);
    resultList.showModal();
}

}  // namespace qm7
