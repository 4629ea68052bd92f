// What the program sets up once before its windows exist: its name (the caption of
// message boxes), its style and the German texts of Qt's own dialogs.
#pragma once

class QApplication;

namespace qm7 {

void SetUpApplication(QApplication& application);

}  // namespace qm7
