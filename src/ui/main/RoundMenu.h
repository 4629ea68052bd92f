// The menu "Einstellungen" with its eight choices of counted rounds, and the three blue
// labels that name the build judging and the counted rounds; both follow the configuration.
#pragma once

#include <QObject>

#include "OneBased.h"

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace qm7 {

struct ContestState;

class RoundMenu : public QObject {
    Q_OBJECT
public:
    // Fills menu with the choices and puts the labels into the client area.
    RoundMenu(ContestState& state, QMenu* menu, QWidget* client);

    // Marks choice 1..8 and takes its pair of counted rounds; any other number marks none.
    void markChoice(int choice);
    // Marks the choice of the pair (none when no choice has it).
    void markCounts(int compulsory, int free);
    // The labels with the counted rounds.
    void showCounts();
    // The choices offered by the configuration, with its titles.
    void setCaptions();

signals:
    // The user picked choice 1..8.
    void choicePicked(int choice);

private:
    ContestState& state_;
    OneBased<QAction*, 8> choices_{};  // PFL_1 .. PFL_3_Kuer_2
    QLabel* buildLabel_ = nullptr;
    QLabel* compulsoryLabel_ = nullptr;
    QLabel* freeLabel_ = nullptr;
};

}  // namespace qm7
