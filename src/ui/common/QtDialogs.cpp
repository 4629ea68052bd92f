#include "QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "PrintActions.h"
#include "PrintJob.h"

namespace qm7 {

namespace {

QString Caption() {
    return QApplication::applicationName();
}

// Qt wraps a message at a fixed width, which can leave its last word on a line of its
// own: a one-line message that fits on the screen keeps its line, the box sized to it.
void FitToOneLine(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || label->text().contains(QLatin1Char('\n')))
        return;
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const QScreen* screen = box.screen();
    if (screen == nullptr || needed > screen->availableGeometry().width() * 9 / 10)
        return;
    label->setWordWrap(false);
    label->setMinimumWidth(needed);
    box.setMinimumSize(0, 0);
    box.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    box.adjustSize();
    box.setFixedSize(box.size());
}

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
    dialog.setDirectory(QDir::current());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// The extension of the filter's first pattern: "dat" for "*.dat (*.dat)".
QString SuffixOf(const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0)
        return {};
    QString suffix;
    for (qsizetype i = star + 2; i < filter.size() && filter[i].isLetterOrNumber(); ++i)
        suffix += filter[i];
    return suffix;
}

}  // namespace

void QtDialogs::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Caption(), text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // Once shown, where Qt has sized the box already.
    QTimer::singleShot(0, &box, [&box] { FitToOneLine(box); });
    box.exec();
}

bool QtDialogs::AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

YesNoCancel QtDialogs::AskYesNoCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return YesNoCancel::Yes;
    if (box.clickedButton() == no)
        return YesNoCancel::No;
    return YesNoCancel::Cancel;
}

std::optional<QString> QtDialogs::GetOpenFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QStringLiteral("Öffnen"), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<QString> QtDialogs::GetSaveFileName(QWidget* parent, const QString& initialName,
                                                  const QString& filter) {
    QFileDialog dialog(parent, QStringLiteral("Speichern unter"), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(SuffixOf(filter));
    // A pattern such as "*.dat" only names the filter; a real name is proposed.
    if (!initialName.contains(QLatin1Char('*')))
        dialog.selectFile(initialName);
    return RunFileDialog(dialog);
}

std::optional<QString> QtDialogs::GetExistingDirectory(QWidget* parent, const QString& caption,
                                                       const QString& startDirectory) {
    QFileDialog dialog(parent, caption, startDirectory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtDialogs::ExecPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Vorschau – ") + job.title);
    // Large enough to read a page without scrolling on a laptop screen.
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QApplication::primaryScreen())
        dialog.resize(screen->availableGeometry().size() * 4 / 5);
    bool failed = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        if (!DrawPrintJob(job, *target))
            failed = true;
    });
    dialog.exec();
    if (failed)
        ShowMessage(parent, PrintFailedMessage());
}

int QtDialogs::ShowModal(QDialog& dialog) {
    return dialog.exec();
}

}  // namespace qm7
