/*
 * Stands in for the user by answering dialog calls from queues. A call logs itself and then takes
 * the front entry of the queue for its own kind, so an answer must be queued before the tested
 * code asks for it. Order holds within one kind only: a queued yes never serves a yes/no/cancel
 * question. Message boxes and questions also go to messages_, which can be emptied without
 * touching log_.
 */
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QPrinter>

#include "PrintJob.h"

namespace qm7 {

namespace {

// An answer queued as nullopt stands for a cancelled dialog and reads "save: cancel".
QString FileAnswerText(const char* dialog, const std::optional<QString>& answer) {
    return QString::fromLatin1(dialog) + QStringLiteral(": ") +
           (answer ? *answer : QStringLiteral("cancel"));
}

QString YesNoText(bool yes) {
    return yes ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

}  // namespace

// Taken answers are popped, so whatever is still in a queue was not used. The list is grouped by
// kind: a No queued before an open path "/a" still comes after it, as "open: /a", "yes/no: Nein".
QStringList ScriptedDialogs::UnusedAnswers() const {
    QStringList unused;
    for (const auto& answer : openAnswers_)
        unused << FileAnswerText("open", answer);
    for (const auto& answer : saveAnswers_)
        unused << FileAnswerText("save", answer);
    for (const auto& answer : folderAnswers_)
        unused << FileAnswerText("folder", answer);
    for (const bool yes : yesNoAnswers_)
        unused << QStringLiteral("yes/no: ") + YesNoText(yes);
    for (const YesNoCancel answer : yesNoCancelAnswers_) {
        // Cancel is tested first because YesNoText knows two values and would turn it into "Nein".
        unused << QStringLiteral("yes/no/cancel: ") + (answer == YesNoCancel::Cancel
                                                           ? QStringLiteral("Abbrechen")
                                                           : YesNoText(answer == YesNoCancel::Yes));
    }
    for (const bool accept : printAnswers_)
        unused << (accept ? QStringLiteral("print: accept") : QStringLiteral("print: cancel"));
    for (std::size_t i = 0; i < modalActions_.size(); ++i)
        unused << QStringLiteral("modal window");
    return unused;
}

QStringList ScriptedDialogs::TakeMessages() {
    QStringList taken;
    // The swap leaves messages_ empty, so the next call returns just the texts shown since this
    // one.
    taken.swap(messages_);
    return taken;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text) {
    messages_.append(text);
    log_.append(QStringLiteral("message: ") + text);
}

bool ScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
    messages_.append(text);
    log_.append(QStringLiteral("question: ") + text);
    if (yesNoAnswers_.empty()) {
        ++unanswered_;
        return false;
    }
    const bool yes = yesNoAnswers_.front();
    yesNoAnswers_.pop_front();
    return yes;
}

YesNoCancel ScriptedDialogs::AskYesNoCancel(QWidget*, const QString& text) {
    messages_.append(text);
    log_.append(QStringLiteral("question: ") + text);
    if (yesNoCancelAnswers_.empty()) {
        ++unanswered_;
        return YesNoCancel::Cancel;
    }
    const YesNoCancel answer = yesNoCancelAnswers_.front();
    yesNoCancelAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::TakeFileAnswer(
    std::deque<std::optional<QString>>& answers) {
    // The flag and the callback come before the look into the queue, so WhileFileDialogOpen can
    // still queue the answer for this very dialog.
    inFileDialog_ = true;
    if (WhileFileDialogOpen)
        WhileFileDialogOpen();
    inFileDialog_ = false;
    // An empty queue and a queued cancel both return nullopt, but only the empty queue raises
    // unanswered_.
    if (answers.empty()) {
        ++unanswered_;
        return std::nullopt;
    }
    QString path;
    const bool given = answers.front().has_value();
    // The path is copied out before pop_front destroys the entry that holds it.
    if (given)
        path = *answers.front();
    answers.pop_front();
    if (!given)
        return std::nullopt;
    return path;
}

std::optional<QString> ScriptedDialogs::GetOpenFileName(QWidget*, const QString&) {
    ++openShown_;
    log_.append(QStringLiteral("open"));
    return TakeFileAnswer(openAnswers_);
}

std::optional<QString> ScriptedDialogs::GetSaveFileName(QWidget*, const QString& initialName,
                                                        const QString&) {
    log_.append(QStringLiteral("save: ") + initialName);
    return TakeFileAnswer(saveAnswers_);
}

std::optional<QString> ScriptedDialogs::GetExistingDirectory(QWidget*, const QString&,
                                                             const QString& startDirectory) {
    log_.append(QStringLiteral("folder: ") + startDirectory);
    return TakeFileAnswer(folderAnswers_);
}

bool ScriptedDialogs::ExecPrintDialog(QWidget*, QPrinter&) {
    log_.append(QStringLiteral("print"));
    if (printAnswers_.empty()) {
        ++unanswered_;
        return false;
    }
    const bool accept = printAnswers_.front();
    printAnswers_.pop_front();
    return accept;
}

void ScriptedDialogs::ShowPrintPreview(QWidget*, QPrinter& printer, const PrintJob& job) {
    log_.append(QStringLiteral("preview: ") + job.title);
    const QSize page = PrintableDots(printer.pageLayout());
    // The pages are laid out now, from the printer's current page layout, so later changes to the
    // printer do not alter a kept preview.
    previews_.push_back(job.PagesFor(page.width(), page.height()));
}

int ScriptedDialogs::ShowModal(QDialog& dialog) {
    log_.append(QStringLiteral("modal: ") + dialog.objectName());
    if (modalActions_.empty())
        return QDialog::Rejected;
    // Moved out and popped before it runs, so that an action which opens another modal window gets
    // the next entry instead of itself.
    ModalAction action = std::move(modalActions_.front());
    modalActions_.pop_front();
    return action(dialog);
}

}  // namespace qm7
