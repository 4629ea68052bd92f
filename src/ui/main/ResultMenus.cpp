// The ranking commands of the menu "Ergebnis" and the list items of the menu "Drucken",
// which call the same commands; the export of the results, the participant list, the
// score reports and the certificate window.
#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QPixmap>
#include <memory>

#include "CertificateCommand.h"
#include "CertificateWindow.h"
#include "ExportCommand.h"
#include "ParticipantListCommand.h"
#include "ParticipantReportCommand.h"
#include "RankingCommands.h"
#include "ResultListWindow.h"
#include "TForm1.h"

namespace qm7 {

QImage TForm1::LogoPicture() const {
    const auto* image = findChild<QLabel*>(QStringLiteral("Image1"));
    if (image == nullptr)
        return {};
    return image->pixmap().toImage();
}

void TForm1::ConnectResultMenus() {
    if (form3_ == nullptr)
        return;
    rankings_ = std::make_unique<RankingCommands>(state_, *form3_, dialogs_, this);

    const struct {
        QAction* resultItem;
        QAction* printItem;
        void (RankingCommands::*command)();
    } lists[] = {
        {Gesamtergebnis1, Gesamtergnis1, &RankingCommands::showOverallRanking},
        {Baubewertung1, NurBaubwertung1, &RankingCommands::showBuildRanking},
        {Pflichtwertung, Pflichtwertung1, &RankingCommands::showCompulsoryRanking},
        {Kuerwertung, Kuerwertung1, &RankingCommands::showFreeRanking},
        {Fluggesamtwertung, NurFlugbewertung1, &RankingCommands::showFlightRanking},
    };
    for (const auto& list : lists) {
        const auto run = [this, command = list.command] {
            rankings_->setLogo(LogoPicture());
            ((*rankings_).*command)();
        };
        connect(list.resultItem, &QAction::triggered, this, run);
        connect(list.printItem, &QAction::triggered, this, run);
    }

    connect(Exportieren1, &QAction::triggered, this,
            [this] { ExportResults(state_, dialogs_, this, QDateTime::currentDateTime()); });
    connect(Teilnehmerliste1, &QAction::triggered, this,
            [this] { ShowParticipantList(state_, *form3_, LogoPicture()); });
    connect(EinzelnerTeilmehmer1, &QAction::triggered, this,
            [this] { ShowParticipantReport(state_, *form3_, LogoPicture()); });
    // The printer lives as long as the menu item's connection and keeps the user's choice.
    auto reports = std::make_shared<ParticipantReportPrinter>(state_, dialogs_, this);
    connect(AlleTeilneinzeln1, &QAction::triggered, this, [this, reports] {
        reports->setLogo(LogoPicture());
        reports->printAll();
    });
    connect(AlleTeilnVorschau, &QAction::triggered, this, [this, reports] {
        reports->setLogo(LogoPicture());
        reports->preview();
    });
    connect(AlleTeilnPdf, &QAction::triggered, this, [this, reports] {
        reports->setLogo(LogoPicture());
        reports->saveAsPdf();
    });
    if (form4_ != nullptr) {
        connect(Urkunde1, &QAction::triggered, this,
                [this] { OpenCertificateWindow(state_, *form4_, dialogs_, this); });
    }
}

}  // namespace qm7
