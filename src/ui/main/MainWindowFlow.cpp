// What the main window does between its parts: the start-up sequence and the last
// working state, choosing a section or the counted rounds, picking a participant,
// showing the working copy everywhere, the refresh tick, unsaved points and the history.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "CheckCommands.h"
#include "ContestConfigReader.h"
#include "ContestFileCommands.h"
#include "ContestModel.h"
#include "ContestSetupCommands.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "HistoryDialog.h"
#include "KFactorCatalogueReader.h"
#include "MainStatusBar.h"
#include "MainWindow.h"
#include "ParticipantPanel.h"
#include "ParticipantTable.h"
#include "PhoneJudgingCommands.h"
#include "ResultMenus.h"
#include "RoundMenu.h"
#include "ScoreComputation.h"
#include "ScoreSheet.h"
#include "ScoreSheetPanel.h"
#include "SectionChooser.h"
#include "SheetTexts.h"
#include "StateFiles.h"
#include "Windows1252.h"
#include "Zoom.h"

namespace qm7 {

void MainWindow::startUp() {
    // Numbers are converted with "." everywhere: every conversion of this program is
    // locale-free by construction (TextReader, FormatFixed, TypedNumbers).
    state_.ContestFileOpen = false;
    state_.CataloguesLoaded = false;
    move(0, 0);
    state_.RefreshRequest = RefreshNothing;
    state_.NameChanged = false;
    state_.ContestFileName.clear();
    const QString startDirectory = QDir::currentPath();
    QString dataDirectory = startDirectory;
    ContestConfigRead config = ReadContestConfigFile();
    std::vector<IncompleteRead> catalogues = ReadKFactorCatalogues(state_);

    // "QM7.$$$" names the data directory; one that cannot be read counts as missing.
    if (const std::optional<std::string> line = ReadDataDirectoryFile()) {
        dataDirectory = LocalPath(*line);
        if (!dataDirectory.isEmpty() && QDir(dataDirectory).exists() &&
            QDir::setCurrent(dataDirectory)) {
            // Started from the desktop menu, the start folder holds no qm7.ini: the
            // contest folder's own serves.
            if (!QFile::exists(QDir(startDirectory).filePath(QStringLiteral("qm7.ini"))) &&
                QFile::exists(QStringLiteral("qm7.ini"))) {
                config = ReadContestConfigFile();
            }
            if (!state_.CataloguesLoaded)
                catalogues = ReadKFactorCatalogues(state_);
        }
    }
    state_.Config = config.Config;
    contestFile_->setFolders(startDirectory, dataDirectory);
    statusBar_->showPath(dataDirectory);

    AllocateParticipants(state_);
    state_.ParticipantCount = 0;
    state_.CurrentNumber = 0;
    statusBar_->showCount(state_.CurrentNumber, state_.ParticipantCount);
    sheet_->clearSheet();
    participant_->clearFields();
    resize(780, height());
    restoreLastState();
    layOutSheet();
    sections_->setCaptions(state_.Config);
    results_->setPrintCaptions();
    sheet_->untickBonus();
    showIncompleteReads(config.Fault, catalogues);
}

void MainWindow::showIncompleteReads(const std::optional<IncompleteRead>& config,
                                     const std::vector<IncompleteRead>& catalogues) {
    // The files in use that could not be read whole, in one message.
    QStringList texts;
    if (config)
        texts << QString::fromStdString(ConfigIncompleteMessage(*config));
    for (const IncompleteRead& catalogue : catalogues)
        texts << QString::fromStdString(CatalogueIncompleteMessage(catalogue));
    if (!texts.isEmpty())
        dialogs_.ShowMessage(this, texts.join(QStringLiteral("\n\n")));
}

void MainWindow::restoreLastState() {
    const SaveState saved = ReadSaveState();
    TInput& input = state_.SheetInput;
    input.Section = saved.Section;
    input.Round = saved.Round;
    input.CompulsoryRoundsFlown = saved.CompulsoryRoundsFlown;
    input.FreeRoundsFlown = saved.FreeRoundsFlown;
    if (input.Section < 1 || input.Section > 3)
        input.Section = 1;
    if (input.Round < 1 || input.Round > 3)
        input.Round = 1;
    // The table has slots 1..50; the load of a contest limits the number further.
    state_.CurrentNumber = std::clamp(saved.CurrentNumber, 0, MaxParticipants);
    FillSheetInput(state_, input.Section);

    // Selecting the button runs its section choice, as a click would.
    sections_->select(input.Section, input.Round);
    rounds_->markCounts(input.CompulsoryRoundsFlown, input.FreeRoundsFlown);
}

void MainWindow::writeLastState() {
    const TInput& input = state_.SheetInput;
    // Written into whatever directory is current; a failure is skipped silently.
    WriteSaveState({input.Section, input.Round, input.CompulsoryRoundsFlown, input.FreeRoundsFlown,
                    state_.CurrentNumber});
}

void MainWindow::layOutSheet() {
    sheet_->layOut();
    rounds_->showCounts();
    rounds_->setCaptions();
    results_->setResultCaptions();
}

void MainWindow::sectionChosen(int section, int round) {
    // The section shown so far is saved first. A sheet with a faulty field stays as typed,
    // on its section, with that field focused; any other outcome lets the choice go on.
    if (state_.ContestFileOpen && sheet_->saveSheet() == SheetSave::FaultyData) {
        sections_->mark(state_.SheetInput.Section, state_.SheetInput.Round);
        return;
    }
    showSection(section, round);
}

void MainWindow::showSection(int section, int round) {
    TInput& input = state_.SheetInput;
    input.Section = section;
    if (section != SectionBuild)
        input.Round = round;
    FillSheetInput(state_, section);
    layOutSheet();
    ComputeScores(state_);
    if (ParticipantSelected(state_)) {
        sheet_->showItemRows();
        sheet_->showRound(section, section == SectionBuild ? 1 : round);
    } else {
        showNoParticipant();  // the working copy is nobody's record
    }
    sheet_->dropPendingCalculation();
    checks_->showMark();
    phone_->showMark();
}

void MainWindow::takeConfiguration() {
    const TContestConfig& c = state_.Config;
    TInput& input = state_.SheetInput;
    // Counted rounds beyond those held no longer count.
    input.CompulsoryRoundsFlown = std::min(input.CompulsoryRoundsFlown, c.Compulsory.Rounds);
    input.FreeRoundsFlown = std::min(input.FreeRoundsFlown, c.Free.Rounds);
    rounds_->markCounts(input.CompulsoryRoundsFlown, input.FreeRoundsFlown);
    sections_->setCaptions(c);
    results_->setPrintCaptions();

    // The section shown stays unless the configuration no longer holds it; then the first
    // one held is shown.
    int section = input.Section;
    int round = section == SectionBuild ? 1 : input.Round;
    if (c.Section(section).HeldUnits(section) < round) {
        section = c.Build.Rounds > 0        ? SectionBuild
                  : c.Compulsory.Rounds > 0 ? SectionCompulsory
                  : c.Free.Rounds > 0       ? SectionFree
                                            : SectionBuild;
        round = 1;
    }
    RecomputeAllParticipants(state_);
    if (ParticipantSelected(state_))
        state_.CurrentParticipant = state_.Participants[state_.CurrentNumber];
    sections_->mark(section, round);
    showSection(section, round);
    if (state_.RefreshRequest > RefreshNothing) {
        refreshParticipantView();
        state_.RefreshRequest = RefreshNothing;
    } else if (ParticipantSelected(state_)) {
        showStatusLine();
    }
}

void MainWindow::findSettingsFolders() {
    // The set-up commands write where the next start reads: the start folder's files
    // when it has them, else those of the contest folder.
    const QDir start(contestFile_->startDirectory());
    const QString contestFolder = contestFile_->dataDirectory();
    const auto folderOf = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!start.exists(QString::fromLatin1(name)))
                return contestFolder;
        }
        return start.path();
    };
    setup_->setSettingsFolders(folderOf({ContestConfigFileName}),
                               folderOf({BuildCatalogueFileName, FlightCatalogueFileName}));
}

void MainWindow::workInContestFolder(const QString& folder, const QString& contestPath) {
    QDir::setCurrent(folder);
    contestFile_->setFolders(contestFile_->startDirectory(), folder);
    // "QM7.$$$" lives in the start directory; a failure to write it is skipped silently.
    WriteDataDirectoryFile(contestFile_->startDirectory(), FileSystemPath(folder),
                           state_.ContestFileName);
    statusBar_->showPath(contestPath);
    checks_->contestChanged();
    phone_->contestChanged();
}

void MainWindow::roundsChosen(int choice) {
    // The pair is set, the sheet saved, the choice marked and the labels follow.
    state_.SheetInput.CompulsoryRoundsFlown = RoundChoiceAt(choice).compulsory;
    state_.SheetInput.FreeRoundsFlown = RoundChoiceAt(choice).free;
    sheet_->saveSheet();
    rounds_->markChoice(choice);
    rounds_->showCounts();
}

void MainWindow::participantPicked(int index) {
    // Only an entry of the table picks; anything else puts the selection back.
    if (index < 0 || index >= state_.ParticipantCount || index >= MaxParticipants) {
        participant_->showCurrentInList();
        return;
    }
    // The user moves on: the notice of the last save has been seen (a save on the way
    // that fails again sets it anew).
    state_.SaveNotice.clear();
    if (!keepOrDropUnsaved()) {
        participant_->showCurrentInList();
        return;
    }
    state_.CurrentNumber = index + 1;
    state_.CurrentParticipant = state_.Participants[state_.CurrentNumber];
    // A pick drops a request still pending.
    state_.RefreshRequest = RefreshNothing;
    refreshParticipantView();
}

void MainWindow::refreshParticipantView() {
    const TParticipant& p = state_.CurrentParticipant;
    // Whatever is shown now is this working copy: "Abbruch" must not put back points
    // that "Berechnen" took from the participant shown before.
    sheet_->dropPendingCalculation();

    if (state_.RefreshRequest == RefreshParticipantAdded)
        participant_->appendListEntry(FromWindows1252(p.Name));
    if (state_.RefreshRequest == RefreshTableReloaded)
        participant_->fillList();
    participant_->showCurrentInList();

    participant_->showHeading(state_.CurrentNumber);
    statusBar_->showCount(state_.CurrentNumber, state_.ParticipantCount);
    if (!ParticipantSelected(state_)) {
        showNoParticipant();
        return;
    }
    participant_->showParticipant(p);

    // Without catalogues nothing can be computed, but the sheet still shows this
    // participant's points, so that a save never stores those of the one shown before.
    const TInput& input = state_.SheetInput;
    sheet_->showItemRows();
    sheet_->showRound(input.Section, input.Round);
    if (state_.CataloguesLoaded) {
        ComputeScores(state_);
        sheet_->showTotals(input.Section, input.Round);
        showStatusLine();
    } else {
        statusBar_->showStatus(QStringLiteral(" keine Koeffizientendatei vorhanden!"));
        noticeShown_ = false;
        participant_->showPlaces(QString());
        checks_->showMark();
        phone_->showMark();
    }
}

void MainWindow::showNoParticipant() {
    // Nobody is selected: no participant's data, the sheet empty, the rows in catalogue order.
    participant_->clearFields();
    sheet_->showCatalogueOrder();
    statusBar_->clearStatus();
    noticeShown_ = false;
    checks_->showMark();
    phone_->showMark();
}

void MainWindow::showContestRead() {
    if (ParticipantSelected(state_)) {
        sheet_->showRound(state_.SheetInput.Section, state_.SheetInput.Round);
        showStatusLine();
    } else {
        showNoParticipant();
    }
}

void MainWindow::showStatusLine() {
    const TParticipant& p = state_.CurrentParticipant;
    const QString places =
        QStringLiteral("G:%1 B:%2 F:%3").arg(p.OverallPlace).arg(p.BuildPlace).arg(p.FlightPlace);
    participant_->showPlaces(places);
    checks_->showMark();
    phone_->showMark();
    noticeShown_ = !state_.SaveNotice.empty();
    if (noticeShown_) {
        statusBar_->showNotice(QString::fromStdString(state_.SaveNotice));
        return;
    }
    const auto total = [](double value) { return QString::fromLatin1(StatusTotalText(value)); };
    statusBar_->showStatus(QStringLiteral(" akt. Punkte: ") + total(p.Build.Result) +
                           QStringLiteral(" - ") + total(p.FlightTotal) + QStringLiteral(" - ") +
                           total(p.OverallTotal) + QStringLiteral(" ") + places);
}

void MainWindow::followSaveNotice() {
    if (state_.SaveNotice.empty() == !noticeShown_)
        return;
    if (!state_.SaveNotice.empty()) {
        statusBar_->showNotice(QString::fromStdString(state_.SaveNotice));
        noticeShown_ = true;
    } else if (ParticipantSelected(state_) && state_.CataloguesLoaded) {
        showStatusLine();
    } else {
        statusBar_->clearStatus();
        noticeShown_ = false;
    }
}

void MainWindow::refreshTick() {
    // A message box opened by a refresh runs its own event loop, in which the timer
    // ticks on; the request is still pending then and must not be served twice.
    if (inTick_)
        return;
    inTick_ = true;
    if (state_.RefreshRequest > RefreshNothing) {
        refreshParticipantView();
        state_.RefreshRequest = RefreshNothing;
    }
    if (state_.NameChanged) {
        state_.NameChanged = false;
        // The selected participant's entry takes the working copy's name, in its place.
        if (ParticipantSelected(state_))
            participant_->showCurrentInList();
    }
    // A save of any window may have left a notice since the last tick.
    followSaveNotice();
    statusBar_->showClock();
    inTick_ = false;
}

bool MainWindow::keepOrDropUnsaved() {
    if (!sheet_->hasUnsavedPoints())
        return true;
    switch (dialogs_.AskYesNoCancel(this, QStringLiteral("Änderungen speichern?"))) {
        case YesNoCancel::Yes:
            return sheet_->saveUnsaved() == SheetSave::Saved;
        case YesNoCancel::No:
            return true;
        case YesNoCancel::Cancel:
            break;
    }
    return false;
}

void MainWindow::showHistory() {
    if (!state_.ContestFileOpen || state_.ContestFileName.empty()) {
        dialogs_.ShowMessage(this, QStringLiteral("Es ist keine Wettbewerbsdatei geöffnet. "
                                                  "Frühere Stände gibt es zu einer geladenen "
                                                  "Datei: bitte zuerst \u201EAlte Datei "
                                                  "laden\u201C wählen."));
        return;
    }
    // A restore replaces the table: unsaved points are saved (a version of their own) or
    // dropped first.
    if (!keepOrDropUnsaved())
        return;
    HistoryDialog dialog(state_, dialogs_, this);
    SetZoom(&dialog, zoom());
    dialog.resize(Zoomed(dialog.size(), zoom()));
    // Who is shown, taken before a restore replaces the table and the working copy.
    bool someoneShown = ParticipantSelected(state_);
    TParticipant shown = state_.CurrentParticipant;
    connect(&dialog, &HistoryDialog::contestRestored, this, [&] {
        showRestoredContest(someoneShown ? &shown : nullptr);
        someoneShown = ParticipantSelected(state_);
        shown = state_.CurrentParticipant;
    });
    dialogs_.ShowModal(dialog);
}

void MainWindow::showRestoredContest(const TParticipant* shownBefore) {
    // The participant shown before, found by name and club; else the same place.
    int32_t number = std::clamp(state_.CurrentNumber, 0, state_.ParticipantCount);
    for (int32_t n = 1; shownBefore != nullptr && n <= state_.ParticipantCount; ++n) {
        const TParticipant& p = state_.Participants[n];
        if (p.Name == shownBefore->Name && p.Club == shownBefore->Club) {
            number = n;
            break;
        }
    }
    state_.CurrentNumber = number;
    if (ParticipantSelected(state_))
        state_.CurrentParticipant = state_.Participants[number];
    else
        SetDefaultParticipant(state_);
    state_.RefreshRequest = RefreshTableReloaded;
    refreshParticipantView();
    state_.RefreshRequest = RefreshNothing;
}

}  // namespace qm7
