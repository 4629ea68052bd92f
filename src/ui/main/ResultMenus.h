// The list items of the menus "Drucken" and "Ergebnis" and the item "Urkunde": the
// rankings, the judges' analysis and the check of the placings, the participant list,
// the score reports, the exports, the cup's season table and the certificates, captioned
// after the configuration.
#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace qm7 {

struct ContestState;
class CertificateWindow;
class CupWindow;
class Dialogs;
class RankingCommands;
class ResultListWindow;

class ResultMenus : public QObject {
    Q_OBJECT
public:
    // Fills the two menus and takes the item "Urkunde" of the menu bar; window is the
    // main window, over which messages are shown.
    ResultMenus(ContestState& state, Dialogs& dialogs, QMenu* printMenu, QMenu* resultMenu,
                QAction* certificateItem, QWidget* window);
    ~ResultMenus() override;

    // Connects the items to the windows that show the lists and certificates, each asked
    // for when an item needs it (an empty function: no such window); logo gives the
    // picture printed in the lists' header.
    void connectWindows(std::function<ResultListWindow&()> resultList,
                        std::function<CertificateWindow&()> certificates,
                        std::function<QImage()> logo);
    // The items of "Drucken" offered by the configuration, with its short names.
    void setPrintCaptions();
    // The items of "Ergebnis" offered by the configuration, with its titles.
    void setResultCaptions();

private:
    RankingCommands& rankings();

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    std::function<ResultListWindow&()> resultList_;
    std::unique_ptr<RankingCommands> rankings_;  // made with the result window

    // "Drucken"
    QAction* printParticipantList_ = nullptr;
    QAction* printOneReport_ = nullptr;
    QAction* printAllReports_ = nullptr;
    QAction* printOverall_ = nullptr;
    QAction* printBuild_ = nullptr;
    QAction* printFlight_ = nullptr;
    QAction* printCompulsory_ = nullptr;
    QAction* printFree_ = nullptr;
    QAction* previewAllReports_ = nullptr;
    QAction* pdfAllReports_ = nullptr;
    // "Ergebnis"
    QAction* showBuild_ = nullptr;
    QAction* showCompulsory_ = nullptr;
    QAction* showFree_ = nullptr;
    QAction* showFlight_ = nullptr;
    QAction* showOverall_ = nullptr;
    QAction* showJudges_ = nullptr;
    QAction* showFirmness_ = nullptr;
    QAction* exportResults_ = nullptr;
    QAction* exportParticipants_ = nullptr;
    QAction* cup_ = nullptr;
    CupWindow* cupWindow_ = nullptr;  // made when first asked for
    QAction* certificates_ = nullptr;
};

}  // namespace qm7
