#include "ParticipantReportCommand.h"

#include <QPrinter>

#include "DateTimeText.h"
#include "Dialogs.h"
#include "ParticipantReport.h"
#include "ParticipantReportPrint.h"
#include "PrintRenderer.h"
#include "ResultExport.h"
#include "TForm3.h"

namespace qm7 {

void ShowParticipantReport(const ContestState& state, TForm3& form3, const QImage& logo) {
    const TParticipant& p = state.CurrentParticipant;
    form3.SetCaption(ParticipantReportCaption(p));
    form3.SetPosition(0, 0);
    form3.ClearList();
    form3.SetColumns(0);
    for (const std::string& line : ParticipantReportLines(state, p))
        form3.AppendLine(line);
    form3.SetPrintPicture(logo);
    form3.ShowModal();
}

ParticipantReportPrinter::ParticipantReportPrinter(const ContestState& state, Dialogs& dialogs,
                                                   QWidget* messageParent)
    : state_(state),
      dialogs_(dialogs),
      messageParent_(messageParent),
      printing_(std::make_unique<PrintActions>(dialogs, messageParent)),
      clock_([] { return QDateTime::currentDateTime(); }) {}

ParticipantReportPrinter::~ParticipantReportPrinter() = default;

QPrinter& ParticipantReportPrinter::Printer() {
    // The printer system is loaded only when it is needed.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(PrinterDotsPerInch);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

std::vector<PrintPage> ParticipantReportPrinter::Pages(int pageWidth, int pageHeight) const {
    return LayOutAllParticipantReports(
        state_, logo_, PrintDateTimeText(clock_(), SystemDateLocale()), pageWidth, pageHeight);
}

void ParticipantReportPrinter::AlleTeilneinzeln1Click() {
    QPrinter& printer = Printer();
    if (!dialogs_.ExecPrintDialog(messageParent_, printer))
        return;
    // The dialog may have chosen another printer or a PDF file: fix the page again.
    printer.setResolution(PrinterDotsPerInch);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRect page = printer.pageLayout().paintRectPixels(PrinterDotsPerInch);
    const std::vector<PrintPage> pages = Pages(page.width(), page.height());
    // An empty table prints nothing, not an empty sheet.
    if (pages.empty())
        return;
    if (!RenderPages(pages, printer))
        dialogs_.ShowMessage(messageParent_, QStringLiteral(" Fehler beim Drucken!"));
}

PrintJob ParticipantReportPrinter::Job() const {
    return MakePrintJob(QStringLiteral("Wertungsbögen"), [this](int pageWidth, int pageHeight) {
        return Pages(pageWidth, pageHeight);
    });
}

void ParticipantReportPrinter::Preview() {
    printing_->Preview(Job());
}

void ParticipantReportPrinter::SaveAsPdf() {
    printing_->SaveAsPdf(Job(), ContestNameOf(state_.ContestFileName));
}

}  // namespace qm7
