// Judges' points from their phones on the score sheet: the server turned on in
// "Punktwerter-Eingabe per Telefon…" on the loopback address, a unit set flying, points
// posted as a judge's page posts them; they show on the sheet marked and reach the file
// only once the scorer takes them ("Übernehmen") and saves; a typed point is replaced
// only after a question; points for another unit stay apart and are listed.
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <QElapsedTimer>

#include "FullSizeContest.h"
#include "MainWindowFixture.h"
#include "TypedNumbers.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// Anna, Bernd and Carla with start numbers 1, 2 and 3; Anna's build points are j for
// judge j, Bernd's and Carla's none.
void WriteThree(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), [](ContestState& state) {
        ThreeParticipants(state);
        for (int n = 1; n <= 3; ++n)
            state.Participants[n].StartNumber = n;
    });
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   1\n");
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

// A port nobody listens on.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Turns the server on in the dialog, on the loopback address; returns the judges' links.
QStringList SwitchOn(MainWindowFixture& f) {
    QStringList links;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        auto* address = dialog.findChild<QComboBox*>("Adresse");
        address->setCurrentIndex(address->findText("127.0.0.1"));
        dialog.findChild<QSpinBox*>("Port")->setValue(FreePort());
        dialog.findChild<QPushButton*>("Einschalten")->click();
        for (int judge = 1; judge <= 5; ++judge) {
            links << dialog.findChild<QLabel*>(QStringLiteral("Link%1").arg(judge))->text();
            if (dialog.findChild<QLabel*>(QStringLiteral("QrCode%1").arg(judge))->pixmap().isNull())
                links.last() += " (no QR code)";
        }
        return 0;
    });
    f.Trigger("PunktwerterTelefon1");
    return links;
}

// Sends a request to the page's address as a phone does; the status and the body.
QPair<int, QByteArray> Request(const QUrl& url, const QByteArray& method,
                               const QByteArray& body = {}) {
    QTcpSocket socket;
    QByteArray received;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.write(method + ' ' + url.path().toUtf8() + " HTTP/1.1\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress(url.host()), static_cast<quint16>(url.port()));
    loop.exec();
    return {received.mid(9, 3).toInt(), received.mid(received.indexOf("\r\n\r\n") + 4)};
}

// A judge sends points for a participant's build judging.
int SendBuild(const QString& link, int startNumber, const QByteArray& points) {
    return Request(QUrl(link + "/punkte"), "POST",
                   "{\"startnummer\":" + QByteArray::number(startNumber) +
                       ",\"teil\":1,\"durchgang\":1,\"punkte\":" + points + "}")
        .first;
}

// The points field of item i and judge j.
QString Field(int item, int judge) {
    return QStringLiteral("Edit%1").arg(15 + item + 15 * (judge - 1));
}

bool MarkedFromPhone(MainWindowFixture& f, int item, int judge) {
    auto* field = f.Get<QLineEdit>(Field(item, judge));
    return field->accessibleDescription() == "vom Telefon" &&
           field->styleSheet().contains("background: #cfe4ff");
}

// The full-size contest, saved by the program, opened on participant 1's build judging,
// which is then cleared and saved: every field untyped.
void OpenFullSizeCleared(MainWindowFixture& f) {
    f.Dir().writeLines("qm7.ini", fullsize::ConfigText().c_str());
    f.Dir().writeLines("bau_koeff.ini", fullsize::CatalogueText(true).c_str());
    f.Dir().writeLines("flug_koeff.ini", fullsize::CatalogueText(false).c_str());
    f.Dir().writeLines("qm7save.txt", "   1   1   3   3   1\n");
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = ReadContestConfig(f.StartPath());
    ReadKFactorCatalogues(*state, f.StartPath());
    state->SheetInput.CompulsoryRoundsFlown = 3;
    state->SheetInput.FreeRoundsFlown = 3;
    fullsize::FillParticipants(*state);
    state->ContestFileName = QFile::encodeName(f.Path("voll.dat")).toStdString();
    state->ContestFileOpen = true;
    QVERIFY(SaveContestFile(*state));
    f.Start();
    f.OpenContest(f.Path("voll.dat"));
    f.Form().refreshTick();
    f.Click("BitBtn1");
    f.Click("BitBtn2");
}

// The points judge j gives item i in the full-size test.
double FullSizePoint(int item, int judge) {
    return 0.5 * ((item * 3 + judge * 5) % 21);
}

std::string WithoutTrailer(const std::string& bytes) {
    const std::size_t trailer = bytes.rfind("\r\n QM7 - ");
    return trailer == std::string::npos ? "<no trailer>" : bytes.substr(0, trailer + 2);
}

}  // namespace

class PhoneJudgingTest : public QObject {
    Q_OBJECT
private slots:
    void pointsShowMarkedAndAreSavedOnlyOnceTaken();
    void aTypedPointIsReplacedOnlyAfterAQuestion();
    void pointsForAnotherUnitStayApartAndAreListed();
    void wrongTokensAndUnknownUnitsGetNothing();
    void fullSizeUnitArrivesWithinASecondAndSavesAsTyped();
};

void PhoneJudgingTest::pointsShowMarkedAndAreSavedOnlyOnceTaken() {
    MainWindowFixture f;
    WriteThree(f);
    const QStringList links = SwitchOn(f);
    QCOMPARE(links.size(), 5);
    for (const QString& link : links)
        QVERIFY2(link.startsWith("http://127.0.0.1:") && !link.contains("QR"), qPrintable(link));
    // The judge's page and its state for Bernd once he flies.
    QCOMPARE(Request(QUrl(links[1]), "GET").first, 200);
    f.Pick(1);
    f.Trigger("JetztFliegt1");
    QCOMPARE(f.Text("JetztFliegt"), QStringLiteral("jetzt fliegt"));
    const auto state = QJsonDocument::fromJson(Request(QUrl(links[1] + "/stand"), "GET").second);
    QCOMPARE(state["name"].toString(), QStringLiteral("Bernd"));
    QCOMPARE(state["durchgangName"].toString(), QStringLiteral("Baubewertung"));
    QCOMPARE(state["positionen"].toArray().size(), 3);

    QCOMPARE(SendBuild(links[1], 2, R"({"1": 7.5, "2": 8})"), 200);
    QCOMPARE(SendBuild(links[2], 2, R"({"1": 6})"), 200);
    QCOMPARE(f.Text(Field(1, 2)).trimmed(), QStringLiteral("7.5"));
    QCOMPARE(f.Text(Field(2, 2)).trimmed(), QStringLiteral("8.0"));
    QCOMPARE(f.Text(Field(1, 3)).trimmed(), QStringLiteral("6.0"));
    QVERIFY(MarkedFromPhone(f, 1, 2));
    QVERIFY(!MarkedFromPhone(f, 1, 1));
    // Saved before they are taken, the points stay out of the file, and on the sheet.
    f.Click("BitBtn2");
    QCOMPARE(ReadBack(f)->Participants[2].Build.Points[1][2], 0.0);
    QVERIFY(MarkedFromPhone(f, 1, 2));
    QVERIFY(!f.Form().hasUnsavedPoints());

    f.Trigger("TelefonUebernehmen1");
    QVERIFY(!MarkedFromPhone(f, 1, 2));
    QCOMPARE(f.Text(Field(1, 2)).trimmed(), QStringLiteral("7.5"));
    QVERIFY(f.Form().hasUnsavedPoints());
    f.Click("BitBtn2");
    const auto saved = ReadBack(f);
    QCOMPARE(saved->Participants[2].Build.Points[1][2], 7.5);
    QCOMPARE(saved->Participants[2].Build.Points[2][2], 8.0);
    QCOMPARE(saved->Participants[2].Build.Points[1][3], 6.0);
    QCOMPARE(saved->Participants[2].Build.Points[3][2], 0.0);
    // Taken points are no longer offered.
    f.Trigger("TelefonUebernehmen1");
    QCOMPARE(f.Dialogs().TakeMessages(),
             QStringList{"Für die gezeigte Einheit sind keine Punkte vom Telefon angekommen."});
}

void PhoneJudgingTest::aTypedPointIsReplacedOnlyAfterAQuestion() {
    MainWindowFixture f;
    WriteThree(f);
    const QStringList links = SwitchOn(f);
    QCOMPARE(links.size(), 5);
    f.Trigger("JetztFliegt1");  // Anna, typed 1..5 by judge
    QCOMPARE(SendBuild(links[1], 1, R"({"1": 9.5, "2": 2})"), 200);
    QCOMPARE(SendBuild(links[3], 1, R"({"1": 8})"), 200);
    // Typed fields keep their text; the one that agrees with the phone is not marked.
    QCOMPARE(f.Text(Field(1, 2)).trimmed(), QStringLiteral("2.0"));
    QVERIFY(MarkedFromPhone(f, 1, 2));
    QVERIFY(!MarkedFromPhone(f, 2, 2));
    QVERIFY(MarkedFromPhone(f, 1, 4));

    f.Dialogs().QueueYesNo(true);
    f.Dialogs().QueueYesNo(false);
    f.Trigger("TelefonUebernehmen1");
    QCOMPARE(f.Dialogs().Log().mid(f.Dialogs().Log().size() - 2),
             (QStringList{"question: Punktwerter 2, Position 1: getippt 2.0, vom Telefon 9.5.\n"
                          "Den Wert vom Telefon übernehmen?",
                          "question: Punktwerter 4, Position 1: getippt 4.0, vom Telefon 8.0.\n"
                          "Den Wert vom Telefon übernehmen?"}));
    QCOMPARE(f.Text(Field(1, 2)).trimmed(), QStringLiteral("9.5"));
    QCOMPARE(f.Text(Field(1, 4)).trimmed(), QStringLiteral("4.0"));
    f.Click("BitBtn2");
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][2], 9.5);
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][4], 4.0);
}

void PhoneJudgingTest::pointsForAnotherUnitStayApartAndAreListed() {
    MainWindowFixture f;
    WriteThree(f);
    const QStringList links = SwitchOn(f);
    QCOMPARE(links.size(), 5);
    f.Pick(1);
    f.Trigger("JetztFliegt1");  // Bernd flies; judge 1 still has Carla's unit
    QCOMPARE(SendBuild(links[0], 3, R"({"1": 5})"), 200);
    QCOMPARE(f.Text(Field(1, 1)).trimmed(), QStringLiteral("0.0"));
    QVERIFY(!MarkedFromPhone(f, 1, 1));
    f.Trigger("TelefonAndere1");
    QCOMPARE(f.Dialogs().TakeMessages(),
             QStringList{"Punkte vom Telefon für Einheiten, die nicht fliegen:\n\n"
                         "Carla, Baubewertung: Punktwerter 1\n\n"
                         "Sie werden gezeigt, wenn die Einheit auf dem Bogen steht."});
    // Shown with Carla, not with Bernd.
    f.Pick(2);
    QCOMPARE(f.Text(Field(1, 1)).trimmed(), QStringLiteral("5.0"));
    QVERIFY(MarkedFromPhone(f, 1, 1));
    QCOMPARE(f.Text("JetztFliegt"), QStringLiteral("vom Telefon"));
    f.Pick(1);
    QCOMPARE(f.Text(Field(1, 1)).trimmed(), QStringLiteral("0.0"));
    QCOMPARE(ReadBack(f)->Participants[3].Build.Points[1][1], 0.0);
}

void PhoneJudgingTest::wrongTokensAndUnknownUnitsGetNothing() {
    MainWindowFixture f;
    WriteThree(f);
    const QStringList links = SwitchOn(f);
    QCOMPARE(links.size(), 5);
    f.Trigger("JetztFliegt1");
    QUrl wrong(links[0]);
    wrong.setPath("/p/0123456789abcdef0123456789abcdef");
    QCOMPARE(Request(wrong, "GET").first, 404);
    QCOMPARE(SendBuild(wrong.toString(), 1, R"({"1": 9})"), 404);
    // A start number nobody has and a point off the scale are refused in German.
    const auto unknown = Request(QUrl(links[0] + "/punkte"), "POST",
                                 R"({"startnummer":9,"teil":1,"durchgang":1,"punkte":{"1":9}})");
    QCOMPARE(unknown.first, 422);
    QCOMPARE(QJsonDocument::fromJson(unknown.second)["fehler"].toString(),
             QStringLiteral("Startnummer 9 gibt es in diesem Wettbewerb nicht."));
    QCOMPARE(SendBuild(links[0], 1, R"({"1": 10.5})"), 422);
    QVERIFY(!MarkedFromPhone(f, 1, 1));
    // Another contest: the old links are dead.
    WriteContest(f.StartPath(), f.Path("zwei.dat"), ThreeParticipants);
    f.Dialogs().QueueOpenFile(f.Path("zwei.dat"));
    f.Trigger("AlteDateiladen1");
    QCOMPARE(Request(QUrl(links[0] + "/stand"), "GET").first, 404);
}

// Five judges send all fifteen items of the full-size contest's build judging: each
// judge's points are on the sheet within a second of the sending, and the unit taken and
// saved gives the very file that typing the same points gives.
void PhoneJudgingTest::fullSizeUnitArrivesWithinASecondAndSavesAsTyped() {
    std::string fromPhones;
    {
        MainWindowFixture f;
        OpenFullSizeCleared(f);
        const QStringList links = SwitchOn(f);
        QCOMPARE(links.size(), 5);
        f.Trigger("JetztFliegt1");
        for (int judge = 1; judge <= 5; ++judge) {
            QStringList points;
            for (int item = 1; item <= 15; ++item)
                points << QStringLiteral("\"%1\": %2").arg(item).arg(FullSizePoint(item, judge));
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(SendBuild(links[judge - 1], 1, "{" + points.join(", ").toUtf8() + "}"), 200);
            for (int item = 1; item <= 15; ++item) {
                QCOMPARE(ParseTypedPoints(f.Text(Field(item, judge))),
                         std::optional<double>(FullSizePoint(item, judge)));
            }
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        }
        f.Trigger("TelefonUebernehmen1");
        f.Click("BitBtn2");
        fromPhones = WithoutTrailer(ReadBytes(f.Path("voll.dat")));
    }
    MainWindowFixture f;
    OpenFullSizeCleared(f);
    for (int judge = 1; judge <= 5; ++judge) {
        for (int item = 1; item <= 15; ++item)
            f.Type(Field(item, judge), QString::number(FullSizePoint(item, judge)));
    }
    f.Click("BitBtn2");
    QCOMPARE(WithoutTrailer(ReadBytes(f.Path("voll.dat"))), fromPhones);
}

QTEST_MAIN(PhoneJudgingTest)
#include "PhoneJudgingTest.moc"
