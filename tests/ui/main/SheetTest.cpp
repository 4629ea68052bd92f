// The score sheet: typing points, "&Berechnen" with the dropped judges shaded,
// "&Abbruch", "&Löschen", "&Speichern", faulty input, item numbers, the section choice,
// the round menu, and the messages without a participant or a contest file.
#include "ElidedLabel.h"
#include "MainWindowFixture.h"
#include "SheetGeometry.h"
#include "SheetTexts.h"
#include "Windows1252.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// A started window with the three-participant contest open and Anna selected; the
// build judging is shown.
void OpenAnna(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    if (f.State().CurrentNumber != 1)
        qFatal("Anna is not selected");
}

bool Shaded(MainWindowFixture& f, const QString& label) {
    const QColor colour = f.Get<QLabel>(label)->palette().color(QPalette::Window);
    return colour == f.Form().palette().color(QPalette::Dark);
}

const QString FaultyData = QStringLiteral(" fehlerhafte Daten!");

}  // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void numberTexts_data();
    void numberTexts();
    void largePointsShownWhole();
    void computeShowsSumsAndShadesDroppedJudges();
    void bonusBoxComputes();
    void typedPointsAccepted_data();
    void typedPointsAccepted();
    void typedPointsRefused_data();
    void typedPointsRefused();
    void faultySaveWritesNothing();
    void cancelPutsBackPointsBeforeCompute();
    void cancelWithoutComputeRewritesSheet();
    void clearOnlyClearsTheSheet();
    void clearWithBonusTickedRecomputes();
    void saveRewritesContestFile();
    void itemNumberFields_data();
    void itemNumberFields();
    void itemNumberTakesEffectAtCompute();
    void sectionChoiceSavesAndShowsRound();
    void roundMenuSetsPairAndSaves();
    void withoutParticipantOrFile();
    void withoutCatalogues();
    void characterOutsideCodePageRefused();
    void enterMovesThroughFieldsAndComputes();
    void wideSumsShownWhole();
};

// The texts of the numbers on the sheet and in the status line.
void SheetTest::numberTexts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("points 7.5") << "points" << 7.5 << "7.5";
    QTest::newRow("points 10") << "points" << 10.0 << "10.0";
    QTest::newRow("points 7.25") << "points" << 7.25 << "7.3";
    QTest::newRow("points -0.04") << "points" << -0.04 << "0.0";
    QTest::newRow("points 9999.96") << "points" << 9999.96 << "10000.0";
    QTest::newRow("points 12345.6") << "points" << 12345.6 << "12346.0";
    QTest::newRow("points 99999.5") << "points" << 99999.5 << "100000.0";
    QTest::newRow("points 123456.78") << "points" << 123456.78 << "123456.8";
    QTest::newRow("points -12345.4") << "points" << -12345.4 << "-12345.0";
    QTest::newRow("extra 5") << "extra" << 5.0 << " 5";
    QTest::newRow("extra 12") << "extra" << 12.0 << "12";
    // Values that are not whole keep their decimals, so a save stores them unchanged.
    QTest::newRow("extra 2.5") << "extra" << 2.5 << "2.5";
    QTest::newRow("extra 0.5") << "extra" << 0.5 << "0.5";
    QTest::newRow("extra 0.1") << "extra" << 0.1 << "0.1";
    QTest::newRow("extra -1.5") << "extra" << -1.5 << "-1.5";
    QTest::newRow("extra 12.25") << "extra" << 12.25 << "12.25";
    QTest::newRow("extra 123") << "extra" << 123.0 << "123";
    QTest::newRow("sum 81.5") << "sum" << 81.5 << "   81.5";
    QTest::newRow("sum -50") << "sum" << -50.0 << "  -50.0";
    QTest::newRow("sum 12345678") << "sum" << 12345678.0 << "12345678.0";
    QTest::newRow("K 1") << "k" << 1.0 << " 1";
    QTest::newRow("K 1.5") << "k" << 1.5 << " 1.5";
    QTest::newRow("K 0.1") << "k" << 0.1 << " 0.1";
    QTest::newRow("K 1e20") << "k" << 1e20 << " 1E20";
    QTest::newRow("K 0.00001") << "k" << 0.00001 << " 1E-5";
    QTest::newRow("status 152") << "status" << 152.0 << "152.0";
    QTest::newRow("status 233.5") << "status" << 233.5 << "233.5";
    QTest::newRow("status 123456.7") << "status" << 123456.7 << "123457.0";
}

void SheetTest::numberTexts() {
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    std::string shown;
    if (kind == "points")
        shown = PointsText(value);
    if (kind == "extra")
        shown = ExtraPointsText(value);
    if (kind == "sum")
        shown = SumText(value);
    if (kind == "k")
        shown = KValueText(value);
    if (kind == "status")
        shown = StatusTotalText(value);
    QCOMPARE(QString::fromStdString(shown), text);
}

void SheetTest::largePointsShownWhole() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", "123456.8");
    f.Click("BitBtn4");
    f.Click("BitBtn2");
    f.Click("BitBtn3");  // shows the sheet from the working copy
    QCOMPARE(f.Text("Edit16"), QStringLiteral("123456.8"));
}

void SheetTest::computeShowsSumsAndShadesDroppedJudges() {
    MainWindowFixture f;
    OpenAnna(f);
    // Judge j gave j points on items with K 10, 8 and 5: sums 23·j; judge 1 now gives 10
    // on the first item: 113, 46, 69, 92, 115 -> judges 2 and 5 are dropped.
    f.Type("Edit16", "10");
    f.Click("BitBtn4");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    const QStringList sums{"  113.0", "   46.0", "   69.0", "   92.0", "  115.0"};
    for (int j = 0; j < 5; ++j)
        QCOMPARE(f.Text(QStringLiteral("Label%1").arg(42 + j)), sums[j]);
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  274.0"));
    QCOMPARE(f.Text("Bonus_Label"), QStringLiteral("    0.0"));
    QCOMPARE(f.Text("Zusatzpunkte_s"), QStringLiteral("    2.0"));
    QCOMPARE(f.Text("Gesamtsumme_s"), QStringLiteral("  276.0"));
    QVERIFY(!Shaded(f, "Label42"));
    QVERIFY(Shaded(f, "Label43"));
    QVERIFY(!Shaded(f, "Label44"));
    QVERIFY(!Shaded(f, "Label45"));
    QVERIFY(Shaded(f, "Label46"));
    QVERIFY(f.Text("Panel5").startsWith(QStringLiteral(" akt. Punkte: 276.0 - ")));
    QVERIFY(f.Form().calculationPending());
    // Computed only: neither the table nor the file changed.
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 10.0);
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 1.0);
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 1.0);
}

void SheetTest::bonusBoxComputes() {
    MainWindowFixture f;
    OpenAnna(f);
    QVERIFY(f.Shown("CheckBox1"));
    f.Click("CheckBox1");
    QVERIFY(f.State().CurrentParticipant.Build.BonusFlag);
    QVERIFY(f.Form().calculationPending());
    // 10 % of the score 207.
    QCOMPARE(f.Text("Bonus_Label"), QStringLiteral("   20.7"));
    QCOMPARE(f.Text("Gesamtsumme_s"), QStringLiteral("  229.7"));
    f.Click("CheckBox1");
    QVERIFY(!f.State().CurrentParticipant.Build.BonusFlag);
    QCOMPARE(f.Text("Bonus_Label"), QStringLiteral("    0.0"));
}

void SheetTest::typedPointsAccepted_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("blanks around") << " 8.5 " << 8.5;
    QTest::newRow("negative") << "-2" << -2.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("exponent") << "1e1" << 10.0;
    QTest::newRow("no leading digit") << ".5" << 0.5;
    QTest::newRow("trailing zero") << "7.20" << 7.2;
}

void SheetTest::typedPointsAccepted() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", typed);
    f.Click("BitBtn4");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], value);
    // Judge 1's sum: value · 10 + 8 + 5.
    QCOMPARE(f.State().CurrentParticipant.ShownJudgeSums[1], value * 10 + 8 + 5);
}

void SheetTest::typedPointsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("comma") << "7,5";
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("bare exponent") << "1e";
    QTest::newRow("sign only") << "-";
    QTest::newRow("two points") << "7.5.1";
    QTest::newRow("hex") << "0x10";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("blank inside") << "7 5";
    QTest::newRow("two decimals") << "7.25";  // the file keeps one
}

void SheetTest::typedPointsRefused() {
    QFETCH(QString, typed);
    MainWindowFixture f;
    OpenAnna(f);
    // A good field before the faulty second one (row 1, judge 2): nothing is taken.
    f.Type("Edit16", "9");
    f.Type("Edit31", typed);
    f.Click("BitBtn4");
    QCOMPARE(f.Dialogs().Messages(), QStringList{FaultyData + QStringLiteral(" (Zeile 1, PW 2)")});
    QCOMPARE(f.Form().focusWidget(), f.Get("Edit31"));
    const TParticipant& p = f.State().CurrentParticipant;
    QCOMPARE(p.Build.Points[1][1], 1.0);
    QCOMPARE(p.Build.Points[1][2], 2.0);
    // Nothing computed.
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  207.0"));
    QCOMPARE(p.Build.Score, 207.0);
    QVERIFY(f.Form().calculationPending());
}

void SheetTest::faultySaveWritesNothing() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Click("BitBtn2");  // a first save writes the contest file
    const std::string before = ReadBytes(f.Path("verein.dat"));
    f.Type("Edit91", "1,5");
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList{FaultyData + QStringLiteral(" (Zusatzpunkte 1)")});
    QCOMPARE(ReadBytes(f.Path("verein.dat")), before);
    QCOMPARE(f.State().Participants[1].Build.ExtraPoints[1], 2.0);
    QVERIFY(!f.Form().calculationPending());
}

void SheetTest::cancelPutsBackPointsBeforeCompute() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", "10");
    f.Type("Edit92", "4");
    f.Click("BitBtn4");
    f.Type("Edit16", "3");
    f.Click("BitBtn3");
    QCOMPARE(f.Text("Edit16"), QStringLiteral("1.0"));
    QCOMPARE(f.Text("Edit92"), QStringLiteral(" 0"));
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 1.0);
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  207.0"));
    QVERIFY(Shaded(f, "Label42"));
    // A second "Abbruch" puts the same snapshot back again.
    f.Type("Edit16", "5");
    f.Click("BitBtn3");
    QCOMPARE(f.Text("Edit16"), QStringLiteral("1.0"));
}

void SheetTest::cancelWithoutComputeRewritesSheet() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", "3");
    f.Type("Edit91", "9");
    f.Click("BitBtn3");
    QCOMPARE(f.Text("Edit16"), QStringLiteral("1.0"));
    QCOMPARE(f.Text("Edit91"), QStringLiteral(" 2"));
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

void SheetTest::clearOnlyClearsTheSheet() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Click("BitBtn1");
    for (const char* field : {"Edit16", "Edit18", "Edit76", "Edit78"}) {
        QCOMPARE(f.Text(field), QStringLiteral(" 0.0"));
    }
    for (const char* label :
         {"Label42", "Label46", "Summe_s", "Bonus_Label", "Zusatzpunkte_s", "Gesamtsumme_s"}) {
        QCOMPARE(f.Text(label), QStringLiteral("0.0"));
    }
    QCOMPARE(f.Text("Edit91"), QStringLiteral("0"));
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 1.0);
    QVERIFY(!f.Form().calculationPending());
    QVERIFY(f.Dialogs().Messages().isEmpty());
    // Saving afterwards stores zeros for the shown section.
    f.Click("BitBtn2");
    const auto saved = ReadBack(f);
    QCOMPARE(saved->Participants[1].Build.Points[1][1], 0.0);
    QCOMPARE(saved->Participants[1].Build.Points[3][5], 0.0);
    QCOMPARE(saved->Participants[1].Build.ExtraPoints[1], 0.0);
    QCOMPARE(saved->Participants[1].Compulsory[1].Points[1][1], 7.0);
}

void SheetTest::clearWithBonusTickedRecomputes() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Click("CheckBox1");
    f.Click("BitBtn1");
    // Unticking ran "Berechnen" on the cleared sheet: zero points and zero extras; the
    // sheet and the status line show that one computation.
    QVERIFY(!f.State().CurrentParticipant.Build.BonusFlag);
    QVERIFY(f.Form().calculationPending());
    QCOMPARE(f.State().CurrentParticipant.Build.Points[2][3], 0.0);
    QCOMPARE(f.State().CurrentParticipant.Build.ExtraPoints[1], 0.0);
    QCOMPARE(f.State().CurrentParticipant.Build.Result, 0.0);
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("    0.0"));
    QCOMPARE(f.Text("Gesamtsumme_s"), QStringLiteral("    0.0"));
    QCOMPARE(f.Text("Zusatzpunkte_s"), QStringLiteral("    0.0"));
    QVERIFY2(f.Text("Panel5").startsWith(QStringLiteral(" akt. Punkte: 0.0 - ")),
             qPrintable(f.Text("Panel5")));
    QCOMPARE(f.Text("Edit91"), QStringLiteral("0"));
}

void SheetTest::saveRewritesContestFile() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", "7.3");
    f.Type("Edit91", "2.5");
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 7.3);
    auto saved = ReadBack(f);
    QCOMPARE(saved->ParticipantCount, 3);
    QCOMPARE(saved->Participants[1].Build.Points[1][1], 7.3);
    QCOMPARE(saved->Participants[1].Build.ExtraPoints[1], 2.5);
    // Judge sums 86, 46, 69, 92, 115: judges 2 and 5 dropped.
    QCOMPARE(saved->Participants[1].Build.Result, (7.3 * 10 + 8 + 5) + 69 + 92 + 2.5);
    QVERIFY(!f.Form().calculationPending());
    // Shown again they read 7.3 and 2.5; a save of the sheet as shown keeps both values.
    f.Click("BitBtn3");
    QCOMPARE(f.Text("Edit16"), QStringLiteral("7.3"));
    QCOMPARE(f.Text("Edit91"), QStringLiteral("2.5"));
    f.Click("BitBtn2");
    saved = ReadBack(f);
    QCOMPARE(saved->Participants[1].Build.ExtraPoints[1], 2.5);
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 7.3);
}

// The "Nr." field of row 1 of the build judging (catalogue of 5 entries), left with a
// text: the row's entry afterwards, and the message if any.
void SheetTest::itemNumberFields_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("3") << "3" << 3 << "3"
                       << "";
    QTest::newRow("leading blank and zero") << " 03" << 3 << "3"
                                            << "";
    QTest::newRow("hexadecimal") << "$5" << 5 << "5"
                                 << "";
    QTest::newRow("25 beyond the catalogue") << "25" << 1 << "25"
                                             << "";
    QTest::newRow("6 beyond the catalogue") << "6" << 1 << "6"
                                            << "";
    QTest::newRow("0") << "0" << 1 << "0"
                       << "";
    QTest::newRow("negative") << "-1" << 1 << "-1"
                              << "";
    QTest::newRow("empty") << "" << 1 << ""
                           << "";
    QTest::newRow("letter") << "x" << 1 << "x"
                            << "'x' ist kein gültiger Integerwert";
    QTest::newRow("trailing blank") << "3 " << 1 << "3 "
                                    << "'3 ' ist kein gültiger Integerwert";
    QTest::newRow("decimal") << "2.0" << 1 << "2.0"
                             << "'2.0' ist kein gültiger Integerwert";
}

void SheetTest::itemNumberFields() {
    QFETCH(QString, typed);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit1", typed);
    f.Leave("Edit1");
    QCOMPARE(f.Dialogs().Messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.State().CurrentParticipant.Build.KIndex[1], entry);
    QCOMPARE(f.Text("Edit1"), shown);
    const QStringList names{"Seitenansicht", "Draufsicht", "Farbgebung", "Detailtreue", "Cockpit"};
    const QStringList kValues{" 10", " 8", " 5", " 4", " 2.5"};
    QCOMPARE(f.Text("Label1"), names[entry - 1]);
    QCOMPARE(f.Text("Label16"), kValues[entry - 1]);
    // Neither computed nor saved by this.
    QCOMPARE(f.State().Participants[1].Build.KIndex[1], 1);
}

void SheetTest::itemNumberTakesEffectAtCompute() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit1", "3");
    f.Leave("Edit1");
    QCOMPARE(f.Text("Label42"), QStringLiteral("   23.0"));  // not computed yet
    f.Click("BitBtn4");
    QCOMPARE(f.Text("Label42"), QStringLiteral("   18.0"));  // 1 · (5 + 8 + 5)
    f.Click("BitBtn2");
    QCOMPARE(ReadBack(f)->Participants[1].Build.KIndex[1], 3);
}

void SheetTest::sectionChoiceSavesAndShowsRound() {
    MainWindowFixture f;
    OpenAnna(f);
    QFile::remove(f.Path("verein.dat"));
    f.Click("Button_Kuer2");
    // The build judging shown so far was saved first, though nothing had changed.
    QVERIFY(QFile::exists(f.Path("verein.dat")));
    QCOMPARE(f.State().SheetInput.Section, 3);
    QCOMPARE(f.State().SheetInput.Round, 2);
    QVERIFY(!f.Form().calculationPending());
    // Free round 2: two items, the participant's catalogue entries 3 and 4 (the
    // defaults), four judges.
    QCOMPARE(f.Text("Edit1"), QStringLiteral("3"));
    QCOMPARE(f.Text("Label1"), QStringLiteral("Achter"));
    QCOMPARE(f.Text("Label16"), QStringLiteral(" 8"));
    QCOMPARE(f.Text("Edit2"), QStringLiteral("4"));
    QVERIFY(!f.Shown("Edit3"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("6.0"));
    QCOMPARE(f.Text("Edit61"), QStringLiteral("6.0"));
    QVERIFY(!f.Shown("Edit76"));
    QVERIFY(!f.Shown("Punkt_W5"));
    QVERIFY(!f.Shown("CheckBox1"));
    QVERIFY(!f.Shown("Edit91"));
    // 6 · (8 + 7) per judge, four judges, nothing dropped.
    QCOMPARE(f.Text("Label42"), QStringLiteral("   90.0"));
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  360.0"));

    // Points typed here are stored into round 2 when another round is chosen.
    f.Type("Edit16", "5");
    f.Click("Button_Kuer1");
    QCOMPARE(f.State().Participants[1].Free[2].Points[1][1], 5.0);
    QCOMPARE(ReadBack(f)->Participants[1].Free[2].Points[1][1], 5.0);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("0.0"));
    // A click on the button already selected does nothing.
    QFile::remove(f.Path("verein.dat"));
    f.Click("Button_Kuer1");
    QVERIFY(!QFile::exists(f.Path("verein.dat")));
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

void SheetTest::roundMenuSetsPairAndSaves() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", "4");
    f.Trigger("PFL_2_Kuer_2");
    QCOMPARE(f.State().SheetInput.CompulsoryRoundsFlown, 2);
    QCOMPARE(f.State().SheetInput.FreeRoundsFlown, 2);
    QVERIFY(f.Action("PFL_2_Kuer_2")->isChecked());
    QVERIFY(!f.Action("PFL_1")->isChecked());
    QCOMPARE(f.Text("Label41"), QStringLiteral("2 Pflicht"));
    QCOMPARE(f.Text("Label47"), QStringLiteral("2 Kür"));
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 4.0);
    // Two compulsory rounds count: the better one, round 2 with 8 points, gives
    // 8 · (11 + 6) · 3 (three judges counted) = 408.
    QCOMPARE(f.State().Participants[1].CompulsoryTotal, 408.0);

    // Without a selected participant the save reports it; the choice is made anyway.
    f.State().CurrentNumber = 0;
    f.Trigger("PFL_1");
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QStringLiteral(" bitbtn2 kein Teilnehmer ausgewaehlt!")});
    QVERIFY(f.Action("PFL_1")->isChecked());
    QVERIFY(!f.Action("PFL_2_Kuer_2")->isChecked());
    QCOMPARE(f.Text("Label47"), QStringLiteral("0 Kür"));
}

void SheetTest::withoutParticipantOrFile() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   0\n");
    f.Start();
    f.Activate();  // open dialog cancelled
    f.Click("BitBtn4");
    f.Click("BitBtn2");
    f.Click("BitBtn3");
    f.Click("CheckBox1");
    QCOMPARE(f.Dialogs().Messages(),
             (QStringList{" kein Teilnehmer ausgewaehlt!", " bitbtn2 kein Teilnehmer ausgewaehlt!",
                          " kein Teilnehmer ausgewaehlt!"}));
    QVERIFY(!f.Form().calculationPending());

    // A participant number but an empty table: nobody is selected, and the counter stays.
    f.Dialogs().TakeMessages();
    f.State().CurrentNumber = 1;
    f.Type("Edit16", "6");
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList{" bitbtn2 kein Teilnehmer ausgewaehlt!"});
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 0.0);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("6"));
    f.Form().refreshTick();
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 0"));

    // A participant but no contest file: the slot is filled, nothing written.
    f.Dialogs().TakeMessages();
    f.State().ParticipantCount = 1;
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList{" Bitte Datei auswaehlen!"});
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 6.0);
}

void SheetTest::withoutCatalogues() {
    MainWindowFixture f;
    f.Dir().writeLines("qm7.ini", FiveJudgeConfig);
    f.Start();
    QVERIFY(!f.State().CataloguesLoaded);
    f.State().ParticipantCount = 1;  // participant 1 selected, as restored
    f.Type("Edit16", "6");
    f.Click("BitBtn4");
    // Read into the working copy, but nothing computed or shown.
    QVERIFY(f.Dialogs().Messages().isEmpty());
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 6.0);
    QCOMPARE(f.State().CurrentParticipant.Build.Score, 0.0);
    QCOMPARE(f.Text("Label42"), QStringLiteral("0.0"));
    // The rows show entry 0 of an empty catalogue: its number, no text and K 0.
    QCOMPARE(f.Text("Edit1"), QStringLiteral("0"));
    QCOMPARE(f.Text("Label16"), QStringLiteral(" 0"));
}

void SheetTest::characterOutsideCodePageRefused() {
    MainWindowFixture f;
    OpenAnna(f);
    f.Type("Edit16", "8");
    const auto typeCharacter = [&](const QString& character) {
        QTest::sendKeyEvent(QTest::Click, f.Get<QLineEdit>("Edit16"), Qt::Key_unknown, character,
                            Qt::NoModifier);
    };
    typeCharacter(QStringLiteral("\u0151"));  // ő
    QCOMPARE(f.Text("Edit16"), QStringLiteral("8"));
    QCOMPARE(f.Dialogs().Messages(), QStringList{UnencodableCharacterMessage("\u0151")});
    // A character of the code page is taken (and then is no number).
    typeCharacter(QStringLiteral("\u20AC"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("8\u20AC"));
    QCOMPARE(f.Dialogs().Messages().size(), 1);
}

// Enter in a points or extra-point field goes on to the next field in tab order (the
// bonus box is no field); in the last field it computes.
void SheetTest::enterMovesThroughFieldsAndComputes() {
    MainWindowFixture f;
    OpenAnna(f);
    const QStringList order{"Edit16", "Edit31", "Edit46", "Edit61", "Edit76", "Edit17",
                            "Edit32", "Edit47", "Edit62", "Edit77", "Edit18", "Edit33",
                            "Edit48", "Edit63", "Edit78", "Edit91", "Edit92", "Edit93"};
    f.Get("Edit16")->setFocus();
    f.Type("Edit16", "10");
    for (qsizetype n = 1; n < order.size(); ++n) {
        QTest::keyClick(f.Get(order[n - 1]), Qt::Key_Return);
        QCOMPARE(f.Form().focusWidget()->objectName(), order[n]);
        QCOMPARE(f.Get<QLineEdit>(order[n])->selectedText(), f.Text(order[n]));
    }
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  207.0"));  // nothing computed yet
    QVERIFY(!f.Form().calculationPending());
    QTest::keyClick(f.Get("Edit93"), Qt::Key_Enter);
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QVERIFY(f.Form().calculationPending());
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  274.0"));
    QCOMPARE(f.Form().focusWidget()->objectName(), QStringLiteral("Edit93"));
}

// A judge sum too wide for its label is drawn whole in a smaller font, inside its label.
void SheetTest::wideSumsShownWhole() {
    MainWindowFixture f;
    OpenAnna(f);
    for (const char* field : {"Edit16", "Edit17", "Edit18"})
        f.Type(field, "99999.9");
    f.Click("BitBtn4");
    auto* sum = f.Get<ElidedLabel>("Label42");
    auto* next = f.Get<ElidedLabel>("Label43");
    QCOMPARE(sum->text().trimmed(), QStringLiteral("2299997.7"));
    QCOMPARE(sum->shownText(), sum->text().trimmed());
    QVERIFY(sum->shownFont().pixelSize() < sum->font().pixelSize());
    QVERIFY(QFontMetrics(sum->shownFont()).horizontalAdvance(sum->shownText()) <=
            sum->contentsRect().width());
    QCOMPARE(sum->width(), NumberLabelWidth);  // nothing reaches into the neighbour's column
    // A sum that fits keeps the sheet's font.
    QCOMPARE(next->shownFont(), next->font());
}

QTEST_MAIN(SheetTest)
#include "SheetTest.moc"
