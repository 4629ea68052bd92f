// The participant data dialog: entering, changing and deleting a participant's
// identity data.
#pragma once

#include <QDialog>

#include "ContestModel.h"

namespace qm7 {

class Dialogs;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);

private:
    ContestState& state_;
    Dialogs& dialogs_;
};

}  // namespace qm7
