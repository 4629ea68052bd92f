// Menus and their items made with the designed names as object names, by which tests
// and the design find them.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace qm7 {

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption);
QMenu* AddNamedMenu(QMenuBar* bar, const char* name, const QString& caption);

}  // namespace qm7
