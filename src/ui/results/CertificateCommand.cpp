#include "CertificateCommand.h"

#include "CertificateWindow.h"
#include "Dialogs.h"
#include "ParticipantTable.h"
#include "ScoreComputation.h"

namespace qm7 {

QString NoParticipantMessage() {
    return QStringLiteral(" kein Teilnehmer ausgewaehlt!");
}

void OpenCertificateWindow(ContestState& state, CertificateWindow& window, Dialogs& dialogs,
                           QWidget* messageParent) {
    ComputeScores(state);
    if (ParticipantSelected(state)) {
        // The working copy, with what the score sheet holds, as the user sees it.
        window.openCertificate(state.CurrentParticipant, state.CurrentNumber);
        return;
    }
    if (state.ParticipantCount <= 0) {
        dialogs.ShowMessage(messageParent, NoParticipantMessage());
        return;
    }
    window.openCertificate(state.Participants[1], 1);
}

}  // namespace qm7
