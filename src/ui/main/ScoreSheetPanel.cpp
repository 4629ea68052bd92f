// The score sheet's work: writing the working copy into the sheet, reading it back,
// "Berechnen", "Speichern", "Abbruch", "Löschen", the bonus box and unsaved points.
#include "ScoreSheetPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ContestFile.h"
#include "Dialogs.h"
#include "DoubtfulMarks.h"
#include "ElidedLabel.h"
#include "ParticipantTable.h"
#include "ScoreComputation.h"
#include "ScoreSheet.h"
#include "SheetTexts.h"
#include "TypedNumbers.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

QString Text(const std::string& ascii) {
    return QString::fromLatin1(ascii);
}

void SetTextIfChanged(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

// Points and extra points beyond this are typing errors, as in a contest file.
constexpr double LargestSheetValue = LargestPointValue;

// The value of a field: a text left as the sheet showed it keeps the stored value (the
// sheet rounds what it shows); anything else must be a number the file keeps as typed
// (one decimal), within the bound.
bool TakeField(const QString& text, const std::string& shownText, double& value) {
    if (text == QString::fromLatin1(shownText))
        return true;
    const std::optional<double> typed = ParseTypedPoints(text);
    if (!typed || std::fabs(*typed) > LargestSheetValue)
        return false;
    value = *typed;
    return true;
}

}  // namespace

void ScoreSheetPanel::showMessage(const QString& text) {
    dialogs_.ShowMessage(client_->window(), text);
}

// ---- showing -------------------------------------------------------------------------

ScoreSheetPanel::RowTexts ScoreSheetPanel::entryTexts(int entry) const {
    const TInput& input = state_.SheetInput;
    // An entry number outside 1..40 (never set) shows that number, no text and K 0.
    const bool known = PerEntry<int32_t>::InRange(entry);
    return {QString::number(entry), known ? FromWindows1252(input.Names[entry]) : QString(),
            Text(KValueText(known ? input.KValues[entry] : 0.0))};
}

void ScoreSheetPanel::setItemRow(int row, const RowTexts& texts) {
    SetTextIfChanged(itemNumberEdits_[row], texts.number);
    itemNameLabels_[row]->setText(texts.name);
    itemNameLabels_[row]->setToolTip(texts.name);
    kFactorLabels_[row]->setText(texts.kFactor);
    nameRowControls(row, texts.name);
}

void ScoreSheetPanel::showRows(const QList<RowTexts>& rows) {
    const int count = static_cast<int>(std::min<qsizetype>(rows.size(), MaxItems));
    for (int i = 1; i <= count; ++i)
        setItemRow(i, rows[i - 1]);
}

void ScoreSheetPanel::distinguishItemRows() {
    // Each row's text is cut after the longest beginning it shares with another row.
    const int items = std::clamp(state_.SheetInput.Items, 0, MaxItems);
    for (int i = 1; i <= items; ++i) {
        const QString text = itemNameLabels_[i]->text();
        int shared = 0;
        for (int k = 1; k <= items; ++k) {
            const QString other = itemNameLabels_[k]->text();
            if (k == i || other == text)
                continue;
            int same = 0;
            while (same < text.size() && same < other.size() && text[same] == other[same])
                ++same;
            shared = std::max(shared, same);
        }
        // Cut at the start of a word, where the differing part reads best.
        while (shared > 0 && text[shared - 1] != QLatin1Char(' '))
            --shared;
        static_cast<ElidedLabel*>(itemNameLabels_[i])->setSharedBeginning(shared);
    }
}

void ScoreSheetPanel::showItemRows() {
    const TInput& input = state_.SheetInput;
    const TJudgedUnit& unit = state_.CurrentParticipant.Unit(input.Section, input.Round);
    const int items = std::clamp(input.Items, 0, MaxItems);
    QList<RowTexts> rows;
    for (int i = 1; i <= items; ++i)
        rows.append(entryTexts(unit.KIndex[i]));
    showRows(rows);
    distinguishItemRows();
}

void ScoreSheetPanel::showCatalogueOrder() {
    const int items = std::clamp(state_.SheetInput.Items, 0, MaxItems);
    QList<RowTexts> rows;
    for (int i = 1; i <= items; ++i)
        rows.append(entryTexts(i));
    showRows(rows);
    distinguishItemRows();
    const QSignalBlocker quiet(bonusBox_);  // no computation for nobody
    clearSheet();
}

void ScoreSheetPanel::showRound(int section, int round) {
    const TSectionConfig& counts = state_.Config.Section(section);
    const TJudgedUnit& unit = state_.CurrentParticipant.Unit(section, round);
    const int items = std::clamp(counts.ItemCount(), 0, MaxItems);
    const int judges = std::clamp(counts.JudgeCount(), 0, MaxJudges);
    // The whole sheet is marked once, when every field holds the unit's point.
    doubtful_->hold(true);
    phone_->release();
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= judges; ++j)
            SetTextIfChanged(pointEdits_[i][j], Text(PointsText(unit.Points[i][j])));
    }
    showPhonePoints();
    doubtful_->hold(false);
    doubtful_->markAll();
    for (int k = 1; k <= MaxExtraPoints; ++k)
        SetTextIfChanged(extraPointEdits_[k], Text(ExtraPointsText(unit.ExtraPoints[k])));
    bonusBox_->setChecked(unit.BonusFlag);  // a change runs bonusToggled
    showTotals(section, round);
}

void ScoreSheetPanel::showTotals(int section, int round) {
    const int judges = state_.Config.Section(section).JudgeCount();
    const TParticipant& p = state_.CurrentParticipant;
    const TJudgedUnit& unit = p.Unit(section, round);
    for (int j = 1; j <= judges; ++j)
        judgeSumLabels_[j]->setText(Text(SumText(p.ShownJudgeSums[j])));
    scoreLabel_->setText(Text(SumText(unit.Score)));
    bonusLabel_->setText(Text(SumText(unit.Bonus)));
    extraSumLabel_->setText(Text(SumText(p.ShownExtraSum)));
    resultLabel_->setText(Text(SumText(unit.Result)));
    shadeDroppedJudges(judges, p.ShownLowJudge, p.ShownHighJudge);
}

void ScoreSheetPanel::shadeDroppedJudges(int judges, int low, int high) {
    for (int j = 1; j <= judges; ++j) {
        const bool shaded = judges == MaxJudges && (j == low || j == high);
        // The first call colours every label; later ones only those that change.
        if (judgeSumShaded_[j] == shaded && judgeSumLabels_[j]->testAttribute(Qt::WA_SetPalette))
            continue;
        judgeSumShaded_[j] = shaded;
        QPalette colours = judgeSumLabels_[j]->palette();
        colours.setColor(QPalette::Window,
                         client_->palette().color(shaded ? QPalette::Dark : QPalette::Button));
        judgeSumLabels_[j]->setPalette(colours);
    }
}

void ScoreSheetPanel::clearSheet() {
    const TInput& input = state_.SheetInput;
    const int items = std::clamp(input.Items, 0, MaxItems);
    const int judges = std::clamp(input.Judges, 0, MaxJudges);
    doubtful_->hold(true);
    phone_->release();
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= judges; ++j)
            pointEdits_[i][j]->setText(QStringLiteral(" 0.0"));
    }
    doubtful_->hold(false);
    doubtful_->markAll();
    for (QLineEdit* field : extraPointEdits_)
        field->setText(QStringLiteral("0"));
    for (int j = 1; j <= judges; ++j)
        judgeSumLabels_[j]->setText(QStringLiteral("0.0"));
    shadeDroppedJudges(judges, 0, 0);
    scoreLabel_->setText(QStringLiteral("0.0"));
    bonusLabel_->setText(QStringLiteral("0.0"));
    extraSumLabel_->setText(QStringLiteral("0.0"));
    resultLabel_->setText(QStringLiteral("0.0"));
    // Last, when the whole sheet is cleared: a ticked box runs bonusToggled, whose
    // computation of the cleared sheet the totals and the status line then show alike.
    bonusBox_->setChecked(false);
}

void ScoreSheetPanel::untickBonus() {
    bonusBox_->setChecked(false);
}

void ScoreSheetPanel::setDoubtfulDistance(double distance) {
    doubtful_->setDistance(distance);
}

// ---- reading -------------------------------------------------------------------------

QLineEdit* ScoreSheetPanel::readSheetInto(TParticipant& record, int section, int round,
                                          QString& place) const {
    const TSectionConfig& counts = state_.Config.Section(section);
    TJudgedUnit& unit = record.Unit(section, round);
    for (int i = 1; i <= counts.ItemCount(); ++i) {
        for (int j = 1; j <= counts.JudgeCount(); ++j) {
            double& value = unit.Points[i][j];
            // A phone's value shown over the field is no typed point.
            if (!TakeField(phone_->typedText(i, j), PointsText(value), value)) {
                place = QStringLiteral("Zeile %1, PW %2").arg(i).arg(j);
                return pointEdits_[i][j];
            }
        }
    }
    for (int k = 1; k <= MaxExtraPoints; ++k) {
        double& value = unit.ExtraPoints[k];
        if (!TakeField(extraPointEdits_[k]->text(), ExtraPointsText(value), value)) {
            place = QStringLiteral("Zusatzpunkte %1").arg(k);
            return extraPointEdits_[k];
        }
    }
    return nullptr;
}

ScoreSheetPanel::SheetRead ScoreSheetPanel::readSheet(int section, int round) {
    // Read into a copy, so that a faulty field leaves the working copy as it was.
    auto record = std::make_unique<TParticipant>(state_.CurrentParticipant);
    QString place;
    QLineEdit* faulty = readSheetInto(*record, section, round, place);
    if (faulty != nullptr) {
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
        showMessage(QStringLiteral(" fehlerhafte Daten! (%1)").arg(place));
        return SheetRead::FaultyField;
    }
    state_.CurrentParticipant = *record;
    return SheetRead::Taken;
}

void ScoreSheetPanel::itemNumberLeft(int row) {
    const QString text = itemNumberEdits_[row]->text();
    if (text.isEmpty())
        return;
    const std::optional<int32_t> number = ParseTypedInteger(text);
    if (!number) {
        showMessage(NotAnIntegerMessage(text));
        return;
    }
    const TInput& input = state_.SheetInput;
    const int entry = *number;
    // Numbers outside the shown section's catalogue are ignored; the text stays.
    if (entry <= 0 || entry > CatalogueOf(state_, input.Section).Catalogue.Count)
        return;
    state_.CurrentParticipant.Unit(input.Section, input.Round).KIndex[row] = entry;
    setItemRow(row, entryTexts(entry));
    distinguishItemRows();
}

void ScoreSheetPanel::setPhonePointsSource(
    std::function<PhonePointsOnSheet::Points(const FlownUnit&)> source) {
    phoneSource_ = std::move(source);
}

std::optional<FlownUnit> ScoreSheetPanel::shownUnit() const {
    if (!showsWorkingCopy())
        return std::nullopt;
    const TInput& input = state_.SheetInput;
    return FlownUnit{state_.CurrentParticipant.StartNumber, input.Section,
                     input.Section == SectionBuild ? 1 : input.Round};
}

void ScoreSheetPanel::showPhonePoints() {
    const std::optional<FlownUnit> unit = shownUnit();
    if (!unit || !phoneSource_) {
        phone_->release();
        return;
    }
    const TSectionConfig& counts = state_.Config.Section(unit->Section);
    phone_->show(phoneSource_(*unit), counts.ItemCount(), counts.JudgeCount());
}

bool ScoreSheetPanel::showsPhonePoints() const {
    return phone_->holdsPoints();
}

int ScoreSheetPanel::acceptPhonePoints(const PhonePointsOnSheet::Ask& ask) {
    return phone_->accept(ask);
}

bool ScoreSheetPanel::showsWorkingCopy() const {
    // After a participant was added or the table reloaded, the sheet still shows the one
    // shown before until the next tick; it is no record of the selected participant.
    return ParticipantSelected(state_) && state_.RefreshRequest != RefreshParticipantAdded &&
           state_.RefreshRequest != RefreshTableReloaded;
}

bool ScoreSheetPanel::hasUnsavedPoints() const {
    // A table that a save could not bring to the file stays unsaved until one can.
    if (state_.TableUnsaved)
        return true;
    if (!showsWorkingCopy())
        return false;
    // The sheet as "Speichern" would read it, compared with the participant as stored.
    auto sheet = std::make_unique<TParticipant>(state_.CurrentParticipant);
    QString place;
    if (readSheetInto(*sheet, state_.SheetInput.Section, state_.SheetInput.Round, place) != nullptr)
        return true;  // a field that is no number was typed by the user
    return !SameSheetEntries(*sheet, state_.Participants[state_.CurrentNumber]);
}

// ---- buttons -------------------------------------------------------------------------

void ScoreSheetPanel::computeClicked() {
    if (!ParticipantSelected(state_)) {
        showMessage(QStringLiteral(" kein Teilnehmer ausgewaehlt!"));
        return;
    }
    SnapshotShownUnit(state_);
    compute();
}

// Reads the sheet and computes the shown unit (the snapshot is taken by the caller).
void ScoreSheetPanel::compute() {
    const TInput& input = state_.SheetInput;
    const SheetRead read = readSheet(input.Section, input.Round);
    calculationPending_ = true;
    if (read == SheetRead::FaultyField)
        return;  // readSheet has named the faulty field and put the focus there
    if (!state_.CataloguesLoaded)
        return;
    ComputeScores(state_);
    showTotals(input.Section, input.Round);
    emit totalsShown();
}

void ScoreSheetPanel::saveClicked() {
    saveSheet();
}

SheetSave ScoreSheetPanel::takeSheet() {
    const TInput& input = state_.SheetInput;
    if (!ParticipantSelected(state_)) {
        showMessage(QStringLiteral(" bitbtn2 kein Teilnehmer ausgewaehlt!"));
        return SheetSave::NoParticipant;
    }
    if (readSheet(input.Section, input.Round) == SheetRead::FaultyField)
        return SheetSave::FaultyData;  // named and focused by readSheet
    if (state_.CataloguesLoaded)
        ComputeScores(state_);
    showTotals(input.Section, input.Round);
    emit totalsShown();
    state_.Participants[state_.CurrentNumber] = state_.CurrentParticipant;
    return SheetSave::Saved;
}

SheetSave ScoreSheetPanel::saveSheet() {
    SheetSave result = takeSheet();
    if (result == SheetSave::Saved) {
        const FileStatus written = SaveContestFile(state_);
        if (!written) {
            showMessage(QString::fromStdString(written.message));
            result = SheetSave::NotWritten;
        }
    }
    calculationPending_ = false;
    return result;
}

SheetSave ScoreSheetPanel::saveUnsaved() {
    if (showsWorkingCopy())
        return saveSheet();
    // The sheet is nobody's record: the table alone goes to the file.
    const FileStatus written = SaveContestFile(state_);
    if (!written) {
        showMessage(QString::fromStdString(written.message));
        return SheetSave::NotWritten;
    }
    return SheetSave::Saved;
}

void ScoreSheetPanel::undoCompute() {
    if (!ParticipantSelected(state_))
        return;
    const TInput& input = state_.SheetInput;
    // Put back the whole unit as it was before the last "Berechnen" of the shown round.
    if (calculationPending_)
        RestoreShownUnit(state_);
    ComputeScores(state_);
    showItemRows();
    showRound(input.Section, input.Round);
    if (state_.CataloguesLoaded)
        emit totalsShown();
}

void ScoreSheetPanel::clearClicked() {
    clearSheet();
}

void ScoreSheetPanel::bonusToggled() {
    if (!ParticipantSelected(state_)) {
        showMessage(QStringLiteral(" kein Teilnehmer ausgewaehlt!"));
        return;
    }
    const TInput& input = state_.SheetInput;
    // The snapshot holds the flag as it was before the click, so "Abbruch" restores it.
    SnapshotShownUnit(state_);
    state_.CurrentParticipant.Unit(input.Section, input.Round).BonusFlag = bonusBox_->isChecked();
    compute();
}

}  // namespace qm7
