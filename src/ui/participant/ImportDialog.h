// The preview of a participant import: the rows of a registration list as they will be
// stored, a choice of field above each of the list's columns, what becomes of every row
// and what is wrong with it, and the choice for participants already in the contest.
// Nothing changes before "Importieren"; the caller brings the plan into the contest.
#pragma once

#include <QDialog>
#include <QList>
#include <vector>

#include "ParticipantImport.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace qm7 {

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // fileName: the list's name as the user knows it (shown, not read).
    ImportDialog(const ContestState& state, ImportTable table, const QString& fileName,
                 QWidget* parent = nullptr);

    // The plan of the rows with the columns and the choice as they stand.
    const ImportPlan& plan() const { return plan_; }
    const std::vector<ImportColumn>& columns() const { return columns_; }
    KnownParticipant known() const;

    // The summary line, e.g. "12 neu, 1 überspringen, 2 abgewiesen".
    static QString summaryText(const ImportPlan& plan);
    // What becomes of a row: "neu", "aktualisieren", "überspringen", "abgewiesen".
    static QString actionText(ImportAction action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls(const QString& fileName);
    // A column's field was chosen anew: a field chosen for two columns leaves the other.
    void columnChosen(int column);
    // Plans the rows anew and shows them.
    void replan();
    void showRows();
    QString cellText(const ImportTable::Row& row, const ImportRow& planned, int column) const;

    const ContestState& state_;
    ImportTable table_;
    std::vector<ImportColumn> columns_;
    ImportPlan plan_;

    QLabel* fileLabel_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QList<QComboBox*> choices_;  // one per column of the list
    QRadioButton* skipKnown_ = nullptr;
    QRadioButton* updateKnown_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool sized_ = false;
};

}  // namespace qm7
