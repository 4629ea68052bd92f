// "Ergebnis → Cup-Wertung…": the season table of a cup over contest files chosen from
// any folders. The rule (title, ranking, points per placing, best results, aliases) is
// set in the window or loaded from a cup.ini and saved to one. Before the table is made,
// pilots that look alike (one letter apart, same club) are offered for an alias. The
// table is shown, printed, previewed and saved as PDF in the result list window, like
// the other lists, and saved as HTML page or CSV file from here.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CupStandings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace qm7 {

class Dialogs;
class ResultListWindow;

class CupWindow : public QDialog {
    Q_OBJECT
public:
    // resultList: the window the table is shown and printed in, asked for when needed.
    CupWindow(Dialogs& dialogs, std::function<ResultListWindow&()> resultList,
              QWidget* parent = nullptr);

    // The picture printed in the table's header (the main window's logo).
    void setPrintPicture(const QImage& picture) { logo_ = picture; }

    // The buttons.
    void addContestClicked();     // "Wettbewerb hinzufügen…"
    void removeContestClicked();  // "Entfernen": the selected contest
    void loadRuleClicked();       // "Regel laden…"
    void saveRuleClicked();       // "Regel speichern…"
    void makeTableClicked();      // "Tabelle erstellen"
    void saveHtmlClicked();       // "Als HTML speichern…"
    void saveCsvClicked();        // "Als CSV speichern…"

    const std::vector<std::string>& contestFiles() const { return contestFiles_; }
    const CupRule& rule() const { return rule_; }
    // The table last made; none before.
    const std::optional<CupTable>& table() const { return table_; }

private:
    void createControls();
    void showRule();
    // The rule of the fields; false, with a message, when a field cannot be taken.
    bool takeRuleFromFields();
    // Offers each pair of look-alike pilots for an alias, but for pairs declined before.
    void offerAliases(const std::vector<CupContest>& contests);
    void saveTable(const QString& extension, const QString& filter, const std::string& bytes);

    Dialogs& dialogs_;
    std::function<ResultListWindow&()> resultList_;
    QImage logo_;
    CupRule rule_;
    std::vector<std::string> contestFiles_;
    std::optional<CupTable> table_;
    std::set<std::string> declined_;  // look-alike pairs answered "Nein", not asked again

    QLineEdit* title_ = nullptr;
    QComboBox* ranking_ = nullptr;
    QLineEdit* points_ = nullptr;
    QSpinBox* best_ = nullptr;
    QLabel* aliases_ = nullptr;
    QListWidget* contests_ = nullptr;
};

}  // namespace qm7
