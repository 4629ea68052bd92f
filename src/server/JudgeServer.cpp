/*
 * Answers the judges' phones over sockets driven by the event loop, one request per connection.
 * acceptConnections gives each accepted socket a buffer in received_; readFrom fills it until
 * ParseHttpRequest reaches a verdict, then writes the response and closes. answer finds the judge
 * by the token in the path and applies the rate limit, and answerJudge serves the page, its state
 * or a sending of points, the last two through the owner's callbacks. received_ holds just the
 * sockets still waiting for an answer. Until setTokens has been called, no judge is known and
 * requests end in 404 or 429.
 */
#include "JudgeServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>

// The judge's page is compiled into this library.
static void LoadJudgeResources() {
    // Q_INIT_RESOURCE has to stand outside any namespace, and resources in a static library are
    // not registered without it.
    Q_INIT_RESOURCE(judge);
}

namespace qm7 {

namespace {

// At most this many connections at once; more are closed at once.
constexpr int MaxConnections = 64;
// A connection that has not sent a whole request by then is closed.
constexpr int RequestTimeoutMs = 10'000;

const QByteArray PagePrefix("/p/");

QByteArray Json(const QJsonObject& object) {
    return HttpResponse(200, "application/json; charset=utf-8",
                        QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QByteArray Refusal(int status, const QString& message) {
    return HttpResponse(status, "application/json; charset=utf-8",
                        QJsonDocument(QJsonObject{{QStringLiteral("fehler"), message}})
                            .toJson(QJsonDocument::Compact));
}

QByteArray NotFound() {
    return HttpResponse(404, "text/plain; charset=utf-8", "Nicht gefunden");
}

QByteArray JudgePage() {
    static const QByteArray page = [] {
        LoadJudgeResources();
        QFile file(QStringLiteral(":/judge/punktwerter.html"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return page;
}

// Accepts 7 and 7.0 but not 7.5 or the string "7", and leaves number untouched when it refuses.
// The bound of 1e6 keeps the cast within int32_t.
bool WholeNumber(const QJsonValue& value, int32_t& number) {
    const double d = value.toDouble(std::nan(""));
    if (!value.isDouble() || d != std::floor(d) || std::abs(d) > 1e6)
        return false;
    number = static_cast<int32_t>(d);
    return true;
}

}  // namespace

QByteArray NewJudgeToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

// Refuses the sending as a whole when a field is missing or a key is not an integer: {"1": 7.5}
// becomes Points[1] = 7.5, {"a": 7.5} gives nothing. Whether the item exists or the points are
// allowed is not checked here. The judge comes from the caller, not from the JSON.
std::optional<PhoneEntry> ReadPhoneEntry(int32_t judge, const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    PhoneEntry entry;
    entry.Judge = judge;
    if (!WholeNumber(object.value(QStringLiteral("startnummer")), entry.Unit.StartNumber) ||
        !WholeNumber(object.value(QStringLiteral("teil")), entry.Unit.Section) ||
        !WholeNumber(object.value(QStringLiteral("durchgang")), entry.Unit.Round) ||
        !object.value(QStringLiteral("punkte")).isObject())
        return std::nullopt;
    const QJsonObject points = object.value(QStringLiteral("punkte")).toObject();
    for (auto it = points.begin(); it != points.end(); ++it) {
        bool number = false;
        const int item = it.key().toInt(&number);
        if (!number || !it.value().isDouble())
            return std::nullopt;
        entry.Points[item] = it.value().toDouble();
    }
    return entry;
}

JudgeServer::JudgeServer(PageState state, TakeEntry take, QObject* parent)
    : QObject(parent), state_(std::move(state)), take_(std::move(take)) {
    // withinRate measures against this clock, so it must run before the first request.
    clock_.start();
}

JudgeServer::~JudgeServer() {
    stop();
}

bool JudgeServer::start(const QHostAddress& address, quint16 port, QString* error) {
    stop();
    server_ = new QTcpServer(this);
    server_->setMaxPendingConnections(MaxConnections);
    if (!server_->listen(address, port)) {
        if (error)
            *error = QStringLiteral("Die Punktwerter-Eingabe kann nicht auf %1:%2 starten: %3")
                         .arg(address.toString())
                         .arg(port)
                         .arg(server_->errorString());
        delete server_;
        server_ = nullptr;
        return false;
    }
    address_ = address;
    connect(server_, &QTcpServer::newConnection, this, &JudgeServer::acceptConnections);
    connect(server_, &QTcpServer::acceptError, this, [this] {
        emit problem(QStringLiteral("Punktwerter-Eingabe: ") + server_->errorString());
    });
    return true;
}

void JudgeServer::stop() {
    // keys() is a copy, so the loop does not depend on the hash staying unchanged. The handlers
    // are cut off before abort(), which can emit disconnected at once and would run the handler
    // that removes the socket from received_.
    for (QTcpSocket* socket : received_.keys()) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    received_.clear();
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
}

bool JudgeServer::isRunning() const {
    return server_ && server_->isListening();
}

quint16 JudgeServer::port() const {
    // When start() was given port 0, this is the port the system picked.
    return server_ ? server_->serverPort() : 0;
}

void JudgeServer::setTokens(const std::map<int32_t, QByteArray>& tokens) {
    tokens_ = tokens;
    // Rebuilt from nothing, so a token that was replaced stops working with the next request.
    judgeOfToken_.clear();
    for (const auto& [judge, token] : tokens)
        judgeOfToken_[token] = judge;
}

QUrl JudgeServer::pageAddress(int32_t judge) const {
    const auto token = tokens_.find(judge);
    if (token == tokens_.end() || !server_)
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address_.toString());
    url.setPort(port());
    url.setPath(QString::fromLatin1(PagePrefix + token->second));
    return url;
}

void JudgeServer::setRateLimit(int requests, qint64 milliseconds) {
    rateRequests_ = requests;
    rateMilliseconds_ = milliseconds;
}

void JudgeServer::acceptConnections() {
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        if (received_.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        received_.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            received_.remove(socket);
            socket->deleteLater();
        });
        // With the socket as context, the timer dies with it. An answer does not stop the timer,
        // so it also ends a connection whose peer is slow to take the response.
        QTimer::singleShot(RequestTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void JudgeServer::readFrom(QTcpSocket* socket) {
    auto buffer = received_.find(socket);
    if (buffer == received_.end())
        return;
    // A request may arrive in pieces, so the whole buffer is parsed again after each read.
    buffer->append(socket->readAll());
    const HttpParsed parsed = ParseHttpRequest(*buffer);
    QByteArray response;
    switch (parsed.State) {
        case HttpParse::Incomplete:
            return;
        case HttpParse::Bad:
            response = HttpResponse(400, "text/plain; charset=utf-8", "Fehlerhafte Anfrage");
            break;
        case HttpParse::TooLarge:
            response = HttpResponse(413, "text/plain; charset=utf-8", "Anfrage zu groß");
            break;
        case HttpParse::Complete:
            response = answer(parsed.Request, socket->peerAddress());
            break;
    }
    // From here the socket has left received_ and this object's handlers: later bytes are ignored,
    // and it deletes itself once closed. disconnectFromHost() closes only after the pending
    // response is written, where abort() would discard it.
    received_.erase(buffer);
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(response);
    socket->disconnectFromHost();
}

// A sliding window per key: with 40 requests in 10,000 ms, a 41st is refused until the oldest
// recorded one is 10,000 ms old. Refused requests are not recorded, so they do not prolong the
// wait.
bool JudgeServer::withinRate(const QByteArray& key) {
    const qint64 now = clock_.elapsed();
    // Many guessing addresses leave no lasting trace: their times are dropped once old.
    if (recent_.size() > 256) {
        for (auto it = recent_.begin(); it != recent_.end();) {
            if (it->second.empty() || now - it->second.back() >= rateMilliseconds_)
                it = recent_.erase(it);
            else
                ++it;
        }
    }
    std::deque<qint64>& times = recent_[key];
    // Times are appended in order, so the oldest stand in front.
    while (!times.empty() && now - times.front() >= rateMilliseconds_)
        times.pop_front();
    if (static_cast<int>(times.size()) >= rateRequests_)
        return false;
    times.push_back(now);
    return true;
}

QByteArray JudgeServer::answer(const HttpRequest& request, const QHostAddress& peer) {
    if (!request.Path.startsWith(PagePrefix)) {
        // The question mark keeps peer addresses apart from the hexadecimal tokens, which are keys
        // in the same map.
        if (!withinRate("?" + peer.toString().toUtf8()))
            return Refusal(429, QStringLiteral("Zu viele Anfragen"));
        return NotFound();
    }
    const QByteArray rest = request.Path.mid(PagePrefix.size());
    // "/p/ab12/stand" splits into token "ab12" and what "stand"; "/p/ab12" and "/p/ab12/" both
    // leave what empty and mean the page.
    const qsizetype slash = rest.indexOf('/');
    const QByteArray token = slash < 0 ? rest : rest.left(slash);
    const QByteArray what = slash < 0 ? QByteArray() : rest.mid(slash + 1);
    const auto judge = judgeOfToken_.find(token);
    if (judge == judgeOfToken_.end()) {
        // A wrong or old token gets nothing, and guessing is slowed down like anything.
        if (!withinRate("?" + peer.toString().toUtf8()))
            return Refusal(429, QStringLiteral("Zu viele Anfragen"));
        return NotFound();
    }
    // Counted by token, so judges behind one address do not use up each other's share.
    if (!withinRate(token))
        return Refusal(429, QStringLiteral("Zu viele Anfragen, bitte kurz warten."));
    return answerJudge(judge->second, what, request);
}

QByteArray JudgeServer::answerJudge(int32_t judge, const QByteArray& what,
                                    const HttpRequest& request) {
    if (what.isEmpty()) {
        if (request.Method != "GET")
            return HttpResponse(405, "text/plain; charset=utf-8", "Nicht erlaubt");
        return HttpResponse(200, "text/html; charset=utf-8", JudgePage());
    }
    if (what == "stand") {
        if (request.Method != "GET")
            return HttpResponse(405, "text/plain; charset=utf-8", "Nicht erlaubt");
        return Json(state_(judge));
    }
    if (what == "punkte") {
        if (request.Method != "POST")
            return HttpResponse(405, "text/plain; charset=utf-8", "Nicht erlaubt");
        const std::optional<PhoneEntry> entry = ReadPhoneEntry(judge, request.Body);
        if (!entry)
            return Refusal(400, QStringLiteral("Die gesendeten Punkte sind nicht lesbar."));
        // The callback runs before the response is built, so the phone hears of success only after
        // the owner has accepted the points. A refusal text goes to the phone with 422, apart from
        // the 400 for unreadable JSON.
        const std::variant<EntryTaken, QString> taken = take_(*entry);
        if (const QString* refusal = std::get_if<QString>(&taken))
            return Refusal(422, *refusal);
        emit pointsArrived(judge);
        // Tells the page whether the points were for the unit flying now or for another.
        const bool flying = std::get<EntryTaken>(taken) == EntryTaken::ForFlyingUnit;
        return Json(
            QJsonObject{{QStringLiteral("empfangen"), true}, {QStringLiteral("jetzt"), flying}});
    }
    return NotFound();
}

}  // namespace qm7
