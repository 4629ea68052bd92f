// The five ranking commands of the menus "Ergebnis" and "Drucken": each brings totals
// and placings up to date, fills the result list window with its list in placing order
// and shows it; the overall command also writes "gesamt.txt".
#pragma once

#include <QImage>
#include <QString>

#include "ContestModel.h"
#include "Rankings.h"

class QWidget;

namespace qm7 {

class Dialogs;
class ResultListWindow;

class RankingCommands {
public:
    // messageParent: the window over which a file error is shown (the main window).
    RankingCommands(ContestState& state, ResultListWindow& resultList, Dialogs& dialogs,
                    QWidget* messageParent = nullptr);

    // The main window's logo, printed in the header of the list.
    void setLogo(const QImage& logo) { logo_ = logo; }
    // Where "gesamt.txt" goes; empty (the default) means the current directory.
    void setOutputDirectory(const QString& directory) { outputDirectory_ = directory; }

    void showOverallRanking();
    void showBuildRanking();
    void showCompulsoryRanking();
    void showFreeRanking();
    void showFlightRanking();

private:
    void showRanking(RankingKind kind);
    bool writeGesamtFile();

    ContestState& state_;
    ResultListWindow& resultList_;
    Dialogs& dialogs_;
    QWidget* messageParent_;
    QImage logo_;
    QString outputDirectory_;
};

}  // namespace qm7
