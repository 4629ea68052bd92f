// "Einstellungen → Koeffizienten…": the build and the flight catalogue as tables, edited
// together. The dialog writes nothing; its owner writes what build() and flight() give.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "KFactorCatalogueReader.h"

class QLabel;
class QPushButton;

namespace qm7 {

class Dialogs;
class CataloguePage;

class CatalogueDialog : public QDialog {
    Q_OBJECT
public:
    // Edits the two catalogues as read; state tells who uses which entry.
    CatalogueDialog(const CatalogueRead& build, const CatalogueRead& flight,
                    const ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~CatalogueDialog() override;

    CatalogueRead build() const;  // as edited (Complete = true, Count set)
    CatalogueRead flight() const;
    // For each position before the edit (index 0 unused), its position after it.
    std::vector<int> buildPositions() const;
    std::vector<int> flightPositions() const;

private:
    // Shows the first problem of either page and lets OK through only without one.
    void checkValues();

    std::array<CataloguePage*, 2> pages_{};
    QLabel* messageLine_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace qm7
