#include "TForm1.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

#include "Dialogs.h"
#include "RankingCommands.h"

namespace qm7 {

TForm1::TForm1(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QM7-B Semi-Scale-Auswerteprogramm Version 1.11"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(780, 485);
    setCentralWidget(client_);

    CreateMenus();
    CreateStatusBar();
    CreateSheetControls();
    CreateSheetButtons();
    CreateSectionButtons();
    CreateParticipantView();
    CreateRoundLabels();
    SetSheetTabOrder();
    // The window keeps its designed size: nothing grows with it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ConnectWindows(ParticipantDialog* form2, ResultListWindow* form3,
                            CertificateWindow* form4) {
    form2_ = form2;
    form3_ = form3;
    form4_ = form4;
    ConnectResultMenus();
    ConnectParticipantMenus();
}

bool TForm1::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
            // Coming back from our own file dialog is no new activation: a cancelled
            // open dialog must not reopen itself at once.
            deactivatedByFileDialog_ = fileDialogOpen_;
            break;
        case QEvent::WindowActivate: {
            const bool handled = QMainWindow::event(event);
            everActivated_ = true;
            // While the open command runs, activations belong to its own dialogs.
            if (inDatei_)
                return handled;
            const bool fromFileDialog = deactivatedByFileDialog_;
            deactivatedByFileDialog_ = false;
            if (!fromFileDialog)
                FormActivate();
            return handled;
        }
        default:
            break;
    }
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Without a window manager the window may never be activated; shown once, it is
    // treated as activated.
    if (!event->spontaneous() && !everActivated_) {
        QTimer::singleShot(0, this, [this] {
            if (!everActivated_) {
                everActivated_ = true;
                FormActivate();
            }
        });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Unsaved points are saved or dropped as the user says; "Abbrechen" keeps the window.
    if (!KeepOrDropUnsaved()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // The other windows end with the main window, even when one of them is still open.
    QCoreApplication::quit();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        KeyboardEntryKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a "Nr." field for another control; a focus lost to another window or
        // to a menu is not leaving it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int row = 1; row <= MaxItems; ++row) {
                if (watched == ItemNumberEdits[row]) {
                    ItemNumberExit(row);
                    break;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::ShowFileStatusMessage(const std::string& message) {
    dialogs_.ShowMessage(this, QString::fromStdString(message));
}

}  // namespace qm7
