// The contest file commands of the menu "Datei/Teilnehmer": "Alte Datei laden" (also
// offered whenever the main window becomes active while no contest is open) and "Neue
// Datei erstellen". They keep the start and data folders.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace qm7 {

struct ContestState;
class Dialogs;

class ContestFileCommands : public QObject {
    Q_OBJECT
public:
    // window: the main window, parent of the dialogs.
    ContestFileCommands(ContestState& state, Dialogs& dialogs, QWidget* window);

    void setFolders(const QString& startDirectory, const QString& dataDirectory);
    const QString& startDirectory() const { return startDirectory_; }
    const QString& dataDirectory() const { return dataDirectory_; }

    // "Alte Datei laden": asks for a contest file and reads it.
    void openContest();
    // "Neue Datei erstellen": asks for a name and creates an empty contest file.
    void newContest();

    // The open command runs (its dialogs activate and deactivate the window).
    bool opening() const { return opening_; }
    // Our own file dialog is up.
    bool fileDialogOpen() const { return fileDialogOpen_; }

signals:
    // The contest file shown in the status bar changed.
    void pathChanged(const QString& path);
    // A contest was read (or failed to be read) and its totals recomputed: the sheet is
    // to show them.
    void contestRead();

private:
    void showMessage(const std::string& message);

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    QString startDirectory_;
    QString dataDirectory_;
    bool opening_ = false;
    bool fileDialogOpen_ = false;
};

}  // namespace qm7
