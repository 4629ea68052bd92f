/*
 * Builds the list items of two menus, ties them to the commands they run and keeps their captions
 * and visibility in step with the contest configuration. The constructor only creates the items;
 * they do nothing until connectWindows supplies the functions that give the windows and the logo.
 * A click on a list item then asks for the window and the logo afresh, so a picture changed in the
 * meantime is used. The two caption methods read state_.Config when called, so they have to be
 * called again after the configuration changes.
 */
#include "ResultMenus.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>

#include "AnalysisListCommands.h"
#include "CertificateCommand.h"
#include "CertificateWindow.h"
#include "ContestModel.h"
#include "CupWindow.h"
#include "Dialogs.h"
#include "ExportCommand.h"
#include "MenuItems.h"
#include "ParticipantListCommand.h"
#include "ParticipantReportCommand.h"
#include "RankingCommands.h"
#include "ResultListWindow.h"
#include "Windows1252.h"

namespace qm7 {

// The captions of the section items set here are starting texts: setPrintCaptions and
// setResultCaptions replace them for the sections held. Being a child of window, the object is
// deleted along with it, and its connections end with it.
ResultMenus::ResultMenus(ContestState& state, Dialogs& dialogs, QMenu* print, QMenu* results,
                         QAction* certificateItem, QWidget* window)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window) {
    setObjectName(QStringLiteral("ResultMenus"));
    printParticipantList_ =
        AddMenuItem(print, "Teilnehmerliste1", QStringLiteral("Teilnehmerliste"));
    printOneReport_ =
        AddMenuItem(print, "EinzelnerTeilmehmer1", QStringLiteral("Einzelner Teilnehmer"));
    printAllReports_ =
        AddMenuItem(print, "AlleTeilneinzeln1", QStringLiteral("Alle Teiln. einzeln"));
    print->addSeparator();
    printOverall_ = AddMenuItem(print, "Gesamtergnis1", QStringLiteral("Gesamtergebnis"));
    printBuild_ = AddMenuItem(print, "NurBaubwertung1", QStringLiteral("Nur Baubewertung"));
    printFlight_ = AddMenuItem(print, "NurFlugbewertung1", QStringLiteral("Gesamtflugbewertung"));
    printCompulsory_ = AddMenuItem(print, "Pflichtwertung1", QStringLiteral("Pflichtwertung"));
    printFree_ = AddMenuItem(print, "Kuerwertung1", QStringLiteral("Kuerwertung"));
    // Every participant's report seen before printing, or as a PDF file.
    print->addSeparator();
    previewAllReports_ =
        AddMenuItem(print, "AlleTeilnVorschau", QStringLiteral("Alle Teiln. einzeln – Vorschau"));
    pdfAllReports_ = AddMenuItem(print, "AlleTeilnPdf",
                                 QStringLiteral("Alle Teiln. einzeln als PDF speichern…"));

    showBuild_ = AddMenuItem(results, "Baubewertung1", QStringLiteral("Baubewertung"));
    showCompulsory_ = AddMenuItem(results, "Pflichtwertung", QStringLiteral("Flugwertung Pflicht"));
    showFree_ = AddMenuItem(results, "Kuerwertung", QStringLiteral("Flugwertung Kür"));
    showFlight_ = AddMenuItem(results, "Fluggesamtwertung", QStringLiteral("Flugbewertung gesamt"));
    showOverall_ = AddMenuItem(results, "Gesamtergebnis1", QStringLiteral("Gesamtergebnis"));
    results->addSeparator();
    showJudges_ =
        AddMenuItem(results, "PunktrichterAuswertung1", QStringLiteral("Punktwerter-Auswertung"));
    showFirmness_ =
        AddMenuItem(results, "PlatzierungenPruefen1", QStringLiteral("Platzierungen prüfen"));
    results->addSeparator();
    exportResults_ = AddMenuItem(results, "Exportieren1", QStringLiteral("Exportieren…"));
    exportParticipants_ = AddMenuItem(results, "TeilnehmerlisteExportieren1",
                                      QStringLiteral("Teilnehmerliste exportieren…"));
    cup_ = AddMenuItem(results, "CupWertung1", QStringLiteral("Cup-Wertung…"));

    certificates_ = certificateItem;
}

// Defined here because rankings_ points to a class the header only declares; its deletion needs
// the full type.
ResultMenus::~ResultMenus() = default;

// To be called once: a second call would add a second set of connections and run the commands
// twice per click. logo is called without a test, so it must not be empty.
void ResultMenus::connectWindows(std::function<ResultListWindow&()> resultList,
                                 std::function<CertificateWindow&()> certificates,
                                 std::function<QImage()> logo) {
    // Without a result window nothing at all is connected, the exports and the certificates
    // included.
    if (!resultList)
        return;
    // The parameter is not to be used after the move; the lambdas below reach the function through
    // this and resultList_.
    resultList_ = std::move(resultList);
    connect(exportResults_, &QAction::triggered, this,
            [this] { ExportResults(state_, dialogs_, window_, QDateTime::currentDateTime()); });
    connect(exportParticipants_, &QAction::triggered, this,
            [this] { ExportParticipantList(state_, dialogs_, window_); });
    // The window is kept in cupWindow_ for later clicks, while the picture is set anew before each
    // showing.
    connect(cup_, &QAction::triggered, this, [this, logo] {
        if (!cupWindow_)
            cupWindow_ = new CupWindow(dialogs_, resultList_, window_);
        cupWindow_->setPrintPicture(logo());
        dialogs_.ShowModal(*cupWindow_);
    });

    // Each row pairs an item of the results menu with its twin in the print menu; both run the
    // same command.
    const struct {
        QAction* resultItem;
        QAction* printItem;
        void (RankingCommands::*command)();
    } lists[] = {
        {showOverall_, printOverall_, &RankingCommands::showOverallRanking},
        {showBuild_, printBuild_, &RankingCommands::showBuildRanking},
        {showCompulsory_, printCompulsory_, &RankingCommands::showCompulsoryRanking},
        {showFree_, printFree_, &RankingCommands::showFreeRanking},
        {showFlight_, printFlight_, &RankingCommands::showFlightRanking},
    };
    for (const auto& list : lists) {
        // The command is copied into the lambda, because lists is gone when the click comes.
        // rankings() comes first, as it may have to create the object that takes the logo.
        const auto run = [this, logo, command = list.command] {
            RankingCommands& commands = rankings();
            commands.setLogo(logo());
            (commands.*command)();
        };
        connect(list.resultItem, &QAction::triggered, this, run);
        connect(list.printItem, &QAction::triggered, this, run);
    }

    connect(showJudges_, &QAction::triggered, this,
            [this, logo] { ShowJudgeAnalysis(state_, resultList_(), logo()); });
    connect(showFirmness_, &QAction::triggered, this,
            [this, logo] { ShowPlacingFirmness(state_, resultList_(), logo()); });
    connect(printParticipantList_, &QAction::triggered, this,
            [this, logo] { ShowParticipantList(state_, resultList_(), logo()); });
    connect(printOneReport_, &QAction::triggered, this, [this, logo] {
        ShowParticipantReport(state_, resultList_(), logo(), dialogs_, window_);
    });
    // The printer lives as long as the menu items' connections and keeps the user's choice.
    auto reports = std::make_shared<ParticipantReportPrinter>(state_, dialogs_, window_);
    // The three lambdas share one printer object, so what it keeps from one command is there for
    // the others.
    connect(printAllReports_, &QAction::triggered, this, [reports, logo] {
        reports->setLogo(logo());
        reports->printAll();
    });
    connect(previewAllReports_, &QAction::triggered, this, [reports, logo] {
        reports->setLogo(logo());
        reports->preview();
    });
    connect(pdfAllReports_, &QAction::triggered, this, [reports, logo] {
        reports->setLogo(logo());
        reports->saveAsPdf();
    });
    // An empty function leaves the certificate item without a connection.
    if (certificates) {
        connect(certificates_, &QAction::triggered, this, [this, certificates] {
            OpenCertificateWindow(state_, certificates(), dialogs_, window_);
        });
    }
}

// Creates the commands on first use with the window got then. Later calls do not pass the window
// again, so resultList_ is expected to return the same one each time.
RankingCommands& ResultMenus::rankings() {
    // Asked for on every command, so that the window is made ready (zoomed) each time.
    ResultListWindow& window = resultList_();
    if (!rankings_)
        rankings_ = std::make_unique<RankingCommands>(state_, window, dialogs_, window_);
    return *rankings_;
}

// The build item is greyed out when its section is not held, while the flight items disappear. A
// short name such as "Bau" gives "Nur Bauwertung". Hidden items keep their old text, which is
// written again once their section is held.
void ResultMenus::setPrintCaptions() {
    const TContestConfig& c = state_.Config;
    // "Drucken": the lists of the sections held.
    const auto only = [](const std::string& shortName) {
        return QStringLiteral("Nur ") + FromWindows1252(shortName) + QStringLiteral("wertung");
    };
    if (c.Build.Rounds != 0) {
        printBuild_->setText(only(c.Build.ShortName));
        printBuild_->setEnabled(true);  // the configuration may hold it again
    } else {
        printBuild_->setEnabled(false);
    }
    const bool compulsory = c.Compulsory.Rounds > 0;
    const bool free = c.Free.Rounds > 0;
    // The combined list is offered only with both flight sections: with 2 compulsory and 0 free
    // rounds just the compulsory item shows.
    printFlight_->setVisible(compulsory && free);
    printCompulsory_->setVisible(compulsory);
    printFree_->setVisible(free);
    if (compulsory)
        printCompulsory_->setText(only(c.Compulsory.ShortName));
    if (free)
        printFree_->setText(only(c.Free.ShortName));
    if (compulsory && free) {
        printFlight_->setText(QStringLiteral("Flugwertung (") +
                              FromWindows1252(c.Compulsory.ShortName) + QStringLiteral(" und ") +
                              FromWindows1252(c.Free.ShortName) + QStringLiteral(")"));
    }
}

// Unlike in the print menu, a build section not held hides its item here. A title is written only
// for a section held; "Kür" gives "Ergebnis Kür".
void ResultMenus::setResultCaptions() {
    const TContestConfig& c = state_.Config;
    // "Ergebnis": one list per section held, titled after it.
    for (QAction* item : {showBuild_, showCompulsory_, showFree_, showFlight_, showOverall_})
        item->setChecked(false);
    const QString result = QStringLiteral("Ergebnis ");
    showBuild_->setVisible(c.Build.Rounds >= 1);
    if (c.Build.Rounds >= 1)
        showBuild_->setText(result + FromWindows1252(c.Build.Title));
    const bool compulsory = c.Compulsory.Rounds >= 1;
    const bool free = c.Free.Rounds >= 1;
    showCompulsory_->setVisible(compulsory);
    if (compulsory)
        showCompulsory_->setText(result + FromWindows1252(c.Compulsory.Title));
    showFree_->setVisible(free);
    if (free)
        showFree_->setText(result + FromWindows1252(c.Free.Title));
    showFlight_->setVisible(compulsory && free);
    if (compulsory && free)
        showFlight_->setText(QStringLiteral("Gesamtflugwertung"));
    showOverall_->setVisible(true);
}

}  // namespace qm7
