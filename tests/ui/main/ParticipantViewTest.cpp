// The participant view of the main window: the participant list and picks from it, the
// timer serving the refresh requests, the status line, the clock, missing catalogues and
// the emblem pictures.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QTimer>

#include "DateTimeText.h"
#include "Emblems.h"
#include "MainWindowFixture.h"
#include "ParticipantDialog.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const QStringList FiveNames{"Anna", "Bernd", "Carla", "Dieter", "Erika"};

// Five participants; participant n (1..5) starts with 10 + n, flies channel 30 + n with
// noise 80 + n, gives n points on every build item and n + 1 points in compulsory round
// 2. Build total 69·n; with one compulsory round counted no flight points.
void FiveParticipants(ContestState& state) {
    for (int n = 1; n <= 5; ++n) {
        const std::string name = FiveNames[n - 1].toStdString();
        AddParticipant(state, name.c_str(), [n](TParticipant& p) {
            p.Club = "MFC Verein " + std::to_string(n);
            p.Model = "Modell " + std::to_string(n);
            p.StartNumber = 10 + n;
            p.Channel = 30 + n;
            p.Noise = 80 + n;
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 5; ++j)
                    p.Build.Points[i][j] = n;
            }
            for (int i = 1; i <= 2; ++i) {
                for (int j = 1; j <= 5; ++j)
                    p.Compulsory[2].Points[i][j] = n + 1;
            }
        });
    }
}

// Opens the five-participant contest and lets the timer tick once, as it does within a
// second of the load.
void OpenFive(MainWindowFixture& f, const char* savedState = nullptr) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), FiveParticipants);
    if (savedState != nullptr)
        f.Dir().writeLines("qm7save.txt", savedState);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

QComboBox* List(MainWindowFixture& f) {
    return f.Get<QComboBox>("ComboBox1");
}

QStringList Entries(MainWindowFixture& f) {
    QStringList names;
    for (int k = 0; k < List(f)->count(); ++k)
        names << List(f)->itemText(k);
    return names;
}

// The user picks entry index of the list.
void Pick(MainWindowFixture& f, int index) {
    List(f)->setCurrentIndex(index);
    emit List(f)->activated(index);
}

QStringList IdentityFields(MainWindowFixture& f) {
    QStringList texts;
    for (int n = 142; n <= 147; ++n)
        texts << f.Text(QStringLiteral("Edit%1").arg(n));
    return texts;
}

QStringList IdentityOf(int n) {
    return {FiveNames[n - 1],        QStringLiteral("MFC Verein %1").arg(n),
            QString::number(10 + n), QStringLiteral("Modell %1").arg(n),
            QString::number(30 + n), QString::number(80 + n)};
}

bool AllGrey(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                return false;
        }
    }
    return true;
}

}  // namespace

class ParticipantViewTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsNoParticipant();
    void loadFillsListAtNextTick();
    void pickShowsParticipantAtOnce_data();
    void pickShowsParticipantAtOnce();
    void pickAfterComputeDropsComputedPoints();
    void timerAppendsAddedParticipant();
    void timerShowsChangedParticipant();
    void timerRenamesSelectedEntry_data();
    void timerRenamesSelectedEntry();
    void tickWithoutRequestLeavesSheetAlone();
    void pickDropsPendingRequest();
    void typingPutsNameBack();
    void typingFindsParticipant_data();
    void typingFindsParticipant();
    void completerPicksParticipant();
    void typingOffersByBeginning_data();
    void typingOffersByBeginning();
    void longTextsShowTheirBeginning();
    void longTextsWholeInToolTips();
    void deletingFirstWithBonusShowsNoMessage();
    void contestWithoutParticipants();
    void missingCatalogues();
    void statusLine_data();
    void statusLine();
    void clockShowsDateAndTime();
    void emblemsSwapOnClick();
    void fullSizeContestAnswersAtOnce();
    void demoContestPicture();
};

void ParticipantViewTest::startShowsNoParticipant() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    f.Start();
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmerdaten"));
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 0"));
    QCOMPARE(f.Text("Panel5"), QString());
    QCOMPARE(f.Text("Panel4"), QString());
    QCOMPARE(List(f)->count(), 0);
    for (int n = 142; n <= 148; ++n)
        QCOMPARE(f.Text(QStringLiteral("Edit%1").arg(n)), QStringLiteral(" "));
    auto* timer = f.Form().findChild<QTimer*>("Timer1");
    QVERIFY(timer != nullptr);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

void ParticipantViewTest::loadFillsListAtNextTick() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), FiveParticipants);
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   2\n");
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    // The load leaves a request for the timer; the list is still empty.
    QCOMPARE(f.State().RefreshRequest, int(RefreshTableReloaded));
    QCOMPARE(List(f)->count(), 0);

    f.Form().refreshTick();
    QCOMPARE(f.State().RefreshRequest, int(RefreshNothing));
    QCOMPARE(Entries(f), FiveNames);
    QCOMPARE(List(f)->currentIndex(), 1);  // the selected participant's entry
    QCOMPARE(List(f)->currentText(), QStringLiteral("Bernd"));
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 2"));
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 2 von 5"));
    QCOMPARE(IdentityFields(f), IdentityOf(2));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("2.0"));
    QCOMPARE(f.Text("Panel5"), QStringLiteral(" akt. Punkte: 138.0 - 0.0 - 138.0 G:4 B:4 F:1"));
    QCOMPARE(f.Text("Edit148"), QStringLiteral("G:4 B:4 F:1"));
}

// Picks of an entry: the heading, counter, identity fields, sheet and status line follow
// at once, for the section and round shown.
void ParticipantViewTest::pickShowsParticipantAtOnce_data() {
    QTest::addColumn<QString>("savedState");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("points");  // Edit16: item 1, judge 1 of the shown round
    QTest::addColumn<QString>("status");
    QTest::newRow("third of five, build judging")
        << "   1   1   1   0   1\n"
        << 2 << "3.0"
        << " akt. Punkte: 207.0 - 0.0 - 207.0 G:3 B:3 F:1";
    QTest::newRow("fifth of five, build judging")
        << "   1   1   1   0   1\n"
        << 4 << "5.0"
        << " akt. Punkte: 345.0 - 0.0 - 345.0 G:1 B:1 F:1";
    // Compulsory round 2 shown, two rounds counted: 51 · (n + 1) flight points.
    QTest::newRow("first of five, compulsory round 2")
        << "   2   2   2   0   3\n"
        << 0 << "2.0"
        << " akt. Punkte: 69.0 - 102.0 - 171.0 G:5 B:5 F:5";
}

void ParticipantViewTest::pickShowsParticipantAtOnce() {
    QFETCH(QString, savedState);
    QFETCH(int, index);
    QFETCH(QString, points);
    QFETCH(QString, status);
    MainWindowFixture f;
    OpenFive(f, savedState.toLatin1().constData());
    const int number = index + 1;
    Pick(f, index);
    QCOMPARE(f.State().CurrentNumber, number);
    QCOMPARE(f.State().CurrentParticipant.Name, FiveNames[index].toStdString());
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. %1").arg(number));
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer %1 von 5").arg(number));
    QCOMPARE(IdentityFields(f), IdentityOf(number));
    QCOMPARE(List(f)->currentText(), FiveNames[index]);
    QCOMPARE(f.Text("Edit16"), points);
    QCOMPARE(f.Text("Panel5"), status);
    QCOMPARE(f.Text("Edit148"), status.mid(status.indexOf(QStringLiteral("G:"))));
    QCOMPARE(Entries(f), FiveNames);
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

void ParticipantViewTest::pickAfterComputeDropsComputedPoints() {
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 1);  // Bernd
    f.Type("Edit31", "10");
    f.Type("Edit46", "10");
    f.Click("BitBtn4");
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][2], 10.0);
    QCOMPARE(f.State().CurrentParticipant.Build.Result, 218.0);
    QVERIFY(f.Text("Panel5") != QStringLiteral(" akt. Punkte: 138.0 - 0.0 - 138.0 G:4 B:4 F:1"));

    f.Dialogs().QueueYesNoCancel(YesNoCancel::No);
    Pick(f, 2);  // Carla, Bernd's points not saved
    QCOMPARE(f.Text("Edit16"), QStringLiteral("3.0"));
    // "Abbruch" puts back nothing of Bernd's computation into Carla.
    f.Click("BitBtn3");
    QCOMPARE(f.Text("Edit16"), QStringLiteral("3.0"));
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 3.0);

    Pick(f, 1);  // Bernd again: his saved points
    QCOMPARE(f.Text("Edit31"), QStringLiteral("2.0"));
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][2], 2.0);
    QCOMPARE(f.State().Participants[2].Build.Points[1][2], 2.0);
    QCOMPARE(f.Text("Panel5"), QStringLiteral(" akt. Punkte: 138.0 - 0.0 - 138.0 G:4 B:4 F:1"));
    QCOMPARE(f.Dialogs().Messages(), QStringList{QStringLiteral("Änderungen speichern?")});
}

// What the participant dialog leaves after adding a participant: appended to the table,
// selected, request 1.
void ParticipantViewTest::timerAppendsAddedParticipant() {
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 3);  // Dieter
    ContestState& s = f.State();
    SetDefaultParticipant(s);
    s.CurrentParticipant.Name = "Fritz";
    s.CurrentParticipant.StartNumber = 16;
    s.ParticipantCount = 6;
    s.CurrentNumber = 6;
    s.Participants[6] = s.CurrentParticipant;
    s.RefreshRequest = RefreshParticipantAdded;

    f.Form().refreshTick();
    QCOMPARE(s.RefreshRequest, int(RefreshNothing));
    QCOMPARE(Entries(f), FiveNames + QStringList{"Fritz"});
    QCOMPARE(List(f)->currentIndex(), 5);  // the added participant is the selected one
    QCOMPARE(List(f)->currentText(), QStringLiteral("Fritz"));
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 6"));
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 6 von 6"));
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Fritz"));
    QCOMPARE(f.Text("Edit144"), QStringLiteral("16"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("0.0"));
    // The first participant added to an empty list is its selected entry.
    MainWindowFixture g;
    WriteContestSetup(g.Dir());
    g.Start();
    ContestState& t = g.State();
    SetDefaultParticipant(t);
    t.CurrentParticipant.Name = "Anna";
    t.ParticipantCount = 1;
    t.CurrentNumber = 1;
    t.Participants[1] = t.CurrentParticipant;
    t.RefreshRequest = RefreshParticipantAdded;
    g.Form().refreshTick();
    QCOMPARE(Entries(g), QStringList{"Anna"});
    QCOMPARE(List(g)->currentIndex(), 0);
    QCOMPARE(g.Text("Panel3"), QStringLiteral("Teilnehmer 1 von 1"));
}

void ParticipantViewTest::timerShowsChangedParticipant() {
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 2);
    ContestState& s = f.State();
    s.CurrentParticipant.Club =
        "LSV S\xFC"
        "d";
    for (int j = 1; j <= 5; ++j)
        s.CurrentParticipant.Build.Points[1][j] = 9;
    // Stored and written as the dialog does; the writer asks for the refresh.
    s.Participants[3] = s.CurrentParticipant;
    QVERIFY(SaveContestFile(s));
    QCOMPARE(s.RefreshRequest, int(RefreshCurrentChanged));
    QCOMPARE(f.Text("Edit143"), QStringLiteral("MFC Verein 3"));  // not before the tick

    f.Form().refreshTick();
    QCOMPARE(s.RefreshRequest, int(RefreshNothing));
    QCOMPARE(f.Text("Edit143"), QStringLiteral("LSV Süd"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9.0"));
    QCOMPARE(f.Text("Panel5"), QStringLiteral(" akt. Punkte: 387.0 - 0.0 - 387.0 G:1 B:1 F:1"));
    QCOMPARE(Entries(f), FiveNames);
    QCOMPARE(List(f)->currentIndex(), 2);
}

// The dialog has renamed the selected participant (request 2 and NameChanged): the entry
// at the participant's position shows the new name after one tick, the order kept.
void ParticipantViewTest::timerRenamesSelectedEntry_data() {
    QTest::addColumn<bool>("picked");  // picked from the list, or only restored at load
    QTest::addColumn<int>("number");
    QTest::newRow("first, picked") << true << 1;
    QTest::newRow("fourth, picked") << true << 4;
    QTest::newRow("first, restored") << false << 1;
    QTest::newRow("fourth, restored") << false << 4;
}

void ParticipantViewTest::timerRenamesSelectedEntry() {
    QFETCH(bool, picked);
    QFETCH(int, number);
    MainWindowFixture f;
    OpenFive(f, QStringLiteral("   1   1   1   0   %1\n").arg(number).toLatin1().constData());
    if (picked)
        Pick(f, number - 1);
    ContestState& s = f.State();
    QCOMPARE(s.CurrentNumber, number);
    s.CurrentParticipant.Name = "Zacharias";
    s.Participants[number] = s.CurrentParticipant;
    s.RefreshRequest = RefreshCurrentChanged;
    s.NameChanged = true;

    f.Form().refreshTick();
    QVERIFY(!s.NameChanged);
    QStringList expected = FiveNames;
    expected[number - 1] = QStringLiteral("Zacharias");
    QCOMPARE(Entries(f), expected);
    QCOMPARE(List(f)->currentIndex(), number - 1);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Zacharias"));
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Zacharias"));
    // The renamed entry picks the participant.
    Pick(f, number - 1);
    QCOMPARE(s.CurrentNumber, number);
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Zacharias"));
}

void ParticipantViewTest::tickWithoutRequestLeavesSheetAlone() {
    MainWindowFixture f;
    OpenFive(f);
    // Judges 2 and 3 give 9 on item 1: sums 23, 103, 103, 23, 23 -> 149 counted.
    f.Type("Edit31", "9");
    f.Type("Edit46", "9");
    f.Form().refreshTick();
    QCOMPARE(f.Text("Edit31"), QStringLiteral("9"));
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][2], 1.0);
    // After "Speichern" the writer asks for the participant to be shown again.
    f.Click("BitBtn2");
    QCOMPARE(f.State().RefreshRequest, int(RefreshCurrentChanged));
    f.Form().refreshTick();
    QCOMPARE(f.State().RefreshRequest, int(RefreshNothing));
    QCOMPARE(f.Text("Edit31"), QStringLiteral("9.0"));
    QCOMPARE(f.Text("Panel5"), QStringLiteral(" akt. Punkte: 149.0 - 0.0 - 149.0 G:4 B:4 F:1"));
}

void ParticipantViewTest::pickDropsPendingRequest() {
    MainWindowFixture f;
    OpenFive(f);
    ContestState& s = f.State();
    AddParticipant(s, "Fritz");
    s.CurrentNumber = 6;
    s.RefreshRequest = RefreshParticipantAdded;
    Pick(f, 0);
    QCOMPARE(s.RefreshRequest, int(RefreshNothing));
    f.Form().refreshTick();
    QCOMPARE(Entries(f), FiveNames);
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 1 von 6"));
}

void ParticipantViewTest::typingPutsNameBack() {
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 2);
    // Text that finds nobody picks nobody: Enter puts the selected participant's name back.
    QTest::keyClicks(List(f)->lineEdit(), "Xy");
    QTest::keyClick(List(f)->lineEdit(), Qt::Key_Return);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Carla"));
    QCOMPARE(f.State().CurrentNumber, 3);
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 3"));
    // So does leaving the field.
    QTest::keyClicks(List(f)->lineEdit(), "Qz");
    emit List(f)->lineEdit()->editingFinished();
    QCOMPARE(List(f)->currentText(), QStringLiteral("Carla"));
    // A selection by the keys picks the entry after the selected one.
    QTest::keyClick(List(f), Qt::Key_Down);
    QCOMPARE(f.State().CurrentNumber, 4);
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Dieter"));
    QTest::keyClick(List(f), Qt::Key_Down);
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Erika"));

    // Without participants typing changes nothing and leaves no text.
    MainWindowFixture g;
    g.Start();
    QTest::keyClicks(List(g)->lineEdit(), "Anna");
    QTest::keyClick(List(g)->lineEdit(), Qt::Key_Return);
    QCOMPARE(List(g)->currentText(), QString());
    QCOMPARE(g.State().CurrentNumber, 1);  // as restored, no contest loaded
    QCOMPARE(g.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 0"));
}

// Part of a name or a start number, typed into the list's field, finds the participant;
// Enter picks the first one found.
void ParticipantViewTest::typingFindsParticipant_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("picked");
    QTest::newRow("part of the name") << "ern" << 2;
    QTest::newRow("other case") << "ERIK" << 5;
    QTest::newRow("start number") << "14" << 4;
    QTest::newRow("whole name") << "Dieter" << 4;
    QTest::newRow("several found: the first") << "a" << 1;
    QTest::newRow("nobody") << "Zorro" << 3;
}

void ParticipantViewTest::typingFindsParticipant() {
    QFETCH(QString, typed);
    QFETCH(int, picked);
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 2);
    QLineEdit* field = List(f)->lineEdit();
    QTest::keyClicks(field, typed);
    // The completer offers the participants the text is found in.
    auto* finder = field->completer();
    QVERIFY(finder != nullptr);
    QCOMPARE(finder->filterMode(), Qt::MatchContains);
    QCOMPARE(finder->caseSensitivity(), Qt::CaseInsensitive);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.State().CurrentNumber, picked);
    QCOMPARE(List(f)->currentText(), FiveNames[picked - 1]);
    QCOMPARE(IdentityFields(f), IdentityOf(picked));
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

// A pick from the completer's list: the participant is shown, its name in the field; with
// unsaved points the question comes first, and "Abbrechen" keeps the participant shown.
void ParticipantViewTest::completerPicksParticipant() {
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 0);
    QLineEdit* field = List(f)->lineEdit();
    QTest::keyClicks(field, "rik");
    QCompleter* finder = field->completer();
    finder->setCompletionPrefix(QStringLiteral("rik"));
    QCOMPARE(finder->completionCount(), 1);
    emit finder->activated(finder->completionModel()->index(0, 0));
    QCoreApplication::processEvents();
    QCOMPARE(f.State().CurrentNumber, 5);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Erika"));

    f.Type("Edit16", "9");
    f.Click("BitBtn4");
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
    QTest::keyClicks(field, "Bern");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.Dialogs().Messages(), QStringList{QStringLiteral("Änderungen speichern?")});
    QCOMPARE(f.State().CurrentNumber, 5);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Erika"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
}

// Typed into the list as a user types, the suggestions are the participants whose name
// or start number begins with the text (those holding it when none does); the field keeps
// what was typed, the first suggestion is marked, the arrow keys mark another and Enter
// picks the one marked.
void ParticipantViewTest::typingOffersByBeginning_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");  // presses of the down arrow before Enter
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("picked");
    const QString huber = QStringLiteral("Martina Huber, Startnr. 7");
    const QString sechzehn = QStringLiteral("Paul Sechzehn, Startnr. 16");
    const QString keller = QStringLiteral("Martin Keller, Startnr. 160");
    QTest::newRow("a name's beginning") << "Martin" << 0 << QStringList{huber, keller} << 2;
    QTest::newRow("other case, a blank") << "martin k" << 0 << QStringList{keller} << 5;
    QTest::newRow("a start number") << "16" << 0 << QStringList{sechzehn, keller} << 3;
    QTest::newRow("the second marked") << "16" << 1 << QStringList{sechzehn, keller} << 5;
    QTest::newRow("inside a name") << "uber" << 0 << QStringList{huber} << 2;
}

void ParticipantViewTest::typingOffersByBeginning() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QStringList, offered);
    QFETCH(int, picked);
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), [](ContestState& s) {
        const struct {
            const char* name;
            int start;
        } people[] = {{"Anna Martin", 5},
                      {"Martina Huber", 7},
                      {"Paul Sechzehn", 16},
                      {"Bernd Ott", 116},
                      {"Martin Keller", 160}};
        for (const auto& p : people)
            AddParticipant(s, p.name, [&p](TParticipant& t) { t.StartNumber = p.start; });
    });
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
    QCOMPARE(f.State().CurrentNumber, 1);
    f.FocusList();
    f.TypeInList(typed);

    QLineEdit* field = List(f)->lineEdit();
    QCOMPARE(field->text(), typed);
    QCompleter* finder = field->completer();
    QVERIFY(finder->popup()->isVisible());
    QStringList shown;
    for (int row = 0; row < finder->completionCount(); ++row)
        shown << finder->completionModel()->index(row, 0).data().toString();
    QCOMPARE(shown, offered);
    QCOMPARE(finder->popup()->currentIndex().row(), 0);
    for (int n = 0; n < downs; ++n)
        f.PressInList(Qt::Key_Down);
    f.PressInList(Qt::Key_Return);

    QVERIFY(!finder->popup()->isVisible());
    QCOMPARE(f.State().CurrentNumber, picked);
    QCOMPARE(List(f)->currentIndex(), picked - 1);
    QCOMPARE(List(f)->currentText(), f.Text("Edit142"));
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. %1").arg(picked));
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

// Texts longer than their fields show their beginning, in the fields and in the list.
void ParticipantViewTest::longTextsShowTheirBeginning() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("lang.dat"), [](ContestState& s) {
        AddParticipant(s, "Karl-Theodor Maximilian von Oberschwaben", [](TParticipant& p) {
            p.Club =
                "Modellfluggruppe Hohenlohe / Schw\xE4"
                "bisch Hall";
            p.Model = "Messerschmitt Bf 108 Taifun im Ma\xDFstab 1:4";
        });
    });
    f.Start();
    f.OpenContest(f.Path("lang.dat"));
    f.Form().refreshTick();
    f.Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    for (const char* name : {"Edit142", "Edit143", "Edit145"}) {
        auto* edit = f.Get<QLineEdit>(name);
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width());
        QCOMPARE(edit->cursorPosition(), 0);
    }
    QCOMPARE(List(f)->lineEdit()->cursorPosition(), 0);
    QCOMPARE(List(f)->currentText(), f.Text("Edit142"));
}

// Each participant field and the list hold their whole text as tool tip, for the participant
// shown: a long one, then a short one, then nobody.
void ParticipantViewTest::longTextsWholeInToolTips() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("lang.dat"), [](ContestState& s) {
        AddParticipant(s, "Testpilot Mustermann", [](TParticipant& p) {
            p.Club =
                "LSV Schw\xE4"
                "bisch Hall";
            p.Model = "Messerschmitt Bf 108";
        });
        AddParticipant(s, "Bernd");
    });
    f.Start();
    f.OpenContest(f.Path("lang.dat"));
    f.Form().refreshTick();
    const struct {
        const char* control;
        QString whole;
    } longOnes[] = {{"Edit142", QStringLiteral("Testpilot Mustermann")},
                    {"Edit143", QStringLiteral("LSV Schwäbisch Hall")},
                    {"Edit145", QStringLiteral("Messerschmitt Bf 108")},
                    {"ComboBox1", QStringLiteral("Testpilot Mustermann")}};
    for (const auto& c : longOnes) {
        QCOMPARE(f.Get(c.control)->toolTip(), c.whole);
        if (auto* edit = qobject_cast<QLineEdit*>(f.Get(c.control)))
            QVERIFY(edit->fontMetrics().horizontalAdvance(c.whole) > edit->width());
    }
    Pick(f, 1);
    QCOMPARE(f.Get("Edit142")->toolTip(), QStringLiteral("Bernd"));
    QCOMPARE(f.Get("ComboBox1")->toolTip(), QStringLiteral("Bernd"));
    QCOMPARE(f.Get("Edit143")->toolTip(), f.Text("Edit143"));

    WriteContest(f.StartPath(), f.Path("leer.dat"), [](ContestState&) {});
    f.Dialogs().QueueOpenFile(f.Path("leer.dat"));
    f.Trigger("AlteDateiladen1");
    f.Form().refreshTick();
    for (const char* control : {"Edit142", "Edit148", "ComboBox1"})
        QCOMPARE(f.Get(control)->toolTip(), QString());
}

// Loading a contest without participants over one with five: list, counter, fields and
// sheet show the empty table; a participant added then is the list's only entry.
void ParticipantViewTest::contestWithoutParticipants() {
    MainWindowFixture f;
    OpenFive(f);
    Pick(f, 2);
    WriteContest(f.StartPath(), f.Path("leer.dat"), [](ContestState&) {});
    f.Dialogs().QueueOpenFile(f.Path("leer.dat"));
    f.Trigger("AlteDateiladen1");
    QCOMPARE(f.State().ParticipantCount, 0);
    QCOMPARE(f.State().CurrentNumber, 0);
    f.Form().refreshTick();
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 0"));
    QCOMPARE(Entries(f), QStringList());
    QCOMPARE(List(f)->currentText(), QString());
    for (int n = 142; n <= 148; ++n)
        QCOMPARE(f.Text(QStringLiteral("Edit%1").arg(n)), QStringLiteral(" "));
    QCOMPARE(f.Text("Edit16"), QStringLiteral(" 0.0"));
    QCOMPARE(f.Text("Panel5"), QString());
    QVERIFY(f.Dialogs().Messages().isEmpty());

    // What the participant dialog leaves after adding the first participant.
    ContestState& s = f.State();
    SetDefaultParticipant(s);
    s.CurrentParticipant.Name = "Fritz";
    s.ParticipantCount = 1;
    s.CurrentNumber = 1;
    s.Participants[1] = s.CurrentParticipant;
    s.RefreshRequest = RefreshParticipantAdded;
    f.Form().refreshTick();
    QCOMPARE(Entries(f), QStringList{"Fritz"});
    QCOMPARE(List(f)->currentIndex(), 0);
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 1 von 1"));
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Fritz"));
}

void ParticipantViewTest::missingCatalogues() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir(), "setup");
    WriteContest(f.Path("setup"), f.Path("verein.dat"), FiveParticipants);
    f.Dir().writeLines("qm7.ini", FiveJudgeConfig);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    QVERIFY(!f.State().CataloguesLoaded);
    f.Form().refreshTick();
    QCOMPARE(f.Text("Panel5"), QStringLiteral(" keine Koeffizientendatei vorhanden!"));
    QCOMPARE(f.Text("Edit148"), QString());
    QCOMPARE(Entries(f), FiveNames);

    Pick(f, 2);
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 3"));
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 3 von 5"));
    QCOMPARE(IdentityFields(f), IdentityOf(3));
    QCOMPARE(f.Text("Panel5"), QStringLiteral(" keine Koeffizientendatei vorhanden!"));
    QCOMPARE(f.Text("Edit148"), QString());
    // The sheet shows Carla's own points, so her save keeps them.
    QCOMPARE(f.Text("Edit16"), QStringLiteral("3.0"));
    f.Click("BitBtn2");
    QCOMPARE(f.State().Participants[3].Build.Points[1][1], 3.0);
    QCOMPARE(f.State().Participants[3].Build.Points[3][5], 3.0);
}

// The status line and the placings field: totals with one decimal, placings overall,
// build, flight.
void ParticipantViewTest::statusLine_data() {
    QTest::addColumn<double>("build");
    QTest::addColumn<double>("flight");
    QTest::addColumn<double>("overall");
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<QString>("line");
    QTest::newRow("example") << 81.5 << 152.0 << 233.5 << QList<int>{2, 3, 1}
                             << " akt. Punkte: 81.5 - 152.0 - 233.5 G:2 B:3 F:1";
    QTest::newRow("nothing yet") << 0.0 << 0.0 << 0.0 << QList<int>{0, 0, 0}
                                 << " akt. Punkte: 0.0 - 0.0 - 0.0 G:0 B:0 F:0";
    QTest::newRow("halves and six digits") << 12.25 << 123456.7 << -0.04 << QList<int>{12, 50, 7}
                                           << " akt. Punkte: 12.3 - 123457.0 - 0.0 G:12 B:50 F:7";
}

void ParticipantViewTest::statusLine() {
    QFETCH(double, build);
    QFETCH(double, flight);
    QFETCH(double, overall);
    QFETCH(QList<int>, places);
    QFETCH(QString, line);
    MainWindowFixture f;
    f.Start();
    TParticipant& p = f.State().CurrentParticipant;
    p.Build.Result = build;
    p.FlightTotal = flight;
    p.OverallTotal = overall;
    p.OverallPlace = places[0];
    p.BuildPlace = places[1];
    p.FlightPlace = places[2];
    f.Form().showStatusLine();
    QCOMPARE(f.Text("Panel5"), line);
    QCOMPARE(f.Text("Edit148"), line.mid(line.indexOf(QStringLiteral("G:"))));
}

void ParticipantViewTest::clockShowsDateAndTime() {
    MainWindowFixture f;
    f.Start();
    const QDateTime when(QDate(2024, 5, 23), QTime(14, 5, 9));
    f.Form().setClock([when] { return when; });
    f.Form().refreshTick();
    const QString text = f.Text("Panel4");
    QVERIFY2(text.startsWith(SystemDateLocale().toString(when.date(), QLocale::ShortFormat) + " "),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(":05:09")), qPrintable(text));
}

void ParticipantViewTest::emblemsSwapOnClick() {
    MainWindowFixture f;
    f.Start();
    auto* grey = f.Get<QLabel>("Image1");
    auto* coloured = f.Get<QLabel>("Image2");
    QCOMPARE(grey->geometry(), QRect(16, 352, 137, 121));
    QCOMPARE(coloured->geometry(), QRect(16, 352, 129, 121));
    QVERIFY(f.Shown("Image1"));
    QVERIFY(f.Shown("Image2"));
    // Image2 lies in front of Image1.
    const QObjectList& children = grey->parentWidget()->children();
    QVERIFY(children.indexOf(coloured) > children.indexOf(grey));
    QVERIFY(AllGrey(grey->pixmap().toImage()));
    QVERIFY(!AllGrey(coloured->pixmap().toImage()));
    // The grey picture is the logo of the printed lists.
    const QImage logo = f.Form().logoPicture();
    QCOMPARE(logo.size(), QSize(299, 300));
    QVERIFY(AllGrey(logo));

    f.Click("Image2");
    QVERIFY(!f.Shown("Image2"));
    QVERIFY(f.Shown("Image1"));
    f.Click("Image1");
    QVERIFY(f.Shown("Image2"));
    QVERIFY(!f.Shown("Image1"));
    QCOMPARE(f.Form().logoPicture().size(), QSize(299, 300));  // hidden, still the logo
    // A click on the hidden picture does nothing.
    emit f.Get<EmblemPicture>("Image1")->clicked();
    QVERIFY(f.Shown("Image2"));
    QVERIFY(!f.Shown("Image1"));
}

// 50 participants, 15 items, 5 judges, three compulsory and three free rounds: the load's
// refresh and a pick of every participant answer at once.
void ParticipantViewTest::fullSizeContestAnswersAtOnce() {
    MainWindowFixture f;
    const char* config =
        "Gro\xDF"
        "wettbewerb\nBaubewertung\n1 15 5 10 1 Bau\nPflicht\n3 15 5 10 1 Pflicht\n"
        "K\xFCr\n3 15 5 10 1 K\xFCr\n"
        "1 2 3 4 5 1 2 3 4 5 1 2 3 4 5\n"
        "1 2 3 4 5 6 1 2 3 4 5 6 1 2 3\n"
        "6 5 4 3 2 1 6 5 4 3 2 1 6 5 4\n";
    WriteContestSetup(f.Dir(), QString(), config);
    f.Dir().writeLines("qm7save.txt", "   2   3   3   2   1\n");
    WriteContest(f.StartPath(), f.Path("gross.dat"), [](ContestState& s) {
        for (int n = 1; n <= MaxParticipants; ++n) {
            const std::string name = "Teilnehmer " + std::to_string(n);
            AddParticipant(s, name.c_str(), [n](TParticipant& p) {
                for (int i = 1; i <= 15; ++i) {
                    for (int j = 1; j <= 5; ++j) {
                        p.Build.Points[i][j] = (n + i + j) % 10;
                        for (int r = 1; r <= 3; ++r) {
                            p.Compulsory[r].Points[i][j] = (n * r + i + j) % 10;
                            p.Free[r].Points[i][j] = (n + r * i + j) % 10;
                        }
                    }
                }
            });
        }
    });
    f.Start();
    f.OpenContest(f.Path("gross.dat"));
    QElapsedTimer clock;
    clock.start();
    f.Form().refreshTick();
    for (int k = MaxParticipants - 1; k >= 0; --k)
        Pick(f, k);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(List(f)->count(), MaxParticipants);
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 1 von 50"));
    QCOMPARE(f.Text("Edit16"), QString::number((1 * 3 + 1 + 1) % 10) + ".0");
    // Generous even for the sanitizer build: about a tenth of a second per pick at most.
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
}

// The demo contest with its third participant picked, as the window draws it: the
// coloured emblem in front, the grey one after a click.
void ParticipantViewTest::demoContestPicture() {
    MainWindowFixture f;
    const QDir demo(QStringLiteral(QM7_DEMO_DIR));
    for (const QString& name : demo.entryList(QDir::Files))
        QFile::copy(demo.filePath(name), f.Path(name));
    if (!QFile::exists(f.Path("demo.dat")))
        QSKIP("the demo contest is not there");
    f.Start();
    f.OpenContest(f.Path("demo.dat"));
    f.Form().refreshTick();
    Pick(f, 2);
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 3"));
    QVERIFY(f.Text("Panel5").startsWith(QStringLiteral(" akt. Punkte: ")));
    f.Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    const auto emblemCentre = [&](const QImage& picture) {
        // A point of the sky in the emblem.
        return picture.pixelColor(f.Get("Image2")->mapTo(&f.Form(), QPoint(70, 17)));
    };
    const QImage coloured = f.Form().grab().toImage();
    const QColor centre = emblemCentre(coloured);
    QVERIFY(centre != f.Form().palette().color(QPalette::Window));
    QVERIFY(centre.red() != centre.green() || centre.green() != centre.blue());
    f.Click("Image2");
    const QImage grey = f.Form().grab().toImage();
    const QColor greyCentre = emblemCentre(grey);
    QCOMPARE(greyCentre.red(), greyCentre.green());
    QCOMPARE(greyCentre.green(), greyCentre.blue());
    const QByteArray directory = qgetenv("QM7_SCREENSHOT_DIR");
    if (!directory.isEmpty()) {
        QVERIFY(coloured.save(QString::fromLocal8Bit(directory) + "/qm7_participant_view.png"));
        QVERIFY(grey.save(QString::fromLocal8Bit(directory) + "/qm7_participant_view_grey.png"));
    }
}

// Deleting the first participant, whose bonus is ticked, works without a message; the
// list and the view follow at the next tick.
void ParticipantViewTest::deletingFirstWithBonusShowsNoMessage() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), [](ContestState& s) {
        FiveParticipants(s);
        s.Participants[1].Build.BonusFlag = true;
    });
    MainWindow& form = f.Start();
    ParticipantDialog dialog(f.State(), f.Dialogs());
    form.connectWindows(&dialog, nullptr, nullptr);
    f.OpenContest(f.Path("verein.dat"));
    form.refreshTick();
    Pick(f, 0);
    QVERIFY(f.Get<QCheckBox>("CheckBox1")->isChecked());
    f.Dialogs().QueueYesNo(true);
    f.Dialogs().QueueModal([](QDialog& d) {
        static_cast<ParticipantDialog&>(d).okClicked();
        return d.result();
    });
    f.Trigger("Lschen1");
    form.refreshTick();
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QStringLiteral(" Soll der Teilnehmer Anna wirklich gelöscht werden?")});
    QCOMPARE(f.State().ParticipantCount, 4);
    QCOMPARE(Entries(f), FiveNames.mid(1));
    QVERIFY(!f.Get<QCheckBox>("CheckBox1")->isChecked());
}

QTEST_MAIN(ParticipantViewTest)
#include "ParticipantViewTest.moc"
