// The real dialogs: Qt message boxes, file, folder and print dialogs and the print
// preview, with German buttons.
#pragma once

#include "Dialogs.h"

class QFileDialog;

namespace qm7 {

// Makes a file dialog German and readable under any system language: Qt's own dialog
// (not the desktop's), dates in German, and the columns of size, type and date as wide
// as their texts once a folder is read.
void PrepareFileDialog(QFileDialog& dialog);

class QtDialogs final : public Dialogs {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    YesNoCancel AskYesNoCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) override;
    std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialName,
                                           const QString& filter) override;
    std::optional<QString> GetExistingDirectory(QWidget* parent, const QString& caption,
                                                const QString& startDirectory) override;
    bool ExecPrintDialog(QWidget* parent, QPrinter& printer) override;
    void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job) override;
    int ShowModal(QDialog& dialog) override;
};

}  // namespace qm7
