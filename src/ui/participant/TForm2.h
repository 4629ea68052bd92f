// The participant data dialog: entering, changing and deleting a participant's
// identity data. The dialog's concerns live in files of their own:
//   TForm2.cpp              construction of the controls, showing, keys
//   ParticipantFields.cpp   ClearFields, LoadFields and reading the fields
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

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // What the dialog is shown for.
    enum Mode : int { NewMode = 0, ChangeMode = 1, DeleteMode = 2 };

    TForm2(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Set by a menu command before each showing, with the heading and the button
    // caption that go with the mode.
    void SetDialogMode(int mode);
    int DialogMode = NewMode;

    void FormShow();
    void ClearFields();
    void LoadFields();
    void BitBtn1Click();
    void BitBtn2Click();

    // The fields in dialog order: name, club, start number, model, channel, noise.
    OneBased<QLineEdit*, 6> Fields{};
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The messages of the dialog and of its commands.
    static QString MissingNameMessage();
    static QString TableFullMessage();
    static QString NoParticipantSelectedMessage();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ShowHeadingAndCaption();
    void ShowButtonCaption(bool deleting);
    bool FieldKey(int field, int key);
    bool SaveParticipant();
    void DeleteParticipant();
    bool ReadFields();
    bool ReadText(int field, std::string& target);
    bool ReadInteger(int field, int32_t& target);
    void ShowFileResult(const FileStatus& status);

    ContestState& state_;
    Dialogs& dialogs_;
};

}  // namespace qm7
