// The check entry of one judged unit: a second person types the unit's points into an
// empty grid of the same items and judges, without seeing the first entry. "Vergleichen"
// compares both; where they differ, each field is shown with both values side by side
// and the user chooses the first, the second or a third value typed, and "Übernehmen"
// ends the dialog with the chosen values. "Abbrechen" changes nothing.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <vector>

#include "ContestModel.h"
#include "OneBased.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qm7 {

class Dialogs;

// What the grid shows of the unit.
struct CheckEntryShape {
    QString unitName;       // "Anna, Pflicht Durchgang 1"
    QStringList itemNames;  // one per item row, as the sheet names them
    int judges = 0;
    bool bonus = false;  // the section has a bonus box
    bool extra = false;  // the section has extra points
};

class CheckEntryDialog : public QDialog {
    Q_OBJECT
public:
    // first: the unit as saved, the first entry.
    CheckEntryDialog(const CheckEntryShape& shape, const TJudgedUnit& first, Dialogs& dialogs,
                     QWidget* parent = nullptr);

    // After acceptance: true when both entries agreed, false when differences were decided.
    bool agreed() const { return agreed_; }
    // After acceptance: the first entry with every decided value put in.
    const TJudgedUnit& chosen() const { return chosen_; }

    // The fields where the entries differ, as shown ("Punktwerter 2, Farbgebung: erste
    // Eingabe 7.5, Kontrolle 8.5").
    QStringList differenceTexts() const;

private:
    // One field of the unit: a point (item, judge), an extra point (0, k) or the bonus
    // flag (0, 0).
    struct Field {
        int item = 0;
        int index = 0;
    };
    struct Difference {
        Field field;
        double first = 0;
        double second = 0;
        QRadioButton* takeFirst = nullptr;
        QRadioButton* takeSecond = nullptr;
        QRadioButton* takeOther = nullptr;
        QLineEdit* other = nullptr;
    };

    void createEntryPage(QWidget* page);
    void compareClicked();
    void takeClicked();
    // Reads the grid into second; false, with the faulty field named and focused, when a
    // field holds no point.
    bool readEntry(TJudgedUnit& second);
    void showDifferences();
    void enableTake();
    // The value chosen for a difference; false while none is chosen or the third is no point.
    bool choiceOf(const Difference& d, double& value) const;
    QString fieldName(const Field& field) const;
    void showMessage(const QString& text);

    CheckEntryShape shape_;
    TJudgedUnit first_;
    TJudgedUnit chosen_;
    Dialogs& dialogs_;
    bool agreed_ = false;

    QStackedWidget* pages_ = nullptr;
    QWidget* differencePage_ = nullptr;
    OneBased<OneBased<QLineEdit*, MaxJudges>, MaxItems> pointEdits_{};
    OneBased<QLineEdit*, MaxExtraPoints> extraEdits_{};
    QCheckBox* bonusBox_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* takeButton_ = nullptr;
    std::vector<Difference> differences_;
};

}  // namespace qm7
