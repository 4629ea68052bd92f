// The score sheet of the main window: the item rows with their numbers, texts and K
// values, the judges' points, the sums, the bonus box, the extra points, the totals and
// the buttons "Speichern", "Berechnen", "Löschen", "Abbruch". It shows and reads the
// working copy's unit of the section and round in SheetInput.
#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

#include "ContestModel.h"
#include "OneBased.h"
#include "PhoneJudging.h"
#include "PhonePointsOnSheet.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qm7 {

class Dialogs;
class DoubtfulMarks;

// What a save of the score sheet came to.
enum class SheetSave { Saved, NoParticipant, FaultyData, NotWritten };

class ScoreSheetPanel : public QObject {
    Q_OBJECT
public:
    // Creates the controls at their designed places in the client area.
    ScoreSheetPanel(ContestState& state, Dialogs& dialogs, QWidget* client);

    // Lays the sheet out for the section in SheetInput: rows, columns, captions. Only
    // what differs from the layout shown is touched; the points keep their texts until
    // showRound writes those of the unit.
    void layOut();
    // The item rows as the shown unit numbers them.
    void showItemRows();
    // The rows numbered in catalogue order and the sheet emptied, for nobody selected.
    void showCatalogueOrder();
    // The points, bonus and extra points of the unit, then its totals.
    void showRound(int section, int round);
    void showTotals(int section, int round);
    // "Löschen": every point and total back to zero.
    void clearSheet();
    // Unticks the bonus box as a click would.
    void untickBonus();

    // "Speichern" (also run before another section, round or contest is shown).
    SheetSave saveSheet();
    // What closing or picking another participant would lose: the table holds changes no
    // save brought to the file, or the sheet or the working copy holds entries the table
    // does not.
    bool hasUnsavedPoints() const;
    // Saves what hasUnsavedPoints finds: the sheet as "Speichern" does while it shows the
    // selected participant, else the table alone.
    SheetSave saveUnsaved();
    // "Berechnen" was pressed and not yet saved or undone.
    bool calculationPending() const { return calculationPending_; }
    void dropPendingCalculation() { calculationPending_ = false; }

    // Points farther than distance from the median of the other judges of their item are
    // marked as typed; 0 marks nothing.
    void setDoubtfulDistance(double distance);

    // Where the judges' points from their phones come from: the points arrived for a
    // unit, (item, judge) -> points.
    void setPhonePointsSource(std::function<PhonePointsOnSheet::Points(const FlownUnit&)> source);
    // The unit the sheet shows, when it shows the selected participant.
    std::optional<FlownUnit> shownUnit() const;
    // Shows the points arrived for the unit shown anew (after more arrived).
    void showPhonePoints();
    // Phone points are shown and not yet taken.
    bool showsPhonePoints() const;
    // "Übernehmen": the phone points shown become typed, a typed point that differs only
    // as ask decides. Returns how many fields took a phone's value.
    int acceptPhonePoints(const PhonePointsOnSheet::Ask& ask);

    // The sheet's controls in tab order.
    QList<QWidget*> focusChain() const;

signals:
    // The shown totals changed; the status line follows them.
    void totalsShown();

public slots:
    void computeClicked();
    void saveClicked();
    void undoCompute();
    void clearClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The sheet shows the working copy of the selected participant.
    bool showsWorkingCopy() const;
    void createControls();
    void createButtons();
    void bonusToggled();
    void compute();
    // A save's part before the write: the sheet read, computed, shown and put in the table.
    SheetSave takeSheet();
    // What reading the fields came to: all taken into the working copy, or a field that
    // is no number named and focused, the working copy left as it was.
    enum class SheetRead { Taken, FaultyField };
    SheetRead readSheet(int section, int round);
    // Reads the shown unit's fields into record; returns the first faulty field (and its
    // place in words) or nullptr.
    QLineEdit* readSheetInto(TParticipant& record, int section, int round, QString& place) const;
    void itemNumberLeft(int row);
    bool enterPressed(QObject* field);
    // The texts of an item row: its number, name and K value.
    struct RowTexts {
        QString number;
        QString name;
        QString kFactor;
    };
    RowTexts entryTexts(int entry) const;
    // Shows rows[k] in row k + 1.
    void showRows(const QList<RowTexts>& rows);
    void setItemRow(int row, const RowTexts& texts);
    // The names a screen reader gives the row's fields: the item, and the judge of each
    // points field ("Farbgebung, Punktwerter 2").
    void nameRowControls(int row, const QString& item);
    // Tells the rows' name labels which beginnings they share, so that cut texts differ.
    void distinguishItemRows();
    void shadeDroppedJudges(int judges, int low, int high);
    void showMessage(const QString& text);

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* client_;
    bool calculationPending_ = false;

    // Control tables, indexed from 1.
    OneBased<QLineEdit*, MaxItems> itemNumberEdits_{};
    OneBased<QLabel*, MaxItems> itemNameLabels_{};
    OneBased<QLabel*, MaxItems> kFactorLabels_{};
    OneBased<OneBased<QLineEdit*, MaxJudges>, MaxItems> pointEdits_{};
    OneBased<QLabel*, MaxJudges> judgeHeaderLabels_{};
    OneBased<QLabel*, MaxJudges> judgeSumLabels_{};
    OneBased<bool, MaxJudges> judgeSumShaded_{};
    OneBased<QLineEdit*, MaxExtraPoints> extraPointEdits_{};
    QLabel* scoreCaption_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QCheckBox* bonusBox_ = nullptr;
    QLabel* bonusLabel_ = nullptr;
    QLabel* extraCaption_ = nullptr;
    QLabel* extraSumLabel_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* computeButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    DoubtfulMarks* doubtful_ = nullptr;
    PhonePointsOnSheet* phone_ = nullptr;
    std::function<PhonePointsOnSheet::Points(const FlownUnit&)> phoneSource_;
};

}  // namespace qm7
