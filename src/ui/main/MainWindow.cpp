// The main window's construction: menu bar, parts, tab order and the wiring between
// them; activation and close.
#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>

#include "BoardCommands.h"
#include "CertificateWindow.h"
#include "CheckCommands.h"
#include "ContestFileCommands.h"
#include "ContestModel.h"
#include "ContestSetupCommands.h"
#include "DoubtfulDistanceMenu.h"
#include "HelpMenu.h"
#include "MainStatusBar.h"
#include "MenuItems.h"
#include "ParticipantCommands.h"
#include "ParticipantDialog.h"
#include "ParticipantPanel.h"
#include "PhoneJudgingCommands.h"
#include "ProgramFiles.h"
#include "ProgramVersion.h"
#include "ResultListWindow.h"
#include "ResultMenus.h"
#include "RoundMenu.h"
#include "ScoreSheetPanel.h"
#include "SectionChooser.h"
#include "SheetGeometry.h"
#include "ViewMenu.h"
#include "Zoom.h"

namespace qm7 {

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = AddNamedMenu(bar, name, caption);
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    return menu;
}

}  // namespace

MainWindow::MainWindow(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QM7-B Semi-Scale-Auswerteprogramm Version ") +
                   QString::fromLatin1(ProgramVersion));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(780, 485);
    // The sheet's font, once for every control on it; a control of another font sets
    // its own.
    client_->setFont(SheetFont());
    setCentralWidget(client_);

    createMenus();
    statusBar_ = new MainStatusBar(statusBar());
    sheet_ = new ScoreSheetPanel(state_, dialogs_, client_);
    sections_ = new SectionChooser(client_);
    participant_ = new ParticipantPanel(state_, client_);
    rounds_ = new RoundMenu(state_, roundsMenu_, client_);
    results_ = new ResultMenus(state_, dialogs_, printMenu_, resultMenu_, certificateItem_, this);
    help_ = new HelpMenu(state_, dialogs_, helpMenu_, this, [this] {
        return WorkingFolders{contestFile_->startDirectory(), contestFile_->dataDirectory()};
    });
    contestFile_ = new ContestFileCommands(state_, dialogs_, this);
    setup_ = new ContestSetupCommands(state_, dialogs_, this);
    addSetupItems();
    participants_ = new ParticipantCommands(state_, dialogs_, this);
    view_ = new ViewMenu(viewMenu_);
    // Typing mistakes caught: a second entry of a unit, and points far from the others.
    checks_ = new CheckCommands(state_, dialogs_, fileMenu_, resultMenu_, client_, this,
                                [this] { return keepOrDropUnsaved(); });
    doubtful_ = new DoubtfulDistanceMenu(roundsMenu_, dialogs_, this);
    // The standings for everyone at the airfield: the board and its web page.
    board_ = new BoardCommands(state_, dialogs_, resultMenu_, this);
    sheet_->setDoubtfulDistance(doubtful_->distance());
    // Points from the judges' phones, taken onto the sheet only when the scorer says so.
    phone_ = new PhoneJudgingCommands(
        state_, dialogs_, fileMenu_, roundsMenu_, client_, this,
        {[this] { return sheet_->shownUnit(); },
         [this](const auto& ask) { return sheet_->acceptPhonePoints(ask); }});
    sheet_->setPhonePointsSource([this](const FlownUnit& unit) { return phone_->pointsOf(unit); });

    const QList<QWidget*> order =
        sections_->focusChain() + participant_->focusChain() + sheet_->focusChain();
    for (qsizetype n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
    // The window keeps its designed size: nothing grows with it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    wireParts();
    startUp();
    // The remembered zoom; at 100 % the window stays as designed.
    if (view_->zoom() != SmallestZoomPercent)
        zoomTo(view_->zoom());
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    fileMenu_ = AddMenu(bar, "DateiTeilnehmer1", QStringLiteral("Datei/Teilnehmer"));
    AddMenuItem(fileMenu_, "Neu1", QStringLiteral("Neuer Teilnehmer"));
    AddMenuItem(fileMenu_, "ndern1", QStringLiteral("Teilnehmerdaten ändern"));
    AddMenuItem(fileMenu_, "Lschen1", QStringLiteral("Teilnehmerdaten löschen"));
    QAction* import =
        AddMenuItem(fileMenu_, "TeilnehmerImportieren1", QStringLiteral("Teilnehmer importieren…"));
    connect(import, &QAction::triggered, this, [this] {
        // The import shows the table anew, which rewrites the sheet: unsaved points are
        // saved or dropped first.
        if (keepOrDropUnsaved())
            participants_->importParticipants(zoom());
    });
    fileMenu_->addSeparator();
    QAction* open = AddMenuItem(fileMenu_, "AlteDateiladen1", QStringLiteral("Alte Datei laden"));
    QAction* create =
        AddMenuItem(fileMenu_, "NeueDateierstellen1", QStringLiteral("Neue Datei erstellen"));
    connect(open, &QAction::triggered, this, [this] {
        // Another contest replaces the sheet: unsaved points are saved or dropped first.
        if (keepOrDropUnsaved())
            contestFile_->openContest();
    });
    connect(create, &QAction::triggered, this, [this] { contestFile_->newContest(); });
    QAction* newFolder =
        AddMenuItem(fileMenu_, "NeuerWettbewerb1", QStringLiteral("Neuer Wettbewerb…"));
    connect(newFolder, &QAction::triggered, this, [this] {
        // The new contest replaces the sheet: unsaved points are saved or dropped first.
        if (keepOrDropUnsaved())
            setup_->newContestFolder(FindProgramFiles().templateDirectory);
    });
    fileMenu_->addSeparator();
    QAction* history =
        AddMenuItem(fileMenu_, "FruehereStaende1", QStringLiteral("Frühere Stände…"));
    connect(history, &QAction::triggered, this, [this] { showHistory(); });

    printMenu_ = AddMenu(bar, "Drucken1", QStringLiteral("Drucken"));
    roundsMenu_ = AddMenu(bar, "Durchgnge1", QStringLiteral("Einstellungen"));
    resultMenu_ = AddMenu(bar, "Ergebnis1", QStringLiteral("Ergebnis"));
    certificateItem_ = bar->addAction(QStringLiteral("Urkunde"));
    certificateItem_->setObjectName(QStringLiteral("Urkunde1"));
    viewMenu_ = AddMenu(bar, "Ansicht1", QStringLiteral("Ansicht"));
    helpMenu_ = AddMenu(bar, "Hilfe1", QStringLiteral("Hilfe"));
}

void MainWindow::addSetupItems() {
    // Below the choices of counted rounds: the contest's set-up. A change rewrites files
    // from the table, so unsaved points are saved or dropped first.
    roundsMenu_->addSeparator();
    QAction* config =
        AddMenuItem(roundsMenu_, "WettbewerbEinrichten1", QStringLiteral("Wettbewerb einrichten…"));
    QAction* catalogues =
        AddMenuItem(roundsMenu_, "Koeffizienten1", QStringLiteral("Koeffizienten…"));
    connect(config, &QAction::triggered, this, [this] {
        if (keepOrDropUnsaved()) {
            findSettingsFolders();
            setup_->setUpContest();
        }
    });
    connect(catalogues, &QAction::triggered, this, [this] {
        if (keepOrDropUnsaved()) {
            findSettingsFolders();
            setup_->editCatalogues();
        }
    });
}

void MainWindow::wireParts() {
    connect(statusBar_, &MainStatusBar::ticked, this, &MainWindow::refreshTick);
    connect(sheet_, &ScoreSheetPanel::totalsShown, this, &MainWindow::showStatusLine);
    connect(sections_, &SectionChooser::sectionChosen, this, &MainWindow::sectionChosen);
    connect(participant_, &ParticipantPanel::entryPicked, this, &MainWindow::participantPicked);
    connect(rounds_, &RoundMenu::choicePicked, this, &MainWindow::roundsChosen);
    connect(contestFile_, &ContestFileCommands::pathChanged, statusBar_, &MainStatusBar::showPath);
    connect(contestFile_, &ContestFileCommands::contestRead, this, &MainWindow::showContestRead);
    connect(setup_, &ContestSetupCommands::configurationChanged, this,
            &MainWindow::takeConfiguration);
    connect(setup_, &ContestSetupCommands::contestFolderOpened, this,
            &MainWindow::workInContestFolder);
    connect(view_, &ViewMenu::zoomChanged, this, &MainWindow::zoomTo);
    connect(participants_, &ParticipantCommands::tableSorted, this,
            [this] { participant_->refillList(state_.CurrentNumber - 1); });
    // The checks belong to the contest open; a check's chosen values are shown at once.
    connect(contestFile_, &ContestFileCommands::pathChanged, checks_,
            &CheckCommands::contestChanged);
    connect(contestFile_, &ContestFileCommands::contestRead, checks_,
            &CheckCommands::contestChanged);
    connect(checks_, &CheckCommands::unitChanged, this, &MainWindow::refreshParticipantView);
    connect(doubtful_, &DoubtfulDistanceMenu::distanceChanged, sheet_,
            &ScoreSheetPanel::setDoubtfulDistance);
    // The judges' phones belong to the contest open; their points show on the sheet as
    // they arrive, when it shows their unit.
    connect(contestFile_, &ContestFileCommands::pathChanged, phone_,
            &PhoneJudgingCommands::contestChanged);
    connect(phone_, &PhoneJudgingCommands::pointsArrived, this, [this](const FlownUnit& unit) {
        if (sheet_->shownUnit() == unit)
            sheet_->showPhonePoints();
        phone_->showMark();
    });
    connect(phone_, &PhoneJudgingCommands::notice, statusBar_, &MainStatusBar::showStatus);
    connect(phone_, &PhoneJudgingCommands::problem, statusBar_, &MainStatusBar::showNotice);
}

void MainWindow::connectWindows(ParticipantDialog* participantDialog, ResultListWindow* resultList,
                                CertificateWindow* certificates) {
    OtherWindows windows;
    if (participantDialog != nullptr)
        windows.participantDialog = [participantDialog]() -> ParticipantDialog& {
            return *participantDialog;
        };
    if (resultList != nullptr)
        windows.resultList = [resultList]() -> ResultListWindow& { return *resultList; };
    if (certificates != nullptr)
        windows.certificates = [certificates]() -> CertificateWindow& { return *certificates; };
    connectWindows(std::move(windows));
}

void MainWindow::connectWindows(OtherWindows windows) {
    // Each window follows the main window's zoom whenever a command asks for it.
    const auto zoomed = [this](auto window) {
        return [this, window]() -> decltype(window()) {
            auto& shown = window();
            SetZoom(&shown, zoom());
            return shown;
        };
    };
    if (windows.resultList)
        windows.resultList = zoomed(std::move(windows.resultList));
    if (windows.certificates)
        windows.certificates = zoomed(std::move(windows.certificates));
    if (windows.participantDialog)
        windows.participantDialog = zoomed(std::move(windows.participantDialog));
    checks_->connectWindows(windows.resultList, [this] { return logoPicture(); });
    results_->connectWindows(std::move(windows.resultList), std::move(windows.certificates),
                             [this] { return logoPicture(); });
    if (!windows.participantDialog)
        return;
    participants_->setDialog(std::move(windows.participantDialog));
    // The dialog's changes show the participant anew, which rewrites the sheet: unsaved
    // points are saved or dropped first.
    const auto item = [this](const char* name) {
        return fileMenu_->findChild<QAction*>(QString::fromLatin1(name));
    };
    connect(item("Neu1"), &QAction::triggered, this, [this] {
        if (keepOrDropUnsaved())
            participants_->newParticipant();
    });
    connect(item("ndern1"), &QAction::triggered, this, [this] {
        if (keepOrDropUnsaved())
            participants_->changeParticipant();
    });
    connect(item("Lschen1"), &QAction::triggered, this, [this] {
        if (keepOrDropUnsaved())
            participants_->deleteParticipant();
    });
}

QImage MainWindow::logoPicture() const {
    return participant_->logoPicture();
}

void MainWindow::setClock(std::function<QDateTime()> clock) {
    statusBar_->setClock(std::move(clock));
}

int MainWindow::zoom() const {
    return view_->zoom();
}

void MainWindow::zoomTo(int percent) {
    SetZoom(this, percent);
    sections_->setCaptions(state_.Config);
    // The window takes the client area's new size at once.
    layout()->activate();
}

bool MainWindow::calculationPending() const {
    return sheet_->calculationPending();
}

bool MainWindow::hasUnsavedPoints() const {
    return sheet_->hasUnsavedPoints();
}

QString MainWindow::startDirectory() const {
    return contestFile_->startDirectory();
}

QString MainWindow::dataDirectory() const {
    return contestFile_->dataDirectory();
}

bool MainWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
            // Coming back from our own file dialog is no new activation: a cancelled
            // open dialog must not reopen itself at once.
            deactivatedByFileDialog_ = contestFile_->fileDialogOpen();
            break;
        case QEvent::WindowActivate: {
            const bool handled = QMainWindow::event(event);
            everActivated_ = true;
            // While the open command runs, activations belong to its own dialogs.
            if (contestFile_->opening())
                return handled;
            const bool fromFileDialog = deactivatedByFileDialog_;
            deactivatedByFileDialog_ = false;
            if (!fromFileDialog)
                activated();
            return handled;
        }
        default:
            break;
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Without a window manager the window may never be activated; shown once, it is
    // treated as activated.
    if (!event->spontaneous() && !everActivated_) {
        QTimer::singleShot(0, this, [this] {
            if (!everActivated_) {
                everActivated_ = true;
                activated();
            }
        });
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved points are saved or dropped as the user says; "Abbrechen" keeps the window.
    if (!keepOrDropUnsaved()) {
        event->ignore();
        return;
    }
    writeLastState();
    event->accept();
    // The other windows end with the main window, even when one of them is still open.
    QCoreApplication::quit();
}

void MainWindow::activated() {
    // An activation while the open command runs (its dialog or a message of it closing)
    // must not open a second dialog over the first.
    if (!state_.ContestFileOpen && !contestFile_->opening())
        contestFile_->openContest();
}

}  // namespace qm7
