// The menu "Einstellungen" with the eight choices of counted rounds, the round labels
// and the menu "Ergebnis", as the configuration offers them; a choice sets the pair,
// moves the check mark, saves and relabels; the pair restored at start.
#include <QComboBox>
#include <QMenu>

#include <QActionGroup>

#include "MainWindowFixture.h"
#include "TextColumns.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const QString Build = QStringLiteral("Bauprüfung");
const QString Compulsory = QStringLiteral("Pflichtflug");
const QString Free = QStringLiteral("Kürflug");

const char* const ChoiceItems[8] = {"PFL_1",        "PFL_2",        "PFL_3",        "PFL_1_Kuer_1",
                                    "PFL_2_Kuer_1", "PFL_2_Kuer_2", "PFL_3_Kuer_1", "PFL_3_Kuer_2"};

// Build judging on or off, compulsory and free rounds; titles of their own, so that the
// captions show which title went where. Compulsory items take K 11 and 6 (five judges),
// free items K 8 and 7 (four judges).
std::string Config(int build, int compulsory, int free) {
    return "Test\n" + std::string("Baupr\xFC") + "fung\n" + std::to_string(build) +
           " 3 5 10 1 Bau\nPflichtflug\n" + std::to_string(compulsory) +
           " 2 5 10 1 Pflicht\nK\xFCrflug\n" + std::to_string(free) +
           " 2 4 0 0 K\xFCr\n1 2 3\n1 2\n3 4\n";
}

// Anna: compulsory rounds 1..3 with 7, 8 and 5 points (round results 357, 408, 255),
// free rounds 1 and 2 with 5 and 6 points (300 and 360). Bernd: compulsory 6, 6 and 10
// points (306, 306, 510), no free points.
void AnnaAndBernd(ContestState& state) {
    AddParticipant(state, "Anna", [](TParticipant& p) {
        const double compulsory[] = {7, 8, 5};
        const double free[] = {5, 6};
        for (int i = 1; i <= 2; ++i) {
            for (int r = 1; r <= 3; ++r) {
                for (int j = 1; j <= 5; ++j)
                    p.Compulsory[r].Points[i][j] = compulsory[r - 1];
            }
            for (int r = 1; r <= 2; ++r) {
                for (int j = 1; j <= 4; ++j)
                    p.Free[r].Points[i][j] = free[r - 1];
            }
        }
    });
    AddParticipant(state, "Bernd", [](TParticipant& p) {
        const double compulsory[] = {6, 6, 10};
        for (int i = 1; i <= 2; ++i) {
            for (int r = 1; r <= 3; ++r) {
                for (int j = 1; j <= 5; ++j)
                    p.Compulsory[r].Points[i][j] = compulsory[r - 1];
            }
        }
    });
}

// Three compulsory and two free rounds, Anna and Bernd, the saved state given.
void OpenContest(MainWindowFixture& f, const char* savedState) {
    const std::string config = Config(1, 3, 2);
    WriteContestSetup(f.Dir(), QString(), config.c_str());
    WriteContest(f.StartPath(), f.Path("verein.dat"), AnnaAndBernd);
    f.Dir().writeLines("qm7save.txt", savedState);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

QStringList VisibleCaptions(QMenu* menu) {
    QStringList captions;
    for (QAction* item : menu->actions()) {
        if (item->isVisible() && !item->isSeparator())
            captions << item->text();
    }
    return captions;
}

// The visible items of "Einstellungen": the round choices offered, then the set-up items.
QStringList RoundMenuCaptions(MainWindowFixture& f) {
    QStringList captions = VisibleCaptions(f.Form().findChild<QMenu*>("Durchgnge1"));
    const QStringList setup{"Wettbewerb einrichten…", "Koeffizienten…", "Abweichung markieren ab…",
                            "Punktwerter-Eingabe per Telefon…"};
    if (captions.mid(captions.size() - setup.size()) != setup)
        return captions << QStringLiteral("<set-up items missing>");
    return captions.mid(0, captions.size() - setup.size());
}

QStringList CheckedItems(MainWindowFixture& f) {
    QStringList checked;
    for (const char* name : ChoiceItems) {
        if (f.Action(name)->isChecked())
            checked << name;
    }
    return checked;
}

struct Totals {
    double compulsory, free, flight, overall;
    bool operator==(const Totals&) const = default;
};

Totals TotalsOf(const TParticipant& p) {
    return {p.CompulsoryTotal, p.FreeTotal, p.FlightTotal, p.OverallTotal};
}

// The placings of a participant of the table (the file does not hold them).
QList<int> PlacesOf(const TParticipant& p) {
    return {p.OverallPlace, p.BuildPlace, p.CompulsoryPlace, p.FreePlace, p.FlightPlace};
}

}  // namespace

class RoundMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menusFollowConfiguration_data();
    void menusFollowConfiguration();
    void choiceSetsPairSavesAndRelabels_data();
    void choiceSetsPairSavesAndRelabels();
    void choiceWithoutSelectedParticipant();
    void countedRoundsChangedAndBack();
    void restoredPair_data();
    void restoredPair();
    void choicesAreOneOfEight();
};

void RoundMenuTest::menusFollowConfiguration_data() {
    QTest::addColumn<QList<int>>("counts");  // build, compulsory rounds, free rounds
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("results");
    const QString c = Compulsory;
    const QString k = Free;
    QTest::newRow("2 compulsory, no free")
        << QList<int>{1, 2, 0} << QStringList{"1 " + c, "2 " + c}
        << QStringList{"Ergebnis " + Build, "Ergebnis " + c, "Gesamtergebnis"};
    QTest::newRow("3 compulsory, 3 free")
        << QList<int>{1, 3, 3}
        << QStringList{"1 " + c,
                       "2 " + c,
                       "3 " + c,
                       "1" + c + ", 1 " + k,
                       "2" + c + ", 1 " + k,
                       "2" + c + ", 2 " + k,
                       "3" + c + ", 1 " + k,
                       "3" + c + ", 2 " + k}
        << QStringList{"Ergebnis " + Build, "Ergebnis " + c, "Ergebnis " + k, "Gesamtflugwertung",
                       "Gesamtergebnis"};
    QTest::newRow("3 compulsory, 1 free")
        << QList<int>{1, 3, 1} << QStringList{"1 " + c,
                                              "2 " + c,
                                              "3 " + c,
                                              "1" + c + ", 1 " + k,
                                              "2" + c + ", 1 " + k,
                                              "3" + c + ", 1 " + k}
        << QStringList{"Ergebnis " + Build, "Ergebnis " + c, "Ergebnis " + k, "Gesamtflugwertung",
                       "Gesamtergebnis"};
    QTest::newRow("one of each, no build")
        << QList<int>{0, 1, 1} << QStringList{"1 " + c, "1" + c + ", 1 " + k}
        << QStringList{"Ergebnis " + c, "Ergebnis " + k, "Gesamtflugwertung", "Gesamtergebnis"};
    QTest::newRow("free only") << QList<int>{1, 0, 2} << QStringList{}
                               << QStringList{"Ergebnis " + Build, "Ergebnis " + k,
                                              "Gesamtergebnis"};
    QTest::newRow("nothing but the overall result")
        << QList<int>{0, 0, 0} << QStringList{} << QStringList{"Gesamtergebnis"};
}

void RoundMenuTest::menusFollowConfiguration() {
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, results);
    // whatever the sections
    results << QStringLiteral("Punktwerter-Auswertung") << QStringLiteral("Platzierungen prüfen")
            << QStringLiteral("Exportieren…") << QStringLiteral("Teilnehmerliste exportieren…")
            << QStringLiteral("Cup-Wertung…") << QStringLiteral("Prüfstand")
            << QStringLiteral("Anzeigetafel") << QStringLiteral("Anzeigetafel als Webseite…");
    MainWindowFixture f;
    const std::string config = Config(counts[0], counts[1], counts[2]);
    WriteContestSetup(f.Dir(), QString(), config.c_str());
    f.Start();
    QCOMPARE(RoundMenuCaptions(f), choices);
    QCOMPARE(VisibleCaptions(f.Form().findChild<QMenu*>("Ergebnis1")), results);
    QCOMPARE(f.Shown("Label32"), counts[0] > 0);
    QCOMPARE(f.Shown("Label41"), counts[1] > 0);
    QCOMPARE(f.Shown("Label47"), counts[2] > 0);
    if (counts[0] > 0)
        QCOMPARE(f.Text("Label32"), Build);
    // The same after the sheet is laid out for another section.
    if (counts[2] > 0) {
        f.Click("Button_Kuer1");
        QCOMPARE(RoundMenuCaptions(f), choices);
        QCOMPARE(VisibleCaptions(f.Form().findChild<QMenu*>("Ergebnis1")), results);
    }
}

// Each choice, made on the sheet of compulsory round 1 with Anna selected.
void RoundMenuTest::choiceSetsPairSavesAndRelabels_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("compulsory");
    QTest::addColumn<int>("free");
    QTest::addColumn<double>("compulsoryTotal");
    QTest::addColumn<double>("freeTotal");
    QTest::newRow("PFL_1") << 1 << 1 << 0 << 357.0 << 0.0;
    QTest::newRow("PFL_2") << 2 << 2 << 0 << 408.0 << 0.0;
    QTest::newRow("PFL_3") << 3 << 3 << 0 << 382.5 << 0.0;
    QTest::newRow("PFL_1_Kuer_1") << 4 << 1 << 1 << 357.0 << 300.0;
    QTest::newRow("PFL_2_Kuer_1") << 5 << 2 << 1 << 408.0 << 300.0;
    QTest::newRow("PFL_2_Kuer_2") << 6 << 2 << 2 << 408.0 << 360.0;
    QTest::newRow("PFL_3_Kuer_1") << 7 << 3 << 1 << 382.5 << 300.0;
    QTest::newRow("PFL_3_Kuer_2") << 8 << 3 << 2 << 382.5 << 360.0;
}

void RoundMenuTest::choiceSetsPairSavesAndRelabels() {
    QFETCH(int, choice);
    QFETCH(int, compulsory);
    QFETCH(int, free);
    QFETCH(double, compulsoryTotal);
    QFETCH(double, freeTotal);
    MainWindowFixture f;
    // Starting from a choice that is none of the eight.
    OpenContest(f, "   2   1   0   0   1\n");
    QCOMPARE(CheckedItems(f), QStringList());
    f.Type("Edit16", "9");  // typed on the sheet, saved by the choice
    QFile::remove(f.Path("verein.dat"));

    f.Trigger(ChoiceItems[choice - 1]);
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(f.State().SheetInput.CompulsoryRoundsFlown, compulsory);
    QCOMPARE(f.State().SheetInput.FreeRoundsFlown, free);
    QCOMPARE(CheckedItems(f), QStringList{ChoiceItems[choice - 1]});
    QCOMPARE(f.Text("Label41"), QStringLiteral("%1 ").arg(compulsory) + Compulsory);
    QCOMPARE(f.Text("Label47"), QStringLiteral("%1 ").arg(free) + Free);
    // The sheet still shows compulsory round 1, now saved.
    QCOMPARE(f.State().SheetInput.Section, 2);
    QCOMPARE(f.State().SheetInput.Round, 1);
    const auto saved = ReadBack(f);
    QCOMPARE(saved->Participants[1].Compulsory[1].Points[1][1], 9.0);
    // The written totals follow the pair (judge 1's 9 points are dropped as the highest).
    QCOMPARE(saved->Participants[1].CompulsoryTotal, compulsoryTotal);
    QCOMPARE(saved->Participants[1].FreeTotal, freeTotal);
    QCOMPARE(saved->Participants[1].FlightTotal, compulsoryTotal + freeTotal);
    const double bernd[] = {306.0, 306.0, 408.0};
    QCOMPARE(saved->Participants[2].CompulsoryTotal, bernd[compulsory - 1]);
    QCOMPARE(f.State().Participants[1].CompulsoryTotal, compulsoryTotal);
    const QString flight = QString::fromStdString(FormatFixed(compulsoryTotal + freeTotal, 1));
    QVERIFY2(f.Text("Panel5").startsWith(" akt. Punkte: 0.0 - " + flight + " - " + flight),
             qPrintable(f.Text("Panel5")));
}

void RoundMenuTest::choiceWithoutSelectedParticipant() {
    MainWindowFixture f;
    OpenContest(f, "   2   1   1   0   0\n");
    QCOMPARE(f.State().CurrentNumber, 0);
    const std::string before = ReadBytes(f.Path("verein.dat"));
    f.Trigger("PFL_3_Kuer_2");
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QStringLiteral(" bitbtn2 kein Teilnehmer ausgewaehlt!")});
    QCOMPARE(f.State().SheetInput.CompulsoryRoundsFlown, 3);
    QCOMPARE(f.State().SheetInput.FreeRoundsFlown, 2);
    QCOMPARE(CheckedItems(f), QStringList{"PFL_3_Kuer_2"});
    QCOMPARE(f.Text("Label41"), "3 " + Compulsory);
    QCOMPARE(f.Text("Label47"), "2 " + Free);
    // Nothing written: the stored totals still count one compulsory round ...
    QCOMPARE(ReadBytes(f.Path("verein.dat")), before);
    QCOMPARE(f.State().Participants[1].CompulsoryTotal, 357.0);
    // ... until the next save rewrites the file.
    f.Dialogs().TakeMessages();
    QTest::keyClick(f.Get<QComboBox>("ComboBox1"), Qt::Key_Down);  // picks Anna
    QCOMPARE(f.State().CurrentNumber, 1);
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(ReadBack(f)->Participants[1].CompulsoryTotal, 382.5);
    QCOMPARE(ReadBack(f)->Participants[2].CompulsoryTotal, 408.0);
}

// Counting fewer rounds and going back restores the earlier totals and placings; no
// points are lost on the way. (The writer leaves the table placed on partly recomputed
// totals; the refresh it requests, served within a second, places everybody again.)
void RoundMenuTest::countedRoundsChangedAndBack() {
    MainWindowFixture f;
    OpenContest(f, "   2   1   3   2   1\n");
    QCOMPARE(CheckedItems(f), QStringList{"PFL_3_Kuer_2"});
    f.Trigger("PFL_3_Kuer_2");
    f.Form().refreshTick();
    const auto first = ReadBack(f);
    const Totals anna = TotalsOf(first->Participants[1]);
    const Totals bernd = TotalsOf(first->Participants[2]);
    QCOMPARE(anna.flight, 742.5);
    const QList<int> annaPlaces = PlacesOf(f.State().Participants[1]);
    const QList<int> berndPlaces = PlacesOf(f.State().Participants[2]);
    QCOMPARE(berndPlaces[2], 1);  // 408 against 382.5

    f.Trigger("PFL_1");
    f.Form().refreshTick();
    const auto fewer = ReadBack(f);
    QCOMPARE(fewer->Participants[1].CompulsoryTotal, 357.0);
    QCOMPARE(fewer->Participants[1].FreeTotal, 0.0);
    QCOMPARE(fewer->Participants[2].CompulsoryTotal, 306.0);
    QCOMPARE(f.State().Participants[1].CompulsoryPlace, 1);
    QCOMPARE(fewer->Participants[1].Compulsory[3].Points[1][1], 5.0);
    QCOMPARE(fewer->Participants[1].Free[2].Points[1][1], 6.0);
    QCOMPARE(fewer->Participants[2].Compulsory[3].Points[2][5], 10.0);

    f.Trigger("PFL_3_Kuer_2");
    f.Form().refreshTick();
    const auto back = ReadBack(f);
    QVERIFY(TotalsOf(back->Participants[1]) == anna);
    QVERIFY(TotalsOf(back->Participants[2]) == bernd);
    QVERIFY(TotalsOf(f.State().Participants[1]) == anna);
    QCOMPARE(PlacesOf(f.State().Participants[1]), annaPlaces);
    QCOMPARE(PlacesOf(f.State().Participants[2]), berndPlaces);
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

// The pair of qm7save.txt is taken as stored, checked where a choice matches, under a
// configuration of two compulsory rounds and no free rounds.
void RoundMenuTest::restoredPair_data() {
    QTest::addColumn<QString>("savedState");
    QTest::addColumn<int>("compulsory");
    QTest::addColumn<int>("free");
    QTest::addColumn<QString>("checked");  // empty: none
    QTest::newRow("1 0") << "   1   1   1   0   1\n" << 1 << 0 << "PFL_1";
    QTest::newRow("3 2, more than offered") << "   1   1   3   2   1\n" << 3 << 2 << "PFL_3_Kuer_2";
    QTest::newRow("3 3, no choice") << "   1   1   3   3   1\n" << 3 << 3 << "";
    QTest::newRow("0 1, no choice") << "   1   1   0   1   1\n" << 0 << 1 << "";
    QTest::newRow("4 1, no choice") << "   1   1   4   1   1\n" << 4 << 1 << "";
    QTest::newRow("-1 0, no choice") << "   1   1  -1   0   1\n" << -1 << 0 << "";
    QTest::newRow("5 0 counts as choice 5") << "   1   1   5   0   1\n" << 2 << 1 << "PFL_2_Kuer_1";
    QTest::newRow("0 2 counts as choice 2") << "   1   1   0   2   1\n" << 2 << 0 << "PFL_2";
}

void RoundMenuTest::restoredPair() {
    QFETCH(QString, savedState);
    QFETCH(int, compulsory);
    QFETCH(int, free);
    QFETCH(QString, checked);
    MainWindowFixture f;
    const std::string config = Config(1, 2, 0);
    WriteContestSetup(f.Dir(), QString(), config.c_str());
    f.Dir().writeLines("qm7save.txt", savedState.toStdString());
    f.Start();
    QCOMPARE(f.State().SheetInput.CompulsoryRoundsFlown, compulsory);
    QCOMPARE(f.State().SheetInput.FreeRoundsFlown, free);
    QCOMPARE(CheckedItems(f), checked.isEmpty() ? QStringList() : QStringList{checked});
    if (!checked.isEmpty())
        QCOMPARE(f.Action(checked)->isVisible(), compulsory <= 2 && free == 0);
    QCOMPARE(RoundMenuCaptions(f), (QStringList{"1 " + Compulsory, "2 " + Compulsory}));
    QCOMPARE(f.Text("Label41"), QString(QChar(u'0' + compulsory)) + " " + Compulsory);
    QVERIFY(!f.Shown("Label47"));
    // Closing stores the pair as it is.
    f.Restart();
    QCOMPARE(f.State().SheetInput.CompulsoryRoundsFlown, compulsory);
    QCOMPARE(f.State().SheetInput.FreeRoundsFlown, free);
}

// The eight choices form one exclusive group with radio marks: a choice unmarks the one
// before, and choosing the marked one again keeps it marked.
void RoundMenuTest::choicesAreOneOfEight() {
    MainWindowFixture f;
    OpenContest(f, "   2   1   3   2   1\n");
    QActionGroup* group = f.Action(ChoiceItems[0])->actionGroup();
    QVERIFY(group != nullptr);
    QCOMPARE(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    for (const char* name : ChoiceItems) {
        QCOMPARE(f.Action(name)->actionGroup(), group);
        QVERIFY(f.Action(name)->isCheckable());
    }
    for (const char* name : ChoiceItems) {
        f.Trigger(name);
        QCOMPARE(CheckedItems(f), QStringList{name});
        QCOMPARE(group->checkedAction(), f.Action(name));
    }
    f.Trigger(ChoiceItems[7]);
    QCOMPARE(CheckedItems(f), QStringList{ChoiceItems[7]});
    QCOMPARE(f.Dialogs().Messages(), QStringList());
}

QTEST_MAIN(RoundMenuTest)
#include "RoundMenuTest.moc"
