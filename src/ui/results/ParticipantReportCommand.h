// The score report commands of the menu "Drucken": "Einzelner Teilnehmer" shows the
// working copy's report in the result list window (printed from there), "Alle Teiln.
// einzeln" prints every participant's report of the table, one after another, each
// starting on a page of its own. Neither computes or changes anything.
#pragma once

#include <QDateTime>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "ContestModel.h"
#include "PrintActions.h"
#include "PrintJob.h"
#include "PrintLayout.h"

class QPrinter;
class QWidget;

namespace qm7 {

class Dialogs;
class ResultListWindow;

// The message of "Alle Teiln. einzeln" as PDF with an empty table: no file is written.
QString NoReportsMessage();

// "Einzelner Teilnehmer": the working copy's report in the result list window, shown
// modally at 0, 0 with the logo as its print picture; a printout longer than a page goes
// on under the participant's name and "(Fortsetzung)". With no participant selected
// (an empty table too) the user is told so over messageParent and nothing is shown.
void ShowParticipantReport(const ContestState& state, ResultListWindow& resultList,
                           const QImage& logo, Dialogs& dialogs, QWidget* messageParent = nullptr);

// "Alle Teiln. einzeln", with the printer of its print dialog.
class ParticipantReportPrinter {
public:
    // messageParent: the window over which the print dialog and a message are shown.
    ParticipantReportPrinter(const ContestState& state, Dialogs& dialogs,
                             QWidget* messageParent = nullptr);
    ~ParticipantReportPrinter();

    // The main window's logo, printed in the header of every report.
    void setLogo(const QImage& logo) { logo_ = logo; }
    // The clock of the printed header (tests set a fixed one).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // The printer of the print dialog, made at the first print; it keeps the user's
    // choice between prints.
    QPrinter& printer();

    // The pages of every report for a page of pageWidth x pageHeight dots.
    std::vector<PrintPage> pages(int pageWidth, int pageHeight) const;

    // Asks for the printer and prints every report; nothing when the dialog is cancelled
    // or the table is empty.
    void printAll();

    // Every report as one printout, for its preview and its PDF file.
    PrintJob job() const;
    // The print preview of every report.
    void preview();
    // Every report into a PDF file chosen in the save dialog, with no printer needed;
    // with an empty table the user is told that there is nothing to write.
    void saveAsPdf();

private:
    const ContestState& state_;
    Dialogs& dialogs_;
    QWidget* messageParent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrintActions> printing_;
    QImage logo_;
    std::function<QDateTime()> clock_;
};

}  // namespace qm7
