// The participant commands of the menu "Datei/Teilnehmer": new participant, change and
// delete the selected one through the participant dialog; after the dialog the table is
// kept ordered by start number. Importing participants from a registration list through
// its preview.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace qm7 {

struct ContestState;
class Dialogs;
class ParticipantDialog;

class ParticipantCommands : public QObject {
    Q_OBJECT
public:
    // window: the main window, over which messages are shown.
    ParticipantCommands(ContestState& state, Dialogs& dialogs, QWidget* window);

    // Where the participant dialog is found when a command needs it.
    void setDialog(std::function<ParticipantDialog&()> dialog) { dialog_ = std::move(dialog); }

    void newParticipant();
    void changeParticipant();
    void deleteParticipant();
    // Asks for a list, shows its preview at the window's zoom and, on "Importieren",
    // brings its rows into the contest and saves it once.
    void importParticipants(int zoom);

signals:
    // The table was sorted anew; the list is to show it with the selected entry.
    void tableSorted();

private:
    void sortParticipants();

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    std::function<ParticipantDialog&()> dialog_;
};

}  // namespace qm7
