// The check entry and the checked units: "Datei/Teilnehmer → Kontrolleingabe" for the
// unit shown, the mark "geprüft" beside the sheet's buttons, and "Ergebnis → Prüfstand".
// Keeps the contest's check state, read from the check file beside the contest file
// whenever another contest is opened or created, written there after each check.
#pragma once

#include <QImage>
#include <QObject>
#include <functional>

#include "CheckState.h"

class QLabel;
class QMenu;
class QWidget;

namespace qm7 {

struct ContestState;
class Dialogs;
class ResultListWindow;

class CheckCommands : public QObject {
    Q_OBJECT
public:
    // Adds "Kontrolleingabe" to fileMenu and "Prüfstand" to resultMenu and the mark to
    // the client area; window is the main window, over which dialogs are shown.
    // saveFirst asks to save or drop unsaved points of the sheet; false: the user stays.
    CheckCommands(ContestState& state, Dialogs& dialogs, QMenu* fileMenu, QMenu* resultMenu,
                  QWidget* client, QWidget* window, std::function<bool()> saveFirst);

    // Where "Prüfstand" is shown (asked for when needed), and the picture of its header.
    void connectWindows(std::function<ResultListWindow&()> resultList,
                        std::function<QImage()> logo);

    // Another contest is open (or none): its check file is read, the one before dropped.
    void contestChanged();
    // The mark follows the unit the sheet shows.
    void showMark();

    const CheckState& checks() const { return checks_; }

    // "Kontrolleingabe" for the unit shown.
    void checkEntry();
    // "Prüfstand".
    void showCheckList();

signals:
    // The check entry wrote chosen values into the shown participant's unit and saved
    // them: the sheet is to show the participant anew.
    void unitChanged();

private:
    void showMessage(const QString& text);

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    std::function<bool()> saveFirst_;
    std::function<ResultListWindow&()> resultList_;
    std::function<QImage()> logo_;
    CheckState checks_;
    QLabel* mark_ = nullptr;
};

}  // namespace qm7
