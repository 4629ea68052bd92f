// The judges' entry by phone: "Einstellungen → Punktwerter-Eingabe per Telefon…" turns
// the small web server on or off and shows each judge's link and QR code; "Jetzt fliegt"
// sets the unit the sheet shows as the one being flown; the points arriving are kept here
// per unit and judge until "Punkte vom Telefon übernehmen" puts them on the sheet as
// typed (then "Speichern" as usual). Points for another unit than the one flying are
// kept and listed, never put into the wrong unit.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "PhoneJudging.h"

class QLabel;
class QMenu;
class QWidget;

namespace qm7 {

struct ContestState;
class Dialogs;
class JudgeServer;

class PhoneJudgingCommands : public QObject {
    Q_OBJECT
public:
    // (item, judge) -> points
    using Points = std::map<std::pair<int32_t, int32_t>, double>;
    // What the sheet offers: the unit it shows, and taking the phone points it shows
    // (ask decides a typed point that differs; returns how many fields took one).
    struct Sheet {
        std::function<std::optional<FlownUnit>()> shownUnit;
        std::function<int(const std::function<bool(int32_t item, int32_t judge,
                                                   const QString& typed, double phone)>& ask)>
            accept;
    };

    // Adds the items to fileMenu ("Datei/Teilnehmer") and settingsMenu ("Einstellungen")
    // and the mark "jetzt fliegt" beside the sheet; window is the main window.
    PhoneJudgingCommands(ContestState& state, Dialogs& dialogs, QMenu* fileMenu,
                         QMenu* settingsMenu, QWidget* client, QWidget* window, Sheet sheet);
    ~PhoneJudgingCommands() override;

    // The points arrived for a unit, for the sheet.
    Points pointsOf(const FlownUnit& unit) const;
    const ArrivedPoints& arrived() const { return arrived_; }

    // Another contest is open (or none): new tokens (the old links are dead), nothing
    // flying, the points kept for the contest before dropped.
    void contestChanged();
    // The mark follows the unit the sheet shows.
    void showMark();

    // The server for the address and port; false with a German message shown.
    bool switchOn(const QHostAddress& address, quint16 port);
    void switchOff();
    bool isOn() const;
    // Where the server listens while on.
    QHostAddress address() const;
    quint16 port() const;
    // A judge's page address while on.
    QString pageAddress(int32_t judge) const;

    // "Einstellungen → Punktwerter-Eingabe per Telefon…".
    void showSettings();
    // "Jetzt fliegt": the unit the sheet shows.
    void setFlying();
    // "Punkte vom Telefon übernehmen".
    void acceptPoints();
    // "Punkte vom Telefon für andere Einheiten…".
    void listOtherUnits();

signals:
    // Points arrived for the unit: the sheet shows them when it shows that unit.
    void pointsArrived(const qm7::FlownUnit& unit);
    // A German message for the status line: points arrived, a unit set flying.
    void notice(const QString& text);
    // Something went wrong in the server (German), shown in the status line in red.
    void problem(const QString& text);

private:
    std::variant<EntryTaken, QString> take(const PhoneEntry& entry);
    void makeTokens();
    QString unitText(const FlownUnit& unit) const;

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* window_;
    Sheet sheet_;
    ArrivedPoints arrived_;
    JudgeServer* server_ = nullptr;
    std::map<int32_t, QByteArray> tokens_;
    QLabel* mark_ = nullptr;
};

// The addresses a phone in the local network can reach this computer at, the first one
// the default: the non-loopback IPv4 addresses, then the loopback address.
QList<QHostAddress> PhoneServerAddresses();

}  // namespace qm7
