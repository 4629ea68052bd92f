#include "QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "ApplicationSetup.h"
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

// The columns of Qt's file list: name, size, type, date modified.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

// The file list with its sizes and dates in German: Qt's file system model writes them
// in the system's language, "25 bytes" and "17 Dec 2026 09:30:00" under LANG=C.
class GermanSizesAndDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files != nullptr) {
            const QModelIndex file = mapToSource(index);
            if (index.column() == SizeColumn && !files->isDir(file))
                return ProgramLocale().formattedDataSize(files->size(file));
            if (index.column() == DateColumn)
                return ProgramLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens the list of places on the left ("Computer", the home folder) to its texts.
void FitPlaces(QFileDialog& dialog) {
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    const auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (splitter == nullptr || places == nullptr || splitter->count() != 2)
        return;
    QList<int> sizes = splitter->sizes();
    const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                       places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int missing = needed - sizes[0];
    if (missing <= 0 || sizes[1] <= missing)
        return;
    sizes[0] += missing;
    sizes[1] -= missing;
    splitter->setSizes(sizes);
}

// Widens the columns after the name to their texts and the dialog with them, as far as
// the screen allows.
void FitDetailColumns(QFileDialog& dialog, QTreeView& list) {
    const int columns = list.model() != nullptr ? list.model()->columnCount(list.rootIndex()) : 0;
    for (int c = SizeColumn; c < columns; ++c)
        list.resizeColumnToContents(c);
    const int missing = list.header()->length() - list.viewport()->width();
    if (missing <= 0)
        return;
    int width = dialog.width() + missing;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog.resize(std::max(width, dialog.width()), dialog.height());
}

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
    PrepareFileDialog(dialog);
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

void PrepareFileDialog(QFileDialog& dialog) {
    // The desktop's own dialog speaks the system's language; Qt's follows the program.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(ProgramLocale());
    dialog.setProxyModel(new GermanSizesAndDates(&dialog));
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr || list == nullptr)
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, list] {
        FitPlaces(dialog);
        FitDetailColumns(dialog, *list);
    });
}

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
    PrepareFileDialog(dialog);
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
