// The judges' web server on the loopback address: each judge's page and state under the
// judge's token only, points handed over as sent, refusals for wrong tokens, malformed or
// oversized requests and too many requests; and the request reader on its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <vector>

#include "HttpRequest.h"
#include "JudgeServer.h"
#include "PhonePageJson.h"

namespace qm7 {
namespace {

// Checks the judges' server from its parts up to the running whole. ParseHttpRequest and
// ReadPhoneEntry are fed bytes directly, while the fixture starts a real JudgeServer on a loopback
// port and Exchange talks to it through a client socket in the same thread. The server's two
// callbacks belong to the fixture: one answers with the judge's number, the other records each
// entry in taken_, so a test can compare the response with what got through. The last tests cover
// the page's JSON and the tokens.
TEST(HttpRequestReader, ReadsWhatThePagesSendWithinTheLimits) {
    // Two rows hold for unfinished requests: 16385 is one byte above 16 KiB and is refused on the
    // announced length alone, with no body sent, and the 9000-byte head is refused although its
    // closing blank line never came. Waiting for more in either case would let a sender fill
    // memory.
    struct Case {
        const char* name;
        QByteArray bytes;
        HttpParse state;
    } cases[] = {
        {"head not yet whole", "GET /p/x HTTP/1.1\r\nHost: a\r\n", HttpParse::Incomplete},
        {"get", "GET /p/x HTTP/1.1\r\nHost: a\r\n\r\n", HttpParse::Complete},
        {"body not yet whole", "POST /p/x/punkte HTTP/1.1\r\nContent-Length: 10\r\n\r\n{}",
         HttpParse::Incomplete},
        {"post", "POST /p/x/punkte HTTP/1.1\r\ncontent-length: 2\r\n\r\n{}", HttpParse::Complete},
        {"no version", "GET /p/x\r\n\r\n", HttpParse::Bad},
        {"not a path", "GET p HTTP/1.1\r\n\r\n", HttpParse::Bad},
        {"header without colon", "GET / HTTP/1.1\r\nwhat\r\n\r\n", HttpParse::Bad},
        {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", HttpParse::Bad},
        {"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", HttpParse::Bad},
        {"body too large", "POST / HTTP/1.1\r\nContent-Length: 16385\r\n\r\n", HttpParse::TooLarge},
        {"head too large", "GET / HTTP/1.1\r\nX: " + QByteArray(9000, 'a'), HttpParse::TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHttpRequest(c.bytes).State, c.state) << c.name;
    // Five bytes follow the two that Content-Length announces; the body has to end after "{}" and
    // leave "extra" out.
    const HttpParsed post =
        ParseHttpRequest("POST /p/x/punkte HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}extra");
    EXPECT_EQ(post.Request.Method, "POST");
    EXPECT_EQ(post.Request.Path, "/p/x/punkte");
    EXPECT_EQ(post.Request.Body, "{}");
}

TEST(PhoneEntryReader, TakesOnlyThePagesForm) {
    // The judge's number is the caller's argument, since the page's JSON does not carry one.
    const auto entry = ReadPhoneEntry(
        3, R"({"startnummer": 7, "teil": 2, "durchgang": 1, "punkte": {"1": 7.5, "3": 8}})");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Judge, 3);
    EXPECT_EQ(entry->Unit, (FlownUnit{7, 2, 1}));
    // JSON keys are texts, so "1" and "3" have to become numbers, and the whole number 8 has to
    // arrive as the real 8.0.
    EXPECT_EQ(entry->Points, (std::map<int32_t, double>{{1, 7.5}, {3, 8.0}}));
    // Nothing is converted on the quiet: a start number as text or with a fraction, a position
    // that is no number and points given as text each refuse the whole entry.
    for (const char* bad :
         {"", "[]", R"({"startnummer": 7, "teil": 2, "durchgang": 1})",
          R"({"startnummer": "7", "teil": 2, "durchgang": 1, "punkte": {}})",
          R"({"startnummer": 7.5, "teil": 2, "durchgang": 1, "punkte": {}})",
          R"({"startnummer": 7, "teil": 2, "durchgang": 1, "punkte": {"x": 1}})",
          R"({"startnummer": 7, "teil": 2, "durchgang": 1, "punkte": {"1": "7"}})"})
        EXPECT_FALSE(ReadPhoneEntry(1, bad)) << bad;
}

// Sends raw bytes to the server and returns what came back once it closed, while the
// event loop runs (the server lives in it).
QByteArray Exchange(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    QByteArray received;
    QEventLoop loop;
    // connectToHost only begins the connection, so the request is written once the socket reports
    // it is connected.
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    // The end of a response is the server closing the connection; Content-Length is not looked at
    // here.
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    // A refused connection never reaches disconnected. This ends the wait at once and leaves the
    // result empty.
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    // Upper bound, so that a server that never closes fails the test's assertions instead of
    // hanging the run. With the loop as receiver, the timer dies with it when the exchange ends
    // sooner.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    return received;
}

int StatusOf(const QByteArray& response) {
    // "HTTP/1.1 " is nine characters long, so in "HTTP/1.1 200 OK" the code is the three from
    // index 9. An empty response gives 0, which matches no expected status.
    return response.mid(9, 3).toInt();
}

QByteArray BodyOf(const QByteArray& response) {
    // Needs a response with a whole head: the 4 skips the blank line that ends it.
    return response.mid(response.indexOf("\r\n\r\n") + 4);
}

QByteArray Post(const QByteArray& path, const QByteArray& body) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// googletest builds a new fixture for each test, so tokens, a changed rate limit and recorded
// entries do not carry over from one to the next.
class JudgeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is just the judge's number, which shows in the body whose state was served.
        server_ = std::make_unique<JudgeServer>(
            [](int32_t judge) {
                return QJsonObject{{QStringLiteral("punktwerter"), judge}};
            },
            [this](const PhoneEntry& entry) -> std::variant<EntryTaken, QString> {
                // Recorded before the verdict, so an entry refused for position 99 counts in
                // taken_ as well.
                taken_.push_back(entry);
                if (entry.Points.count(99))
                    return QStringLiteral("Position 99 gibt es in diesem Durchgang nicht.");
                // Start number 7 counts as the unit in the air; the page sees the difference as
                // "jetzt" true or false.
                return entry.Unit.StartNumber == 7 ? EntryTaken::ForFlyingUnit
                                                   : EntryTaken::ForOtherUnit;
            });
        QString error;
        // Port 0 lets the system choose a free one, which is why the tests ask server_->port().
        ASSERT_TRUE(server_->start(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        server_->setTokens({{1, "aaaa1111"}, {2, "bbbb2222"}});
    }

    std::unique_ptr<JudgeServer> server_;
    // In order of arrival. A request the server turns down by itself leaves nothing here.
    std::vector<PhoneEntry> taken_;
};

TEST_F(JudgeServerTest, EachJudgeGetsThePageAndStateUnderTheOwnToken) {
    EXPECT_EQ(server_->pageAddress(2).toString(),
              QStringLiteral("http://127.0.0.1:%1/p/bbbb2222").arg(server_->port()));
    // Judge 3 was given no token and so has no address.
    EXPECT_TRUE(server_->pageAddress(3).isEmpty());

    const QByteArray page = Exchange(server_->port(), "GET /p/aaaa1111 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(StatusOf(page), 200);
    EXPECT_TRUE(page.contains("Content-Type: text/html; charset=utf-8"));
    EXPECT_TRUE(BodyOf(page).contains("Senden"));

    const QByteArray state = Exchange(server_->port(), "GET /p/bbbb2222/stand HTTP/1.1\r\n\r\n");
    EXPECT_EQ(StatusOf(state), 200);
    EXPECT_EQ(BodyOf(state), R"({"punktwerter":2})");
}

TEST_F(JudgeServerTest, AWrongOrOldTokenAndAnyOtherPathGetNothing) {
    // With a valid token in front, "/p/aaaa1111/../bbbb2222" must not be resolved to the other
    // judge's page, and an unknown last part is refused like a wrong token.
    for (const QByteArray& path :
         {QByteArray("/p/cccc3333"), QByteArray("/p/cccc3333/stand"), QByteArray("/"),
          QByteArray("/p/"), QByteArray("/p/aaaa1111/../bbbb2222"), QByteArray("/etc/passwd"),
          QByteArray("/p/aaaa1111/datei")}) {
        const QByteArray response = Exchange(server_->port(), "GET " + path + " HTTP/1.1\r\n\r\n");
        EXPECT_EQ(StatusOf(response), 404) << path.toStdString();
    }
    // New tokens for a new contest: the old ones are dead.
    server_->setTokens({{1, "dddd4444"}});
    EXPECT_EQ(StatusOf(Exchange(server_->port(), "GET /p/aaaa1111 HTTP/1.1\r\n\r\n")), 404);
    // The body is well formed, so only the dead token can be the reason for the 404.
    EXPECT_EQ(
        StatusOf(Exchange(server_->port(),
                          Post("/p/aaaa1111/punkte",
                               R"({"startnummer":7,"teil":2,"durchgang":1,"punkte":{"1":7}})"))),
        404);
    EXPECT_TRUE(taken_.empty());
}

TEST_F(JudgeServerTest, PointsAreHandedOverAsTheJudgeSentThem) {
    const QByteArray flying = Exchange(
        server_->port(), Post("/p/bbbb2222/punkte",
                              R"({"startnummer":7,"teil":2,"durchgang":1,"punkte":{"1":7.5}})"));
    EXPECT_EQ(StatusOf(flying), 200);
    EXPECT_EQ(BodyOf(flying), R"({"empfangen":true,"jetzt":true})");
    const QByteArray other = Exchange(
        server_->port(),
        Post("/p/aaaa1111/punkte", R"({"startnummer":9,"teil":2,"durchgang":1,"punkte":{"2":6}})"));
    EXPECT_EQ(BodyOf(other), R"({"empfangen":true,"jetzt":false})");
    ASSERT_EQ(taken_.size(), 2u);
    EXPECT_EQ(taken_[0].Judge, 2);
    EXPECT_EQ(taken_[0].Points, (std::map<int32_t, double>{{1, 7.5}}));
    // The judge comes from the token in the path; aaaa1111 belongs to judge 1.
    EXPECT_EQ(taken_[1].Judge, 1);
    EXPECT_EQ(taken_[1].Unit, (FlownUnit{9, 2, 1}));

    const QByteArray refused = Exchange(
        server_->port(), Post("/p/aaaa1111/punkte",
                              R"({"startnummer":7,"teil":2,"durchgang":1,"punkte":{"99":6}})"));
    EXPECT_EQ(StatusOf(refused), 422);
    EXPECT_EQ(QJsonDocument::fromJson(BodyOf(refused))["fehler"].toString(),
              QStringLiteral("Position 99 gibt es in diesem Durchgang nicht."));

    // 400 is for a body that cannot be read, 422 above for a readable entry that the callback
    // refused.
    const QByteArray garbage = Exchange(server_->port(), Post("/p/aaaa1111/punkte", "{nicht json"));
    EXPECT_EQ(StatusOf(garbage), 400);
    EXPECT_EQ(StatusOf(Exchange(server_->port(), "GET /p/aaaa1111/punkte HTTP/1.1\r\n\r\n")), 405);
    // The third entry is the refused one with position 99; neither the garbage nor the GET reached
    // the callback.
    EXPECT_EQ(taken_.size(), 3u);
}

TEST_F(JudgeServerTest, MalformedOversizedAndTooManyRequestsAreRefused) {
    EXPECT_EQ(StatusOf(Exchange(server_->port(), "HELLO\r\n\r\n")), 400);
    // Only the head is sent, so the 413 has to come from the announced length.
    EXPECT_EQ(
        StatusOf(Exchange(server_->port(),
                          "POST /p/aaaa1111/punkte HTTP/1.1\r\nContent-Length: 100000\r\n\r\n")),
        413);
    // Set after the two refusals above, which use up none of the three requests judge 1 makes
    // next.
    server_->setRateLimit(3, 60'000);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(StatusOf(Exchange(server_->port(), "GET /p/aaaa1111/stand HTTP/1.1\r\n\r\n")),
                  200);
    EXPECT_EQ(StatusOf(Exchange(server_->port(), "GET /p/aaaa1111/stand HTTP/1.1\r\n\r\n")), 429);
    // Another judge is not slowed down by the first.
    EXPECT_EQ(StatusOf(Exchange(server_->port(), "GET /p/bbbb2222/stand HTTP/1.1\r\n\r\n")), 200);
    // Guessing tokens is slowed down too.
    for (int n = 0; n < 3; ++n)
        Exchange(server_->port(), "GET /p/guess" + QByteArray::number(n) + " HTTP/1.1\r\n\r\n");
    // Each guess names a different token, yet the fourth gets 429 instead of 404: wrong tokens are
    // counted together, not one by one.
    EXPECT_EQ(StatusOf(Exchange(server_->port(), "GET /p/guess HTTP/1.1\r\n\r\n")), 429);
}

TEST_F(JudgeServerTest, StoppedMeansNoLongerListening) {
    // Read before stop(), as the port is needed afterwards to try the connection.
    const quint16 port = server_->port();
    server_->stop();
    EXPECT_FALSE(server_->isRunning());
    EXPECT_TRUE(Exchange(port, "GET /p/aaaa1111 HTTP/1.1\r\n\r\n").isEmpty());
    // A port already taken is named in German.
    JudgeServer first([](int32_t) { return QJsonObject(); },
                      [](const PhoneEntry&) { return EntryTaken::ForFlyingUnit; });
    JudgeServer second([](int32_t) { return QJsonObject(); },
                       [](const PhoneEntry&) { return EntryTaken::ForFlyingUnit; });
    QString error;
    ASSERT_TRUE(first.start(QHostAddress::LocalHost, 0, &error));
    // The first server still holds the port the system gave it, so the second cannot bind it and
    // has to fill error.
    EXPECT_FALSE(second.start(QHostAddress::LocalHost, first.port(), &error));
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("Die Punktwerter-Eingabe kann nicht auf 127.0.0.1:")))
        << error.toStdString();
}

TEST(PhonePageJson, GivesThePageItsUnitItemsAndPointsInUtf8) {
    PhonePage page;
    page.Judge = 2;
    // With nobody flying, only the null unit and the judge are sent. QJsonObject keeps its keys
    // sorted, so the expected texts list them alphabetically.
    EXPECT_EQ(QJsonDocument(PhonePageJson(page)).toJson(QJsonDocument::Compact),
              R"({"einheit":null,"punktwerter":2})");
    page.Flying = true;
    page.Unit = {7, 2, 1};
    // Names and titles are Windows-1252 bytes: \xfc is ü and \x80 below is the euro sign. Passed
    // on unconverted they would not be valid UTF-8.
    page.Name = "J\xfcrgen";
    page.UnitTitle = "Pflicht 1";
    page.Items = {{1, "Looping"}, {2, "Rolle \x80"}};
    page.Arrived = {{2, 6.5}};
    EXPECT_EQ(QString::fromUtf8(QJsonDocument(PhonePageJson(page)).toJson(QJsonDocument::Compact)),
              QStringLiteral(R"({"durchgangName":"Pflicht 1","einheit":{"durchgang":1,)"
                             R"("startnummer":7,"teil":2},"empfangen":{"2":6.5},"name":"Jürgen",)"
                             R"("positionen":[{"name":"Looping","nummer":1},{"name":"Rolle €",)"
                             R"("nummer":2}],"punktwerter":2})"));
}

TEST(JudgeTokens, AreLongRandomAndDifferent) {
    const QByteArray a = NewJudgeToken();
    const QByteArray b = NewJudgeToken();
    // 32 hex digits are 16 bytes, or 128 bits.
    EXPECT_EQ(a.size(), 32);
    EXPECT_NE(a, b);
    // fromHex skips what is no hex digit and toHex writes lower case, so only a token made purely
    // of lower-case hex digits comes back equal.
    EXPECT_EQ(QByteArray::fromHex(a).toHex(), a);
}

}  // namespace
}  // namespace qm7

int main(int argc, char** argv) {
    // Sockets, timers and event loops need an application object, so the program has its own main
    // and keeps the object alive through all tests.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
