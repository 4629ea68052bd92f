// The small web server that lets judges enter their points on their phones: it listens
// on the one address the scorer chose, serves each judge's page and what the page needs
// under that judge's token, and hands every sending of points to its owner, who keeps
// them until the scorer takes them. Nothing else is served; a wrong or old token gets
// nothing. Requests are limited in size and rate, and nothing blocks the window: the
// server works in the window's event loop with sockets that never wait.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <variant>

#include "HttpRequest.h"
#include "PhoneJudging.h"

class QTcpServer;
class QTcpSocket;

namespace qm7 {

// A new random token for a judge: 32 hexadecimal digits from the system's generator.
QByteArray NewJudgeToken();

class JudgeServer : public QObject {
    Q_OBJECT
public:
    // What a judge's page shows now (the unit flying, its items, the judge's arrived
    // points), made by the owner for a judge.
    using PageState = std::function<QJsonObject(int32_t judge)>;
    // Keeps a judge's sending and says for which unit, or why it was refused (German).
    using TakeEntry = std::function<std::variant<EntryTaken, QString>(const PhoneEntry&)>;

    JudgeServer(PageState state, TakeEntry take, QObject* parent = nullptr);
    ~JudgeServer() override;

    // Listens on the address and port (0: any free port); false with the reason in
    // German when it cannot.
    bool start(const QHostAddress& address, quint16 port, QString* error);
    // Stops listening and closes every connection.
    void stop();
    bool isRunning() const;
    quint16 port() const;
    // The address listened on while running.
    QHostAddress address() const { return address_; }

    // The judges' tokens, judge -> token; a token not given here gets nothing.
    void setTokens(const std::map<int32_t, QByteArray>& tokens);
    // The address of a judge's page, or an empty one for a judge without a token.
    QUrl pageAddress(int32_t judge) const;

    // At most requests within the milliseconds, per judge and for unknown tokens alike.
    void setRateLimit(int requests, qint64 milliseconds);

signals:
    // A judge's points arrived (for the flying unit or another).
    void pointsArrived(int32_t judge);
    // Something went wrong in the server (German), for the status line.
    void problem(const QString& message);

private:
    void acceptConnections();
    void readFrom(QTcpSocket* socket);
    QByteArray answer(const HttpRequest& request, const QHostAddress& peer);
    QByteArray answerJudge(int32_t judge, const QByteArray& what, const HttpRequest& request);
    bool withinRate(const QByteArray& key);

    PageState state_;
    TakeEntry take_;
    QTcpServer* server_ = nullptr;
    QHostAddress address_;
    std::map<QByteArray, int32_t> judgeOfToken_;
    std::map<int32_t, QByteArray> tokens_;
    QHash<QTcpSocket*, QByteArray> received_;
    std::map<QByteArray, std::deque<qint64>> recent_;
    QElapsedTimer clock_;
    int rateRequests_ = 40;
    qint64 rateMilliseconds_ = 10'000;
};

// The judge's sending as the page posts it, JSON: {"startnummer": 7, "teil": 2,
// "durchgang": 1, "punkte": {"1": 7.5, "3": 8}}; nothing when it is not of that form.
std::optional<PhoneEntry> ReadPhoneEntry(int32_t judge, const QByteArray& json);

}  // namespace qm7
