#include "ParticipantListCommand.h"

#include "ParticipantListLines.h"
#include "TForm3.h"

namespace qm7 {

void ShowParticipantList(const ContestState& state, TForm3& form3, const QImage& logo) {
    form3.SetCaption(ParticipantListCaption);
    form3.SetPosition(0, 0);
    form3.ClearList();
    form3.SetColumns(0);
    for (const std::string& line : ParticipantListLines(state))
        form3.AppendLine(line);
    form3.SetPrintPicture(logo);
    form3.ShowModal();
}

}  // namespace qm7
