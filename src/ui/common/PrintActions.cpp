/*
 * Prints, previews or saves a print job as PDF through one QPrinter that these paths share. Each
 * path sets resolution and orientation with FixPage before the pages are made, since an earlier
 * dialog may have changed them. A cancelled dialog ends the action silently; a failed print or PDF
 * is reported in a message.
 */
#include "PrintActions.h"

#include <QPrinter>
#include <QRegularExpression>

#include "Dialogs.h"

namespace qm7 {

QString PrintFailedMessage() {
    return QStringLiteral(" Fehler beim Drucken!");
}

// Title "A/B" and contest "Cup" give "Cup - A_B.pdf"; a blank title becomes "Ausdruck" and a blank
// contest is left out.
QString ProposedPdfName(const QString& contestName, const QString& title) {
    // Characters that Windows or Linux refuse in a file name, and control characters.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1F\\x7F]"));
    const auto clean = [](QString part) {
        part.replace(forbidden, QStringLiteral("_"));
        return part.trimmed();
    };
    QString name = clean(title);
    if (name.isEmpty())
        name = QStringLiteral("Ausdruck");
    const QString contest = clean(contestName);
    if (!contest.isEmpty())
        name = contest + QStringLiteral(" - ") + name;
    return name + QStringLiteral(".pdf");
}

// Drops a closing part in brackets, then trailing dots and spaces: "Liste (A4)" and "Liste..."
// both give "Liste". A caption that is wholly in brackets stays, as open is then 0.
QString PrintTitleFromCaption(const QString& caption) {
    QString title = caption.trimmed();
    if (title.endsWith(u')')) {
        const qsizetype open = title.lastIndexOf(u'(');
        if (open > 0)
            title.truncate(open);
    }
    while (!title.isEmpty() && (title.back() == u'.' || title.back().isSpace()))
        title.chop(1);
    return title;
}

PrintActions::PrintActions(Dialogs& dialogs, QWidget* parent)
    : dialogs_(dialogs), parent_(parent) {}

PrintActions::~PrintActions() = default;

QPrinter& PrintActions::Printer() {
    // Made at the first use: the printer system is loaded only when it is needed.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // printer_ must be set before this call: FixPage() calls Printer() again and would
        // otherwise recurse without end.
        FixPage();
    }
    return *printer_;
}

void PrintActions::FixPage() {
    Printer().setResolution(PrinterDotsPerInch);
    Printer().setPageOrientation(QPageLayout::Portrait);
}

void PrintActions::Print(const PrintJob& job) {
    if (!dialogs_.ExecPrintDialog(parent_, Printer()))
        return;
    // The dialog may have chosen another printer or a PDF file: fix the page again.
    FixPage();
    Printer().setDocName(job.title);
    if (!DrawPrintJob(job, Printer()))
        dialogs_.ShowMessage(parent_, PrintFailedMessage());
}

void PrintActions::Preview(const PrintJob& job) {
    FixPage();
    dialogs_.ShowPrintPreview(parent_, Printer(), job);
}

void PrintActions::SaveAsPdf(const PrintJob& job, const QString& contestName) {
    const std::optional<QString> path =
        dialogs_.GetSaveFileName(parent_, ProposedPdfName(contestName, job.title), PdfFileFilter);
    if (!path || path->isEmpty())
        return;
    FixPage();
    // The PDF takes its page layout from the shared printer, although nothing is printed on it.
    const FileStatus written = WritePdfFile(job, *path, Printer().pageLayout());
    if (!written)
        dialogs_.ShowMessage(parent_, QString::fromStdString(written.message));
}

}  // namespace qm7
