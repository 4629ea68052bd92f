// Nothing typed on the score sheet is lost without the user's word: picking another
// participant or closing asks first, leaving the participant list picks nobody, faulty
// or absurd values are refused where they stand, "Abbruch" after "Löschen" restores the
// whole unit, and a table without a selected participant shows nobody's data.
#include <QComboBox>
#include <QDir>

#include "MainWindowFixture.h"
#include "ParticipantDialog.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const QString SaveQuestion = QStringLiteral("Änderungen speichern?");
const QString FaultyData = QStringLiteral(" fehlerhafte Daten!");

// Anna, Bernd and Carla loaded, Anna selected, the list filled by the first tick.
void OpenThree(MainWindowFixture& f, const char* savedState = "   1   1   1   0   1\n") {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Dir().writeLines("qm7save.txt", savedState);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

// The same with the contest file in the folder "weg", which a test can take away so that
// saves fail; the file's path.
QString OpenThreeInFolderWeg(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    if (!QDir(f.StartPath()).mkdir(QStringLiteral("weg")))
        qFatal("folder weg not made");
    const QString path = f.Path("weg/verein.dat");
    WriteContest(f.StartPath(), path, ThreeParticipants);
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   1\n");
    f.Start();
    f.OpenContest(path);
    f.Form().refreshTick();
    return path;
}

QComboBox* List(MainWindowFixture& f) {
    return f.Get<QComboBox>("ComboBox1");
}

}  // namespace

class UnsavedPointsTest : public QObject {
    Q_OBJECT
private slots:
    void leavingTheListPicksNobody();
    void pickWithUnsavedPointsAsks_data();
    void pickWithUnsavedPointsAsks();
    void typedPickWithUnsavedPointsAsks();
    void pickWithoutChangesAsksNothing();
    void closeWithUnsavedPointsAsks_data();
    void closeWithUnsavedPointsAsks();
    void loadingAnotherContestAsks();
    void absurdValuesRefused_data();
    void absurdValuesRefused();
    void faultySheetKeepsItsSection();
    void failedWriteOnSwitchKeepsThePoints();
    void failedSaveKeepsAsking_data();
    void failedSaveKeepsAsking();
    void cancelAfterClearRestoresWholeUnit();
    void nobodySelectedShowsNoData();
    void switchWithNobodySelectedShowsNobodysPoints();
    void deletingTheSelectedLeavesNoShading();
};

// After the load the list shows Anna's entry selected; focus leaving the list or the
// drop-down opening and closing picks nobody and keeps what was typed.
void UnsavedPointsTest::leavingTheListPicksNobody() {
    MainWindowFixture f;
    OpenThree(f);
    QCOMPARE(List(f)->currentIndex(), 0);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Anna"));
    f.Type("Edit16", "9");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(List(f)->lineEdit(), &out);
    QApplication::sendEvent(List(f), &out);
    List(f)->showPopup();
    List(f)->hidePopup();
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
    QCOMPARE(f.State().CurrentNumber, 1);
    QVERIFY(f.Dialogs().Messages().isEmpty());
    // Typing into the list's field picks nobody either: leaving it brings the name back.
    QTest::keyClicks(List(f)->lineEdit(), "Be");
    emit List(f)->lineEdit()->editingFinished();
    QCOMPARE(List(f)->currentText(), QStringLiteral("Anna"));
    QCOMPARE(List(f)->currentIndex(), 0);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

// Typed points (or points computed with "Berechnen") and a pick of another participant:
// Ja saves them first, Nein drops them, Abbrechen stays with Anna and her typed points.
void UnsavedPointsTest::pickWithUnsavedPointsAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<int>("shown");      // participant shown afterwards
    QTest::addColumn<double>("stored");  // Anna's point in the file
    QTest::newRow("Ja") << int(YesNoCancel::Yes) << false << 2 << 9.0;
    QTest::newRow("Nein") << int(YesNoCancel::No) << false << 2 << 1.0;
    QTest::newRow("Abbrechen") << int(YesNoCancel::Cancel) << false << 1 << 1.0;
    QTest::newRow("computed, Ja") << int(YesNoCancel::Yes) << true << 2 << 9.0;
    QTest::newRow("computed, Abbrechen") << int(YesNoCancel::Cancel) << true << 1 << 1.0;
}

void UnsavedPointsTest::pickWithUnsavedPointsAsks() {
    QFETCH(int, answer);
    QFETCH(bool, computed);
    QFETCH(int, shown);
    QFETCH(double, stored);
    MainWindowFixture f;
    OpenThree(f);
    f.Type("Edit16", "9");
    if (computed)
        f.Click("BitBtn4");
    f.Dialogs().QueueYesNoCancel(static_cast<YesNoCancel>(answer));
    f.Pick(1);
    QCOMPARE(f.Dialogs().Messages(), QStringList{SaveQuestion});
    QCOMPARE(f.State().CurrentNumber, shown);
    QCOMPARE(List(f)->currentIndex(), shown - 1);
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. %1").arg(shown));
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], stored);
    if (shown == 1)
        QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
    else
        QCOMPARE(f.Text("Edit16"), QStringLiteral("0.0"));  // Bernd's points
    // Back to Anna: what the file holds (asked only where her typed points are still there).
    if (shown == 1)
        f.Dialogs().QueueYesNoCancel(YesNoCancel::No);
    f.Pick(0);
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], stored);
}

// A participant picked by typing into the list asks about typed points as a pick from the
// list does: Abbrechen stays with Anna and her points, Nein drops them and shows Bernd.
void UnsavedPointsTest::typedPickWithUnsavedPointsAsks() {
    MainWindowFixture f;
    OpenThree(f);
    f.Type("Edit16", "9");
    f.FocusList();
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
    f.TypeInList("Bern");
    f.PressInList(Qt::Key_Return);
    QCOMPARE(f.Dialogs().Messages(), QStringList{SaveQuestion});
    QCOMPARE(f.State().CurrentNumber, 1);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Anna"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));

    f.Dialogs().QueueYesNoCancel(YesNoCancel::No);
    f.TypeInList("Bern");
    f.PressInList(Qt::Key_Return);
    QCOMPARE(f.Dialogs().Messages(), (QStringList{SaveQuestion, SaveQuestion}));
    QCOMPARE(f.State().CurrentNumber, 2);
    QCOMPARE(List(f)->currentText(), QStringLiteral("Bernd"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("0.0"));  // Bernd's points
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 1.0);
}

// Picking, showing every section and picking again with nothing changed asks nothing, also
// after a value was typed and then typed back and after "Berechnen" without a change.
void UnsavedPointsTest::pickWithoutChangesAsksNothing() {
    MainWindowFixture f;
    OpenThree(f);
    f.Type("Edit16", "7");
    f.Type("Edit16", "1.0");
    f.Click("BitBtn4");
    f.Pick(2);
    f.Click("Button_pflicht1");
    f.Pick(0);
    f.Type("Edit91", "2");  // Anna's extra point of round 1 is 0; "2" changes it
    f.Type("Edit91", " 0");
    f.Pick(0);
    QCOMPARE(f.Dialogs().Messages(), QStringList());
}

// Closing the window with typed points: Ja saves and closes, Nein closes without saving,
// Abbrechen keeps the window open with the points.
void UnsavedPointsTest::closeWithUnsavedPointsAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<double>("stored");
    QTest::newRow("Ja") << int(YesNoCancel::Yes) << true << 9.0;
    QTest::newRow("Nein") << int(YesNoCancel::No) << true << 1.0;
    QTest::newRow("Abbrechen") << int(YesNoCancel::Cancel) << false << 1.0;
}

void UnsavedPointsTest::closeWithUnsavedPointsAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(double, stored);
    MainWindowFixture f;
    OpenThree(f);
    f.Form().show();
    QFile::remove(f.Path("qm7save.txt"));
    f.Type("Edit16", "9");
    f.Dialogs().QueueYesNoCancel(static_cast<YesNoCancel>(answer));
    QCOMPARE(f.Form().close(), closed);
    QCOMPARE(f.Dialogs().Messages(), QStringList{SaveQuestion});
    QCOMPARE(f.Form().isVisible(), !closed);
    QCOMPARE(QFile::exists(f.Path("qm7save.txt")), closed);
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], stored);
    if (!closed)
        QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
}

// "Alte Datei laden" with typed points: Abbrechen keeps them and opens no dialog, Ja
// saves them before the open dialog.
void UnsavedPointsTest::loadingAnotherContestAsks() {
    MainWindowFixture f;
    OpenThree(f);
    f.Type("Edit16", "9");
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
    f.Trigger("AlteDateiladen1");
    QCOMPARE(f.Dialogs().Log(), (QStringList{"open", "question: " + SaveQuestion}));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));

    f.Dialogs().QueueYesNoCancel(YesNoCancel::Yes);
    f.Dialogs().QueueOpenFile(f.Path("verein.dat"));
    f.Trigger("AlteDateiladen1");
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 2);
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 9.0);
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 9.0);
}

// Numbers that are no score: refused when the sheet is read, naming the field, which gets
// the focus; the working copy keeps its values, nothing is computed.
void UnsavedPointsTest::absurdValuesRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("place");
    QTest::newRow("1e308") << "Edit31"
                           << "1e308"
                           << "Zeile 1, PW 2";
    QTest::newRow("beyond double") << "Edit31"
                                   << "1e400"
                                   << "Zeile 1, PW 2";
    QTest::newRow("a million and one") << "Edit48"
                                       << "1000001"
                                       << "Zeile 3, PW 3";
    QTest::newRow("minus ten million") << "Edit92"
                                       << "-1e7"
                                       << "Zusatzpunkte 2";
    QTest::newRow("comma") << "Edit17"
                           << "7,5"
                           << "Zeile 2, PW 1";
    // The file keeps one decimal: what it cannot keep as typed is refused.
    QTest::newRow("two decimals") << "Edit31"
                                  << "7.25"
                                  << "Zeile 1, PW 2";
    QTest::newRow("extra point with two decimals") << "Edit93"
                                                   << "2.25"
                                                   << "Zusatzpunkte 3";
}

void UnsavedPointsTest::absurdValuesRefused() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, place);
    MainWindowFixture f;
    OpenThree(f);
    const TParticipant before = f.State().CurrentParticipant;
    f.Type("Edit16", "9");  // a good field before the faulty one
    f.Type(field, typed);
    f.Click("BitBtn4");
    QCOMPARE(f.Dialogs().Messages(), QStringList{FaultyData + QStringLiteral(" (%1)").arg(place)});
    QCOMPARE(f.Form().focusWidget(), f.Get(field));
    QVERIFY(f.State().CurrentParticipant == before);
    QCOMPARE(f.Text("Summe_s"), QStringLiteral("  207.0"));
    // A save refuses it the same way and writes nothing.
    const std::string file = ReadBytes(f.Path("verein.dat"));
    f.Dialogs().TakeMessages();
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages().size(), 1);
    QCOMPARE(ReadBytes(f.Path("verein.dat")), file);
    QCOMPARE(f.Text(field), typed);
}

// A faulty field and another section chosen: nothing of the sheet is stored, the sheet
// stays as typed on its section, the faulty field focused. Mended, the choice goes on.
void UnsavedPointsTest::faultySheetKeepsItsSection() {
    MainWindowFixture f;
    OpenThree(f);
    const std::string file = ReadBytes(f.Path("verein.dat"));
    f.Type("Edit16", "9");
    f.Type("Edit17", "x");
    f.Click("Button_pflicht1");
    QCOMPARE(f.Dialogs().Messages(), QStringList{FaultyData + QStringLiteral(" (Zeile 2, PW 1)")});
    QCOMPARE(f.State().SheetInput.Section, int(SectionBuild));
    QVERIFY(f.Get<QRadioButton>("Button_Bau")->isChecked());
    QVERIFY(!f.Get<QRadioButton>("Button_pflicht1")->isChecked());
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
    QCOMPARE(f.Text("Edit17"), QStringLiteral("x"));
    QCOMPARE(f.Form().focusWidget(), f.Get("Edit17"));
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 1.0);
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 1.0);
    QCOMPARE(ReadBytes(f.Path("verein.dat")), file);

    f.Type("Edit17", "4");
    f.Click("Button_pflicht1");
    QCOMPARE(f.State().SheetInput.Section, int(SectionCompulsory));
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 9.0);
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[2][1], 4.0);
}

// A switch whose file cannot be written names the failure and goes on; the typed points
// stay in the table and reach the file with the next save that can write.
void UnsavedPointsTest::failedWriteOnSwitchKeepsThePoints() {
    MainWindowFixture f;
    const QString path = OpenThreeInFolderWeg(f);
    QVERIFY(QDir(f.Path("weg")).removeRecursively());

    f.Type("Edit16", "9");
    f.Click("Button_pflicht1");
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QString::fromStdString(CreateErrorMessage(f.State().ContestFileName))});
    QCOMPARE(f.State().SheetInput.Section, int(SectionCompulsory));
    QVERIFY(f.Get<QRadioButton>("Button_pflicht1")->isChecked());
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 9.0);

    QVERIFY(QDir(f.StartPath()).mkdir(QStringLiteral("weg")));
    f.Click("Button_Bau");
    QCOMPARE(f.Dialogs().Messages().size(), 1);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9.0"));
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 9.0);
}

// Whatever has not reached the file stays unsaved until a save succeeds: after a failed
// "Speichern", section switch, round choice or "Ja" on closing, a pick and a close ask
// again; "Abbrechen" keeps the points, and "Ja" once the file can be written saves them.
void UnsavedPointsTest::failedSaveKeepsAsking_data() {
    QTest::addColumn<QString>("save");   // how the failing save came about
    QTest::addColumn<QString>("leave");  // what is asked afterwards: a pick or a close
    QTest::addColumn<bool>("readOnly");  // the file read-only instead of its folder gone
    QTest::newRow("Speichern, pick") << "Speichern"
                                     << "pick" << false;
    QTest::newRow("Speichern, close") << "Speichern"
                                      << "close" << false;
    QTest::newRow("section, pick") << "section"
                                   << "pick" << false;
    QTest::newRow("round choice, close") << "rounds"
                                         << "close" << false;
    QTest::newRow("Ja on closing, close") << "close"
                                          << "close" << false;
    QTest::newRow("read-only, Speichern, pick") << "Speichern"
                                                << "pick" << true;
    QTest::newRow("read-only, Ja on closing, close") << "close"
                                                     << "close" << true;
}

void UnsavedPointsTest::failedSaveKeepsAsking() {
    QFETCH(QString, save);
    QFETCH(QString, leave);
    QFETCH(bool, readOnly);
    MainWindowFixture f;
    const QString path = OpenThreeInFolderWeg(f);
    f.Form().show();
    const std::string name = f.State().ContestFileName;
    const std::string stored = ReadBytes(path);
    QString failure;
    if (readOnly) {
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        failure = QString::fromStdString(" Die Datei " + name) +
                  QStringLiteral(" ist schreibgeschützt und wurde nicht gespeichert!");
    } else {
        QVERIFY(QDir(f.Path("weg")).removeRecursively());
        failure = QString::fromStdString(CreateErrorMessage(name));
    }

    f.Type("Edit16", "9");
    QStringList shown{failure};
    if (save == "Speichern") {
        f.Click("BitBtn2");
    } else if (save == "section") {
        f.Click("Button_pflicht1");
    } else if (save == "rounds") {
        f.Trigger("PFL_3_Kuer_2");
    } else {
        f.Dialogs().QueueYesNoCancel(YesNoCancel::Yes);
        QVERIFY(!f.Form().close());
        QVERIFY(f.Form().isVisible());
        shown.prepend(SaveQuestion);
    }
    QCOMPARE(f.Dialogs().TakeMessages(), shown);
    QVERIFY(f.Form().hasUnsavedPoints());

    // Asked again: "Abbrechen" stays with Anna and her points.
    const auto leaveNow = [&]() {
        if (leave == "pick") {
            f.Pick(1);
            return f.State().CurrentNumber == 2;
        }
        return f.Form().close();
    };
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
    QVERIFY(!leaveNow());
    QCOMPARE(f.Dialogs().TakeMessages(), QStringList{SaveQuestion});
    QCOMPARE(f.State().CurrentNumber, 1);
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 9.0);
    if (readOnly)
        QCOMPARE(ReadBytes(path), stored);
    else
        QVERIFY(!QFile::exists(path));

    // Once the file can be written, "Ja" saves the points and the pick or close goes on.
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    else
        QVERIFY(QDir(f.StartPath()).mkdir(QStringLiteral("weg")));
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Yes);
    QVERIFY(leaveNow());
    QCOMPARE(f.Dialogs().TakeMessages(), QStringList{SaveQuestion});
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 9.0);
    QVERIFY(!f.Form().hasUnsavedPoints());
}

// "Löschen" with the bonus ticked computes the cleared unit; "Abbruch" puts back the
// points, the extra points and the bonus tick, and the status line with them.
void UnsavedPointsTest::cancelAfterClearRestoresWholeUnit() {
    MainWindowFixture f;
    OpenThree(f);
    f.Click("CheckBox1");
    f.Click("BitBtn2");
    f.Form().refreshTick();
    const QString status = f.Text("Panel5");
    const QString total = f.Text("Gesamtsumme_s");
    QVERIFY(f.State().Participants[1].Build.BonusFlag);
    f.Click("BitBtn1");
    QVERIFY(!f.Get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(f.Text("Panel5") != status);
    f.Click("BitBtn3");
    QVERIFY(f.Get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(f.State().CurrentParticipant.Build.BonusFlag);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("1.0"));
    QCOMPARE(f.Text("Edit91"), QStringLiteral(" 2"));
    QCOMPARE(f.Text("Gesamtsumme_s"), total);
    QCOMPARE(f.Text("Panel5"), status);
    QVERIFY(!f.Form().hasUnsavedPoints());
    QCOMPARE(f.Dialogs().Messages(), QStringList());
}

// qm7save.txt naming participant 0: nobody's data is shown, and nothing can be saved.
void UnsavedPointsTest::nobodySelectedShowsNoData() {
    MainWindowFixture f;
    OpenThree(f, "   1   1   1   0   0\n");
    QCOMPARE(f.State().CurrentNumber, 0);
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 0"));
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 3"));
    for (int n = 142; n <= 148; ++n)
        QCOMPARE(f.Text(QStringLiteral("Edit%1").arg(n)), QStringLiteral(" "));
    for (const char* field : {"Edit16", "Edit18", "Edit76"})
        QCOMPARE(f.Text(field), QStringLiteral(" 0.0"));
    QCOMPARE(f.Text("Gesamtsumme_s"), QStringLiteral("0.0"));
    QVERIFY(!f.Get<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(f.Text("Panel5"), QString());
    QCOMPARE(List(f)->currentIndex(), -1);
    QCOMPARE(List(f)->count(), 3);
    QVERIFY(f.Dialogs().Messages().isEmpty());

    const std::string file = ReadBytes(f.Path("verein.dat"));
    f.Type("Edit16", "5");
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList{" bitbtn2 kein Teilnehmer ausgewaehlt!"});
    f.Form().refreshTick();
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 3"));
    QCOMPARE(ReadBytes(f.Path("verein.dat")), file);
    // A pick shows the participant; nothing asked for nobody's sheet.
    f.Pick(1);
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Bernd"));
    QCOMPARE(f.Dialogs().Messages().size(), 1);
}

// qm7save.txt holding only the compulsory section: after the load nobody is selected, and
// choosing "Baubewertung" (whose save names that nobody is selected) shows an empty sheet,
// not the points of a participant read before.
void UnsavedPointsTest::switchWithNobodySelectedShowsNobodysPoints() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), [](ContestState& s) {
        ThreeParticipants(s);
        for (int n = 2; n <= 3; ++n) {
            TParticipant& p = s.Participants[n];
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 5; ++j)
                    p.Build.Points[i][j] = n + j;
            }
            p.Build.ExtraPoints[2] = 4;
            p.Build.BonusFlag = true;
        }
    });
    f.Dir().writeLines("qm7save.txt", "   2\n");
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
    QCOMPARE(f.State().CurrentNumber, 0);
    f.Click("Button_Bau");
    QCOMPARE(f.Dialogs().Messages(), QStringList{" bitbtn2 kein Teilnehmer ausgewaehlt!"});
    QCOMPARE(f.State().SheetInput.Section, int(SectionBuild));
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 0"));
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 5; ++j) {
            const QString field = QStringLiteral("Edit%1").arg(15 + i + 15 * (j - 1));
            QCOMPARE(f.Text(field).trimmed(), QStringLiteral("0.0"));
        }
    }
    QCOMPARE(f.Text("Edit92").trimmed(), QStringLiteral("0"));
    QVERIFY(!f.Get<QCheckBox>("CheckBox1")->isChecked());
    for (const char* total : {"Label42", "Summe_s", "Zusatzpunkte_s", "Gesamtsumme_s"})
        QCOMPARE(f.Text(total).trimmed(), QStringLiteral("0.0"));
    QCOMPARE(f.Text("Panel5"), QString());
    f.Form().refreshTick();
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 0"));
    QCOMPARE(f.Text("Gesamtsumme_s").trimmed(), QStringLiteral("0.0"));
}

// Anna's lowest and highest judge sums are shaded; deleting her leaves nobody selected
// and no shading of hers.
void UnsavedPointsTest::deletingTheSelectedLeavesNoShading() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   1\n");
    MainWindow& form = f.Start();
    ParticipantDialog dialog(f.State(), f.Dialogs());
    form.connectWindows(&dialog, nullptr, nullptr);
    f.OpenContest(f.Path("verein.dat"));
    form.refreshTick();
    const auto shaded = [&f](int judge) {
        QWidget* sum = f.Get(QStringLiteral("Label%1").arg(41 + judge));
        return sum->palette().color(QPalette::Window) !=
               sum->parentWidget()->palette().color(QPalette::Button);
    };
    QVERIFY(shaded(1));
    QVERIFY(shaded(5));
    QVERIFY(!shaded(3));

    f.Dialogs().QueueYesNo(true);
    f.Dialogs().QueueModal([](QDialog& d) {
        static_cast<ParticipantDialog&>(d).okClicked();
        return d.result();
    });
    f.Trigger("Lschen1");
    form.refreshTick();
    QCOMPARE(f.State().CurrentNumber, 0);
    QCOMPARE(f.Text("Label24"), QStringLiteral("Teilnehmer Nr. 0"));
    for (int j = 1; j <= 5; ++j) {
        QVERIFY2(!shaded(j), qPrintable(QStringLiteral("judge %1").arg(j)));
        QCOMPARE(f.Text(QStringLiteral("Label%1").arg(41 + j)), QStringLiteral("0.0"));
    }
}

QTEST_MAIN(UnsavedPointsTest)
#include "UnsavedPointsTest.moc"
