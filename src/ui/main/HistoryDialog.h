// "Datei/Teilnehmer → Frühere Stände…": the versions the history keeps of the open
// contest file, newest first, each with its time, its number of participants and what
// differs from the contest as it stands. A version is made the current contest again,
// whole ("Wiederherstellen") or one participant of it ("Teilnehmer wiederherstellen"),
// each after a question.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <vector>

#include "SaveHistory.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qm7 {

struct ContestState;
class Dialogs;

class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    HistoryDialog(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~HistoryDialog() override;

    // Reads the versions anew and lists them; the version selected stays selected.
    void refill();

    // A version's time as the dialog shows it: "14.06.2026 10:30:00".
    static QString timeText(const QDateTime& time);

signals:
    // A restore changed the table (and its file): the main window shows it anew.
    void contestRestored();

private:
    // The selected version, or nullptr.
    const HistoryVersion* selectedVersion() const;
    // Fills the participant choice from the selected version.
    void versionChosen();
    void restoreClicked();
    void restoreParticipantClicked();
    void updateButtons();

    ContestState& state_;
    Dialogs& dialogs_;
    std::vector<HistoryVersion> versions_;
    QTreeWidget* tree_ = nullptr;
    QLabel* hint_ = nullptr;
    QComboBox* participants_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* restoreParticipantButton_ = nullptr;
};

}  // namespace qm7
