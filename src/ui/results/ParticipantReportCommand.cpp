/*
 * Score reports reach the user in two ways. ShowParticipantReport fills the result list window
 * from the working copy and leaves printing to that window. ParticipantReportPrinter lays out the
 * stored participants itself: printAll draws on the printer held here, while preview and saveAsPdf
 * hand a PrintJob to PrintActions. Both ways of the printer class end in pages(), so paper,
 * preview and PDF file share one layout.
 */
#include "ParticipantReportCommand.h"

#include <QPrinter>

#include "CertificateCommand.h"
#include "DateTimeText.h"
#include "Dialogs.h"
#include "ParticipantReport.h"
#include "ParticipantReportPrint.h"
#include "ParticipantTable.h"
#include "PrintRenderer.h"
#include "ResultExport.h"
#include "ResultListWindow.h"

namespace qm7 {

QString NoReportsMessage() {
    return QStringLiteral(" Keine Teilnehmer vorhanden: keine Wertungsbögen zum Speichern!");
}

void ShowParticipantReport(const ContestState& state, ResultListWindow& resultList,
                           const QImage& logo, Dialogs& dialogs, QWidget* messageParent) {
    // Without a selected participant the working copy belongs to nobody.
    if (!ParticipantSelected(state)) {
        dialogs.ShowMessage(messageParent, NoParticipantMessage());
        return;
    }
    const TParticipant& p = state.CurrentParticipant;
    resultList.setCaption(ParticipantReportCaption(p));
    resultList.setPosition(0, 0);
    resultList.setColumns(0);
    // The lines must be set before the continued heading, because setLines clears the heading.
    resultList.setLines(ParticipantReportLines(state, p));
    // A report longer than a page goes on under the participant's name.
    resultList.setContinuedHeading(p.Name + " (Fortsetzung)");
    resultList.setPrintPicture(logo);
    resultList.showModal();
}

ParticipantReportPrinter::ParticipantReportPrinter(const ContestState& state, Dialogs& dialogs,
                                                   QWidget* messageParent)
    : state_(state),
      dialogs_(dialogs),
      messageParent_(messageParent),
      printing_(std::make_unique<PrintActions>(dialogs, messageParent)),
      clock_([] { return QDateTime::currentDateTime(); }) {}

// Defined here, where QPrinter is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
ParticipantReportPrinter::~ParticipantReportPrinter() = default;

QPrinter& ParticipantReportPrinter::printer() {
    // The printer system is loaded only when it is needed.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(PrinterDotsPerInch);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

// The clock is read on each call, so the printed time is that of the layout, not that of the
// construction.
std::vector<PrintPage> ParticipantReportPrinter::pages(int pageWidth, int pageHeight) const {
    return LayOutAllParticipantReports(
        state_, logo_, PrintDateTimeText(clock_(), SystemDateLocale()), pageWidth, pageHeight);
}

void ParticipantReportPrinter::printAll() {
    QPrinter& target = printer();
    if (!dialogs_.ExecPrintDialog(messageParent_, target))
        return;
    // The dialog may have chosen another printer or a PDF file: fix the page again.
    target.setResolution(PrinterDotsPerInch);
    target.setPageOrientation(QPageLayout::Portrait);
    // The paint rectangle leaves out the page margins, and it is taken after resolution and
    // orientation are set because its size in dots depends on both.
    const QRect page = target.pageLayout().paintRectPixels(PrinterDotsPerInch);
    const std::vector<PrintPage> laidOut = pages(page.width(), page.height());
    // An empty table prints nothing, not an empty sheet.
    if (laidOut.empty())
        return;
    if (!RenderPages(laidOut, target))
        dialogs_.ShowMessage(messageParent_, QStringLiteral(" Fehler beim Drucken!"));
}

// The job holds this object's pointer and lays out only when it is asked for pages. The printer
// object must therefore outlive the job, and a change of state or logo in between shows up in the
// pages.
PrintJob ParticipantReportPrinter::job() const {
    return MakePrintJob(QStringLiteral("Wertungsbögen"), [this](int pageWidth, int pageHeight) {
        return pages(pageWidth, pageHeight);
    });
}

void ParticipantReportPrinter::preview() {
    printing_->Preview(job());
}

void ParticipantReportPrinter::saveAsPdf() {
    // Checked before the job is handed on, so that an empty table brings a message instead of a
    // save dialog.
    if (state_.ParticipantCount <= 0) {
        dialogs_.ShowMessage(messageParent_, NoReportsMessage());
        return;
    }
    printing_->SaveAsPdf(job(), ContestNameOf(state_.ContestFileName));
}

}  // namespace qm7
