// The one seam through which every window shows a message, asks a Yes/No question,
// opens a file, folder or print dialog or a print preview, or shows a window modally. The program
// uses QtDialogs; tests use ScriptedDialogs, which takes queued answers and never blocks.
#pragma once

#include <QString>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace qm7 {

struct PrintJob;

// The answer to a question with the buttons Yes, No and Cancel.
enum class YesNoCancel { Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with one button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
    // A question with the buttons Ja, Nein and Abbrechen; closing the box cancels.
    virtual YesNoCancel AskYesNoCancel(QWidget* parent, const QString& text) = 0;
    // The open dialog, starting in the current directory; empty when cancelled.
    // filter in Qt's form, e.g. "*.dat (*.dat)".
    virtual std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) = 0;
    // The save dialog, starting in the current directory with initialName in its name
    // field; empty when cancelled. A name typed without extension gets the filter's.
    virtual std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialName,
                                                   const QString& filter) = 0;
    // The folder dialog, starting in startDirectory, in which a new folder can also be
    // made; empty when cancelled.
    virtual std::optional<QString> GetExistingDirectory(QWidget* parent, const QString& caption,
                                                        const QString& startDirectory) = 0;
    // The print dialog for printer; false when cancelled.
    virtual bool ExecPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // The print preview of job on printer's page, modal; its own print button prints
    // the same pages.
    virtual void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job) = 0;
    // Shows dialog modally and returns its result code.
    virtual int ShowModal(QDialog& dialog) = 0;
};

// The filter of the contest data files in the open and save dialogs.
inline const QString ContestFileFilter = QStringLiteral("*.dat (*.dat)");
// The filter of PDF files in the save dialog.
inline const QString PdfFileFilter = QStringLiteral("PDF-Dateien (*.pdf)");

}  // namespace qm7
