#include "RankingCommands.h"

#include "Dialogs.h"
#include "GesamtFile.h"
#include "ScoreComputation.h"
#include "TForm3.h"

namespace qm7 {

RankingCommands::RankingCommands(ContestState& state, TForm3& form3, Dialogs& dialogs,
                                 QWidget* messageParent)
    : state_(state), form3_(form3), dialogs_(dialogs), messageParent_(messageParent) {}

void RankingCommands::GesamtergebnisClick() {
    ShowRanking(RankingKind::Overall);
}
void RankingCommands::Baubewertung1Click() {
    ShowRanking(RankingKind::Build);
}
void RankingCommands::PflichtwertungClick() {
    ShowRanking(RankingKind::Compulsory);
}
void RankingCommands::KuerwertungClick() {
    ShowRanking(RankingKind::Free);
}
void RankingCommands::FluggesamtwertungClick() {
    ShowRanking(RankingKind::Flight);
}

void RankingCommands::ShowRanking(RankingKind kind) {
    RecomputeAllParticipants(state_);

    const RankingList list = MakeRankingList(state_, kind);
    form3_.SetCaption(list.caption);
    form3_.SetPosition(0, 0);
    form3_.ClearList();
    form3_.SetColumns(1);
    for (const std::string& line : list.lines)
        form3_.AppendLine(line);

    // A list whose file could not be written is not shown.
    if (kind == RankingKind::Overall && !WriteGesamtFile())
        return;

    form3_.SetPrintPicture(logo_);
    form3_.ShowModal();
    ComputeScores(state_);
}

bool RankingCommands::WriteGesamtFile() {
    const FileStatus status = qm7::WriteGesamtFile(state_, outputDirectory_);
    if (!status)
        dialogs_.ShowMessage(messageParent_, QString::fromStdString(status.message));
    return status.ok;
}

}  // namespace qm7
