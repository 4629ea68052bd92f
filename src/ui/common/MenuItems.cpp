/*
 * Adds menus and menu items with a caption for the user and a separate object name that does not
 * depend on the caption's wording.
 */
#include "MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qm7 {

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* AddNamedMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace qm7
