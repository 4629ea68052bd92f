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
class TForm3;

class RankingCommands {
public:
    // messageParent: the window over which a file error is shown (the main window).
    RankingCommands(ContestState& state, TForm3& form3, Dialogs& dialogs,
                    QWidget* messageParent = nullptr);

    // The main window's logo, printed in the header of the list.
    void SetLogo(const QImage& logo) { logo_ = logo; }
    // Where "gesamt.txt" goes; empty (the default) means the current directory.
    void SetOutputDirectory(const QString& directory) { outputDirectory_ = directory; }

    void GesamtergebnisClick();
    void Baubewertung1Click();
    void PflichtwertungClick();
    void KuerwertungClick();
    void FluggesamtwertungClick();

private:
    void ShowRanking(RankingKind kind);
    bool WriteGesamtFile();

    ContestState& state_;
    TForm3& form3_;
    Dialogs& dialogs_;
    QWidget* messageParent_;
    QImage logo_;
    QString outputDirectory_;
};

}  // namespace qm7
