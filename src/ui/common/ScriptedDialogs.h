// Dialogs for tests: answers are queued beforehand and taken in order; every dialog
// shown is logged, and the pages of every print preview are kept. Nothing blocks and no window
// appears. A question without a queued answer is answered with cancel (or No) and counted as
// unanswered; an answer queued and never taken is listed by UnusedAnswers.
#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "Dialogs.h"
#include "PrintLayout.h"

namespace qm7 {

class ScriptedDialogs final : public Dialogs {
public:
    // What a modal window does while "shown": it may work on the dialog and returns
    // the result code.
    using ModalAction = std::function<int(QDialog&)>;

    void QueueOpenFile(std::optional<QString> path) { openAnswers_.push_back(std::move(path)); }
    void QueueSaveFile(std::optional<QString> path) { saveAnswers_.push_back(std::move(path)); }
    void QueueFolder(std::optional<QString> path) { folderAnswers_.push_back(std::move(path)); }
    void QueueYesNo(bool yes) { yesNoAnswers_.push_back(yes); }
    void QueueYesNoCancel(YesNoCancel answer) { yesNoCancelAnswers_.push_back(answer); }
    void QueuePrint(bool accept) { printAnswers_.push_back(accept); }
    void QueueModal(ModalAction action) { modalActions_.push_back(std::move(action)); }

    // The texts of the message boxes and questions, in the order shown.
    const QStringList& Messages() const { return messages_; }
    QStringList TakeMessages();
    // Every dialog in the order shown: "message: <text>", "question: <text>", "open",
    // "save: <initial name>", "folder: <start directory>", "print", "preview: <title>",
    // "modal: <objectName>".
    const QStringList& Log() const { return log_; }
    // The pages of every preview shown, laid out for the printable area of the printer
    // handed to it, as the real preview draws them.
    const std::vector<std::vector<PrintPage>>& Previews() const { return previews_; }
    int OpenDialogsShown() const { return openShown_; }
    int Unanswered() const { return unanswered_; }
    // The answers queued and not taken, one text each in queue order, e.g.
    // "open: /tmp/a.dat", "yes/no: Nein", "print: cancel", "modal window".
    QStringList UnusedAnswers() const;
    // True while a file dialog is "open" (inside GetOpenFileName/GetSaveFileName).
    bool InFileDialog() const { return inFileDialog_; }
    // Called while a file dialog is "open", e.g. to send the window an activation.
    std::function<void()> WhileFileDialogOpen;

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

private:
    std::optional<QString> TakeFileAnswer(std::deque<std::optional<QString>>& answers);

    std::deque<std::optional<QString>> openAnswers_;
    std::deque<std::optional<QString>> saveAnswers_;
    std::deque<std::optional<QString>> folderAnswers_;
    std::deque<bool> yesNoAnswers_;
    std::deque<YesNoCancel> yesNoCancelAnswers_;
    std::deque<bool> printAnswers_;
    std::deque<ModalAction> modalActions_;
    QStringList messages_;
    QStringList log_;
    std::vector<std::vector<PrintPage>> previews_;
    int openShown_ = 0;
    int unanswered_ = 0;
    bool inFileDialog_ = false;
};

}  // namespace qm7
