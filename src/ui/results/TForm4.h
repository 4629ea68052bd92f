// The certificate window: a participant's name and placing on the template picture.
#pragma once

#include <QMainWindow>

#include "ContestModel.h"

namespace qm7 {

class Dialogs;

class TForm4 : public QMainWindow {
    Q_OBJECT
public:
    TForm4(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);

private:
    ContestState& state_;
    Dialogs& dialogs_;
};

}  // namespace qm7
