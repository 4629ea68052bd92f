// What the program sets up once before its windows exist: its name (the caption of
// message boxes), its style and the German texts of Qt's own dialogs.
#pragma once

#include <QLocale>

class QApplication;

namespace qm7 {

// The language of the program's windows and of Qt's dialogs in it, whatever the system's.
QLocale ProgramLocale();

void SetUpApplication(QApplication& application);

}  // namespace qm7
