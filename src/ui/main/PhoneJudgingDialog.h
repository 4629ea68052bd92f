// "Punktwerter-Eingabe per Telefon": the address and port the server listens on, the
// button that turns it on or off, and per judge the link to the judge's page and its QR
// code to scan with the phone.
#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qm7 {

class PhoneJudgingCommands;

class PhoneJudgingDialog : public QDialog {
    Q_OBJECT
public:
    // judges: the most judges of a section held; each gets a link.
    PhoneJudgingDialog(PhoneJudgingCommands& commands, int judges, QWidget* parent);

private:
    void switchClicked();
    void showState();

    PhoneJudgingCommands& commands_;
    QComboBox* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QPushButton* switch_ = nullptr;
    QLabel* state_ = nullptr;
    QList<QLabel*> links_;
    QList<QLabel*> codes_;
};

}  // namespace qm7
