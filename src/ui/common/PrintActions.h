// The three things every printout offers: "Drucken" (through the print dialog),
// "Vorschau" (the print preview) and "Als PDF speichern…" (a PDF file chosen in a save
// dialog, with no printer needed). All three draw the same PrintJob, through the
// Dialogs seam; a window holds one PrintActions and keeps its printer between prints.
#pragma once

#include <QString>
#include <memory>

#include "PrintJob.h"

class QPrinter;
class QWidget;

namespace qm7 {

class Dialogs;

// The file name proposed for a printout's PDF: "<contest> - <title>.pdf", or
// "<title>.pdf" without a contest; characters that no file name may hold become "_".
QString ProposedPdfName(const QString& contestName, const QString& title);

// The printout's title from a window caption: without a trailing part in parentheses,
// dots and blanks ("Gesamtergebnis ( Bau, Flug )" -> "Gesamtergebnis",
// "Teilnehmerliste.." -> "Teilnehmerliste").
QString PrintTitleFromCaption(const QString& caption);

class PrintActions {
public:
    // parent: the window over which the dialogs and messages appear.
    PrintActions(Dialogs& dialogs, QWidget* parent);
    ~PrintActions();

    // The printer of the print dialog and the preview, made at the first use; it keeps
    // the user's choice.
    QPrinter& Printer();

    // The print dialog, then the job on the printer chosen; cancelled prints nothing.
    void Print(const PrintJob& job);
    // The print preview of the job on the printer's page.
    void Preview(const PrintJob& job);
    // The save dialog proposing ProposedPdfName in the current (data) folder, then the
    // PDF on the printer's page; a file that cannot be written is reported.
    void SaveAsPdf(const PrintJob& job, const QString& contestName);

private:
    void FixPage();

    Dialogs& dialogs_;
    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
};

// The message after a failed print.
QString PrintFailedMessage();

}  // namespace qm7
