/*
 * Collects the points the judges send from their phones and passes them to the score sheet on
 * command. The server calls back into this class in two ways: to build a judge's page from the
 * contest state and the arrived points, and to hand an entry to take(), which checks it, stores it
 * in arrived_ and signals it. Accepting works on the unit the sheet shows at that moment: the
 * sheet takes its values first, then the unit is dropped from arrived_. Tokens and arrived points
 * belong to one contest, so contestChanged() replaces both together.
 */
#include "PhoneJudgingCommands.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QNetworkInterface>
#include <QStringList>
#include <algorithm>

#include "ContestModel.h"
#include "Dialogs.h"
#include "JudgeServer.h"
#include "MenuItems.h"
#include "PhoneJudgingDialog.h"
#include "PhonePageJson.h"
#include "SheetGeometry.h"
#include "SheetTexts.h"
#include "Windows1252.h"

namespace qm7 {

// The loopback address goes in after the loop, so the list has an entry even without a network,
// and a network address comes first whenever there is one.
QList<QHostAddress> PhoneServerAddresses() {
    QList<QHostAddress> addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses.append(address);
    }
    addresses.append(QHostAddress(QHostAddress::LocalHost));
    return addresses;
}

PhoneJudgingCommands::PhoneJudgingCommands(ContestState& state, Dialogs& dialogs, QMenu* fileMenu,
                                           QMenu* settingsMenu, QWidget* client, QWidget* window,
                                           Sheet sheet)
    : QObject(window), state_(state), dialogs_(dialogs), window_(window), sheet_(std::move(sheet)) {
    setObjectName(QStringLiteral("PhoneJudgingCommands"));
    fileMenu->addSeparator();
    QAction* flying =
        AddMenuItem(fileMenu, "JetztFliegt1", QStringLiteral("Jetzt fliegt: gezeigte Einheit"));
    QAction* accept = AddMenuItem(fileMenu, "TelefonUebernehmen1",
                                  QStringLiteral("Punkte vom Telefon übernehmen"));
    QAction* others = AddMenuItem(fileMenu, "TelefonAndere1",
                                  QStringLiteral("Punkte vom Telefon für andere Einheiten…"));
    QAction* settings = AddMenuItem(settingsMenu, "PunktwerterTelefon1",
                                    QStringLiteral("Punktwerter-Eingabe per Telefon…"));
    connect(flying, &QAction::triggered, this, &PhoneJudgingCommands::setFlying);
    connect(accept, &QAction::triggered, this, &PhoneJudgingCommands::acceptPoints);
    connect(others, &QAction::triggered, this, &PhoneJudgingCommands::listOtherUnits);
    connect(settings, &QAction::triggered, this, &PhoneJudgingCommands::showSettings);

    mark_ = MakeButtonMark(client, QStringLiteral("JetztFliegt"), 172, QColor(0, 70, 160));
    mark_->setToolTip(
        QStringLiteral("Blau hinterlegte Punkte kamen vom Telefon und sind "
                       "noch nicht übernommen."));

    // Both callbacks read state_ and arrived_ when they are called, not now, so a page follows a
    // newly set flying unit without the server being told.
    server_ = new JudgeServer(
        [this](int32_t judge) { return PhonePageJson(PhonePageFor(state_, arrived_, judge)); },
        [this](const PhoneEntry& entry) { return take(entry); }, this);
    connect(server_, &JudgeServer::problem, this, &PhoneJudgingCommands::problem);
    // Needs server_ to exist, since the new tokens are handed to it at once.
    makeTokens();
}

PhoneJudgingCommands::~PhoneJudgingCommands() = default;

// Makes a token for every judge number up to MaxJudges, however many judges the sections have, so
// a change in their number needs no new links.
void PhoneJudgingCommands::makeTokens() {
    tokens_.clear();
    for (int32_t judge = 1; judge <= MaxJudges; ++judge)
        tokens_[judge] = NewJudgeToken();
    server_->setTokens(tokens_);
}

// Merges the judges' separate points into one map with the item first in the key: a value from
// judge 2 for item 3 ends up under {3, 2}. The map is empty when nothing has arrived for the unit.
PhoneJudgingCommands::Points PhoneJudgingCommands::pointsOf(const FlownUnit& unit) const {
    Points points;
    for (int32_t judge = 1; judge <= MaxJudges; ++judge) {
        for (const auto& [item, value] : arrived_.PointsOf(unit, judge))
            points[{item, judge}] = value;
    }
    return points;
}

// Falls back to the start number when no participant has it, so a message can still name the unit.
// The round follows the section's title except for SectionBuild: a flight unit of round 2 reads
// "name, title 2".
QString PhoneJudgingCommands::unitText(const FlownUnit& unit) const {
    const int32_t slot = ParticipantWithStartNumber(state_, unit.StartNumber);
    const QString name = slot > 0 ? FromWindows1252(state_.Participants[slot].Name)
                                  : QStringLiteral("Startnr. %1").arg(unit.StartNumber);
    QString title = FromWindows1252(state_.Config.Section(unit.Section).Title);
    if (unit.Section != SectionBuild)
        title += QStringLiteral(" %1").arg(unit.Round);
    return name + QStringLiteral(", ") + title;
}

// An entry that fails the check returns its problem as text and changes nothing. A good one is
// stored before the signals go out, so a receiver of pointsArrived that calls pointsOf() finds the
// new points.
std::variant<EntryTaken, QString> PhoneJudgingCommands::take(const PhoneEntry& entry) {
    if (const std::optional<std::string> problem = PhoneEntryProblem(state_, entry))
        return QString::fromUtf8(*problem);
    const EntryTaken taken = arrived_.Take(entry);
    // The unit's text and the suffix go in with a single arg() call; one after the other, a "%3"
    // inside a participant's name would be taken for the placeholder.
    emit notice(QStringLiteral("Punkte vom Telefon: Punktwerter %1 für %2%3")
                    .arg(entry.Judge)
                    .arg(unitText(entry.Unit), taken == EntryTaken::ForFlyingUnit
                                                   ? QString()
                                                   : QStringLiteral(" (fliegt nicht)")));
    emit pointsArrived(entry.Unit);
    return taken;
}

// The server is not stopped here, it just gets the new tokens. The mark comes last because it
// reads arrived_, which has to be emptied first.
void PhoneJudgingCommands::contestChanged() {
    arrived_ = ArrivedPoints();
    makeTokens();
    showMark();
}

// Flying wins over arrived points: a unit that is flying and also has points shows "jetzt fliegt".
// With no unit shown the mark is empty.
void PhoneJudgingCommands::showMark() {
    const std::optional<FlownUnit> shown = sheet_.shownUnit();
    QString text;
    if (shown && arrived_.Flying() && *arrived_.Flying() == *shown)
        text = QStringLiteral("jetzt fliegt");
    else if (shown && arrived_.HasPoints(*shown))
        text = QStringLiteral("vom Telefon");
    if (mark_->text() != text)
        mark_->setText(text);
}

bool PhoneJudgingCommands::switchOn(const QHostAddress& address, quint16 port) {
    QString error;
    if (!server_->start(address, port, &error)) {
        dialogs_.ShowMessage(window_, error);
        return false;
    }
    return true;
}

void PhoneJudgingCommands::switchOff() {
    server_->stop();
}

bool PhoneJudgingCommands::isOn() const {
    return server_->isRunning();
}

QHostAddress PhoneJudgingCommands::address() const {
    return server_->address();
}

quint16 PhoneJudgingCommands::port() const {
    return server_->port();
}

QString PhoneJudgingCommands::pageAddress(int32_t judge) const {
    return server_->pageAddress(judge).toString();
}

void PhoneJudgingCommands::showSettings() {
    if (!state_.ContestFileOpen) {
        dialogs_.ShowMessage(window_, QStringLiteral("Bitte zuerst einen Wettbewerb öffnen."));
        return;
    }
    // The largest number of judges among the sections that have rounds: with 3 judges in a section
    // of two rounds and 5 in one of no rounds, the dialog shows 3 links.
    int judges = 0;
    for (const int32_t section : Sections) {
        const TSectionConfig& config = state_.Config.Section(section);
        if (config.Rounds > 0)
            judges = std::max(judges, config.JudgeCount());
    }
    PhoneJudgingDialog dialog(*this, judges, window_);
    dialogs_.ShowModal(dialog);
}

// Without a selected participant the unit set flying before stays as it is.
void PhoneJudgingCommands::setFlying() {
    const std::optional<FlownUnit> shown = sheet_.shownUnit();
    if (!shown) {
        dialogs_.ShowMessage(window_, QStringLiteral(" kein Teilnehmer ausgewaehlt!"));
        return;
    }
    arrived_.SetFlying(*shown);
    emit notice(QStringLiteral("Jetzt fliegt: ") + unitText(*shown));
    showMark();
}

void PhoneJudgingCommands::acceptPoints() {
    const std::optional<FlownUnit> shown = sheet_.shownUnit();
    if (!shown || !arrived_.HasPoints(*shown)) {
        dialogs_.ShowMessage(window_, QStringLiteral("Für die gezeigte Einheit sind keine "
                                                     "Punkte vom Telefon angekommen."));
        return;
    }
    // The sheet calls this question back for a typed value that differs from the phone's; "no"
    // keeps the typed one and does not count in taken.
    const int taken =
        sheet_.accept([this](int32_t item, int32_t judge, const QString& typed, double phone) {
            return dialogs_.AskYesNo(
                window_, QStringLiteral("Punktwerter %1, Position %2: getippt %3, vom Telefon %4.\n"
                                        "Den Wert vom Telefon übernehmen?")
                             .arg(judge)
                             .arg(item)
                             .arg(typed, QString::fromLatin1(PointsText(phone)).trimmed()));
        });
    // Runs whatever the answers were, so a declined value is not offered a second time.
    arrived_.Forget(*shown);
    showMark();
    emit notice((taken == 1 ? QStringLiteral("1 Punkt") : QStringLiteral("%1 Punkte").arg(taken)) +
                QStringLiteral(" vom Telefon übernommen – bitte speichern."));
}

void PhoneJudgingCommands::listOtherUnits() {
    const auto others = arrived_.OtherUnits();
    if (others.empty()) {
        dialogs_.ShowMessage(window_, QStringLiteral("Es sind keine Punkte vom Telefon für "
                                                     "andere Einheiten angekommen."));
        return;
    }
    QString text = QStringLiteral("Punkte vom Telefon für Einheiten, die nicht fliegen:\n");
    // One line per unit with its judges joined, such as "Punktwerter 1, 3" when judges 1 and 3
    // sent points for it.
    for (const auto& [unit, judges] : others) {
        QStringList numbers;
        for (const int32_t judge : judges)
            numbers.append(QString::number(judge));
        text += QStringLiteral("\n%1: Punktwerter %2").arg(unitText(unit), numbers.join(u", "));
    }
    text += QStringLiteral("\n\nSie werden gezeigt, wenn die Einheit auf dem Bogen steht.");
    dialogs_.ShowMessage(window_, text);
}

}  // namespace qm7
