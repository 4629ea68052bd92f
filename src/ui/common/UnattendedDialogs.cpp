/*
 * Wraps ScriptedDialogs for a run steered from outside: the answers come from a text, and the log
 * goes to stderr as it grows. Each override first lets scripted_ handle the dialog and then calls
 * report(), which needs the new log entry and the updated count of unanswered dialogs.
 * DialogsForThisRun chooses between this class and QtDialogs.
 */
#include "UnattendedDialogs.h"

#include <QCoreApplication>
#include <cstdio>

#include "QtDialogs.h"
#include "ScriptedDialogs.h"

namespace qm7 {

namespace {

class UnattendedDialogs final : public Dialogs {
public:
    // Lines that match none of the four forms are skipped. Save, print and yes/no/cancel dialogs
    // have no form here, so the first of them finds its queue empty and ends the run.
    explicit UnattendedDialogs(const QString& answers) {
        for (const QString& line : answers.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line == QStringLiteral("yes") || line == QStringLiteral("no"))
                scripted_.QueueYesNo(line == QStringLiteral("yes"));
            else if (line.startsWith(QStringLiteral("folder ")))
                scripted_.QueueFolder(line.mid(7));
            else if (line.startsWith(QStringLiteral("open ")))
                scripted_.QueueOpenFile(line.mid(5));
        }
    }

    void ShowMessage(QWidget* parent, const QString& text) override {
        scripted_.ShowMessage(parent, text);
        report();
    }
    bool AskYesNo(QWidget* parent, const QString& text) override {
        const bool yes = scripted_.AskYesNo(parent, text);
        report();
        return yes;
    }
    YesNoCancel AskYesNoCancel(QWidget* parent, const QString& text) override {
        const YesNoCancel answer = scripted_.AskYesNoCancel(parent, text);
        report();
        return answer;
    }
    std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) override {
        std::optional<QString> path = scripted_.GetOpenFileName(parent, filter);
        report();
        return path;
    }
    std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialName,
                                           const QString& filter) override {
        std::optional<QString> path = scripted_.GetSaveFileName(parent, initialName, filter);
        report();
        return path;
    }
    std::optional<QString> GetExistingDirectory(QWidget* parent, const QString& caption,
                                                const QString& startDirectory) override {
        std::optional<QString> path =
            scripted_.GetExistingDirectory(parent, caption, startDirectory);
        report();
        return path;
    }
    bool ExecPrintDialog(QWidget* parent, QPrinter& printer) override {
        const bool accepted = scripted_.ExecPrintDialog(parent, printer);
        report();
        return accepted;
    }
    void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job) override {
        scripted_.ShowPrintPreview(parent, printer, job);
        report();
    }
    int ShowModal(QDialog& dialog) override {
        const int result = scripted_.ShowModal(dialog);
        report();
        return result;
    }

private:
    // Writes the dialogs logged since the last call; ends the run at the first one that
    // found no answer. What comes after it, until the event loop returns, is not written.
    void report() {
        // Keeps the output ending with the unanswered dialog and prevents a second quit from being
        // queued.
        if (ended_)
            return;
        const QStringList& log = scripted_.Log();
        // reported_ stays behind as the index of the first unwritten entry: with 3 lines written
        // and 5 logged, entries 3 and 4 are written now.
        for (; reported_ < log.size(); ++reported_)
            std::fprintf(stderr, "%s\n", log[reported_].toUtf8().constData());
        std::fflush(stderr);
        // Looked at after the writing, so that the dialog that ended the run is itself in the
        // output.
        if (scripted_.Unanswered() > 0) {
            ended_ = true;
            // Queued: also a dialog before the event loop runs ends the run once it does.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
    }

    ScriptedDialogs scripted_;
    qsizetype reported_ = 0;
    bool ended_ = false;
};

}  // namespace

// A variable that is set but empty still selects the unattended dialogs, with no answers queued.
std::unique_ptr<Dialogs> DialogsForThisRun() {
    if (!qEnvironmentVariableIsSet(UnattendedAnswersVariable))
        return std::make_unique<QtDialogs>();
    return std::make_unique<UnattendedDialogs>(qEnvironmentVariable(UnattendedAnswersVariable));
}

}  // namespace qm7
