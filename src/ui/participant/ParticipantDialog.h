// The participant data dialog: entering, changing and deleting a participant's
// identity data. The dialog's concerns live in files of their own:
//   ParticipantDialog.cpp   construction of the controls, showing, keys
//   ParticipantFields.cpp   clearing, loading and reading the fields
//   ParticipantSaving.cpp   the two buttons: saving, deleting, abort
#pragma once

#include <QDialog>

#include "ContestModel.h"
#include "OneBased.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm7 {

class Dialogs;
struct FileStatus;

class ParticipantDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog is shown for.
    enum Mode : int { NewMode = 0, ChangeMode = 1, DeleteMode = 2 };

    ParticipantDialog(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Set by a menu command before each showing, with the heading and the button
    // caption that go with the mode.
    void setMode(int mode);
    int mode() const { return mode_; }

    // Fills the fields as the mode asks when the dialog is shown.
    void prepareFields();
    void clearFields();
    void loadFields();
    // "Speichern" or "Löschen", and "Abbruch".
    void okClicked();
    void cancelClicked();

    // The messages of the dialog and of its commands.
    static QString missingNameMessage();
    static QString tableFullMessage();
    static QString noParticipantSelectedMessage();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showHeadingAndCaption();
    void showButtonCaption(bool deleting);
    bool fieldKey(int field, int key);
    bool saveParticipant();
    void deleteParticipant();
    bool readFields();
    bool readText(int field, std::string& target);
    bool readInteger(int field, int32_t& target);
    void showFileResult(const FileStatus& status);

    ContestState& state_;
    Dialogs& dialogs_;
    int mode_ = NewMode;
    // The fields in dialog order: name, club, start number, model, channel, noise.
    OneBased<QLineEdit*, 6> fields_{};
    QLabel* heading_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace qm7
