/*
 * Runs the second entry of a judged unit, keeps the record of checked units and shows it beside
 * the sheet and as a list. contestChanged loads checks_ for the open contest, and showMark looks
 * up the unit now on the sheet in it. checkEntry keeps a fixed order: guards, saving the sheet,
 * the dialog, storing the chosen values if the entries differed, then marking the unit and writing
 * the check file. connectWindows must have supplied the list window before showCheckList can show
 * anything.
 */
#include "CheckCommands.h"

#include <QAction>
#include <QColor>
#include <QDateTime>
#include <QLabel>
#include <QMenu>

#include "CheckEntryDialog.h"
#include "CheckStateFile.h"
#include "ContestFile.h"
#include "ContestModel.h"
#include "Dialogs.h"
#include "MenuItems.h"
#include "ParticipantTable.h"
#include "ResultListWindow.h"
#include "SheetGeometry.h"
#include "Windows1252.h"
#include "Zoom.h"

namespace qm7 {

namespace {

// The unit shown on the sheet; the build judging has one round.
struct ShownUnit {
    int section;
    int round;
};
// For the build section the round in SheetInput is ignored: with Round 2 still set there, the unit
// shown is round 1.
ShownUnit UnitShown(const ContestState& state) {
    const int section = state.SheetInput.Section;
    return {section, section == SectionBuild ? 1 : state.SheetInput.Round};
}

// "Anna, Baubewertung", "Anna, Pflicht Durchgang 2".
QString UnitName(const ContestState& state, const TParticipant& p, ShownUnit unit) {
    const TSectionConfig& section = state.Config.Section(unit.section);
    QString name = FromWindows1252(p.Name) + QStringLiteral(", ") + FromWindows1252(section.Title);
    if (unit.section != SectionBuild)
        name += QStringLiteral(" Durchgang %1").arg(unit.round);
    return name;
}

}  // namespace

// The window becomes the QObject parent and so deletes this object; state and dialogs are kept by
// reference and must outlive it.
CheckCommands::CheckCommands(ContestState& state, Dialogs& dialogs, QMenu* fileMenu,
                             QMenu* resultMenu, QWidget* client, QWidget* window,
                             std::function<bool()> saveFirst)
    : QObject(window),
      state_(state),
      dialogs_(dialogs),
      window_(window),
      saveFirst_(std::move(saveFirst)) {
    setObjectName(QStringLiteral("CheckCommands"));
    fileMenu->addSeparator();
    QAction* entry = AddMenuItem(fileMenu, "Kontrolleingabe1", QStringLiteral("Kontrolleingabe…"));
    connect(entry, &QAction::triggered, this, &CheckCommands::checkEntry);
    resultMenu->addSeparator();
    QAction* list = AddMenuItem(resultMenu, "Pruefstand1", QStringLiteral("Prüfstand"));
    connect(list, &QAction::triggered, this, &CheckCommands::showCheckList);

    // Below the sheet's buttons: whether the unit shown is checked.
    mark_ = MakeButtonMark(client, QStringLiteral("Geprueft"), 156, QColor(0x1b, 0x6e, 0x20));
}

void CheckCommands::connectWindows(std::function<ResultListWindow&()> resultList,
                                   std::function<QImage()> logo) {
    resultList_ = std::move(resultList);
    logo_ = std::move(logo);
}

void CheckCommands::showMessage(const QString& text) {
    dialogs_.ShowMessage(window_, text);
}

void CheckCommands::contestChanged() {
    // Emptied first, so that no marks linger when no contest is open or it has no file name yet.
    checks_.Clear();
    if (state_.ContestFileOpen && !state_.ContestFileName.empty())
        checks_ = ReadCheckState(state_.ContestFileName);
    showMark();
}

void CheckCommands::showMark() {
    const ShownUnit unit = UnitShown(state_);
    const bool checked =
        state_.ContestFileOpen && ParticipantSelected(state_) &&
        checks_.IsChecked(state_.Config, state_.CurrentParticipant, unit.section, unit.round);
    const QString text = checked ? QStringLiteral("geprüft") : QString();
    if (mark_->text() != text) {
        mark_->setText(text);
        mark_->setToolTip(checked ? QStringLiteral("Die Kontrolleingabe dieser Wertung stimmte "
                                                   "überein.")
                                  : QString());
    }
}

void CheckCommands::checkEntry() {
    if (!state_.ContestFileOpen || !ParticipantSelected(state_)) {
        showMessage(
            QStringLiteral("Für die Kontrolleingabe bitte zuerst einen Teilnehmer wählen."));
        return;
    }
    const ShownUnit unit = UnitShown(state_);
    if (!ContestHoldsUnit(state_.Config, unit.section, unit.round)) {
        showMessage(QStringLiteral("Diese Wertung hält der Wettbewerb nicht."));
        return;
    }
    // The check compares with the unit as saved: points typed on the sheet are saved or
    // dropped first, as the user says.
    if (!saveFirst_())
        return;
    // Slot and references are taken only after saveFirst_, so they show the unit as that call left
    // it.
    const int slot = state_.CurrentNumber;
    const TParticipant& saved = state_.Participants[slot];
    const TJudgedUnit& first = saved.Unit(unit.section, unit.round);
    const TSectionConfig& counts = state_.Config.Section(unit.section);
    const TInput& input = state_.SheetInput;

    CheckEntryShape shape;
    shape.unitName = UnitName(state_, saved, unit);
    for (int i = 1; i <= counts.ItemCount(); ++i) {
        // KIndex leads from the item's row to its entry in the sheet's names. The range is tested
        // before Names is read; an index out of range or an empty name gives a numbered one, so
        // row 3 becomes "Kriterium 3".
        const int entry = first.KIndex[i];
        shape.itemNames << (PerEntry<int32_t>::InRange(entry) && !input.Names[entry].empty()
                                ? FromWindows1252(input.Names[entry])
                                : QStringLiteral("Kriterium %1").arg(i));
    }
    shape.judges = counts.JudgeCount();
    // A field left out here is not asked for in the dialog and keeps its saved value.
    shape.bonus = input.BonusPercent > 0;
    shape.extra = input.ExtraEnabled > 0;

    CheckEntryDialog dialog(shape, first, dialogs_, window_);
    SetZoom(&dialog, ZoomOf(window_));
    if (dialogs_.ShowModal(dialog) != QDialog::Accepted)
        return;
    if (!dialog.agreed()) {
        // The chosen values are the unit's; saved as "Speichern" saves.
        TJudgedUnit& stored = state_.Participants[slot].Unit(unit.section, unit.round);
        // Only these three are taken over; the unit's other values, such as KIndex, stay as
        // stored.
        stored.Points = dialog.chosen().Points;
        stored.ExtraPoints = dialog.chosen().ExtraPoints;
        stored.BonusFlag = dialog.chosen().BonusFlag;
        state_.CurrentParticipant = state_.Participants[slot];
        const FileStatus written = SaveContestFile(state_);
        // Copied once more, so that the working copy matches whatever the save left in the slot.
        state_.CurrentParticipant = state_.Participants[slot];
        // Emitted before the result is looked at, because the unit in memory has changed even when
        // the file could not be written.
        emit unitChanged();
        if (!written) {
            showMessage(QString::fromStdString(written.message));
            return;  // not saved: not checked
        }
    }
    // Reached when the entries agreed, or when they differed and the chosen values were saved.
    checks_.MarkChecked(state_, slot, unit.section, unit.round,
                        CheckTimeText(QDateTime::currentDateTime()));
    const FileStatus written = WriteCheckState(checks_, state_.ContestFileName);
    // checks_ already holds the new mark, so it is shown even if writing the check file failed;
    // the user then gets the error and not the confirmation.
    showMark();
    if (!written) {
        showMessage(QString::fromStdString(written.message));
        return;
    }
    const QString name = UnitName(state_, state_.Participants[slot], unit);
    showMessage(
        dialog.agreed()
            ? QStringLiteral("Die Kontrolleingabe stimmt überein; %1 ist geprüft.").arg(name)
            : QStringLiteral("Die gewählten Werte sind gespeichert; %1 ist geprüft.").arg(name));
}

void CheckCommands::showCheckList() {
    // Until connectWindows has run there is no window for the list, and the command does nothing.
    if (!resultList_)
        return;
    ResultListWindow& list = resultList_();
    list.setCaption(CheckListCaption);
    list.setPosition(0, 0);
    list.setColumns(0);
    list.setLines(CheckListLines(state_, checks_));
    list.setPrintPicture(logo_ ? logo_() : QImage());
    list.showModal();
}

}  // namespace qm7
