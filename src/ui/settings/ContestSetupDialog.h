// "Wettbewerb einrichten": the contest configuration in a dialog, one tab per section.
// The dialog only edits a copy; the caller writes "qm7.ini" and applies the result.
//
// Every value is checked as typed: the allowed range stands beside each number, a
// German message line names the first thing wrong, and "OK" stays disabled until it is
// put right. A field the user leaves alone keeps its value exactly as passed in, also a
// value the dialog would not let the user type (a bonus above 100 from a hand-edited
// file, the default entries of items beyond the item count).
//
// Object names, for tests and anybody holding the design:
//   "descriptionEdit"                 the first line's free text (QLineEdit)
//   "sectionTabs"                     the tabs "Baubewertung", "Pflicht", "Kür" (QTabWidget)
//   per section, PREFIX "build", "compulsory" or "free":
//   "buildHeldBox"                    the build judging held or not (QCheckBox)
//   "compulsoryRoundsBox", "freeRoundsBox"   rounds 0-3, 0 = not held (QSpinBox)
//   "PREFIXItemsBox"                  number of items 1-15 (QSpinBox)
//   "PREFIXJudgesBox"                 number of judges 1-5 (QSpinBox)
//   "PREFIXBonusBox"                  bonus percent 0-100 (QSpinBox)
//   "PREFIXExtraBox"                  extra points on or off (QCheckBox)
//   "PREFIXTitleEdit", "PREFIXShortNameEdit"   title and short name (QLineEdit)
//   "PREFIXEntry1" .. "PREFIXEntry15" the catalogue entry of each item (QComboBox; its
//                                     item data is the entry's number); the rows beyond
//                                     the item count are hidden
//   "messageLabel"                    what is wrong, empty when nothing is (QLabel)
//   "buttonBox"                       "OK" and "Abbrechen" (QDialogButtonBox)
#pragma once

#include <QDialog>
#include <array>

#include "ContestModel.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace qm7 {

class SectionSetupPage;

class ContestSetupDialog : public QDialog {
    Q_OBJECT
public:
    // Edits config; the items choose their default entry from buildCatalogue (the build
    // judging) or flightCatalogue (compulsory and free rounds).
    ContestSetupDialog(const TContestConfig& config, const TKFactorCatalogue& buildCatalogue,
                       const TKFactorCatalogue& flightCatalogue, QWidget* parent = nullptr);
    // The configuration as edited (what OK accepted).
    TContestConfig config() const;

private:
    // Shows the first problem of the fields and enables "OK" when there is none.
    void checkFields();
    QString firstProblem() const;

    TContestConfig original_;
    QLineEdit* descriptionEdit_ = nullptr;
    std::array<SectionSetupPage*, 3> pages_{};
    QLabel* messageLabel_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace qm7
