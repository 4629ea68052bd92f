// Setting a contest up in the program: the set-up dialog's changes reach the window at
// once, a change of the contest's shape asks first and converts the open contest, and a
// new contest is made from an empty folder through the dialogs, ready to take points.
#include <QAction>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QTableWidget>

#include "ContestSetupDialog.h"
#include "MainWindowFixture.h"
#include "ParticipantDialog.h"
#include "StateFiles.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

template <typename T = QWidget>
T* In(QDialog& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no control %s", name);
    return widget;
}

// Types text into the field key by key, any character (QTest's keys are ASCII only).
void SetText(QDialog& dialog, const char* name, const QString& text) {
    auto* edit = In<QLineEdit>(dialog, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void SetNumber(QDialog& dialog, const char* name, int value) {
    auto* box = In<QSpinBox>(dialog, name);
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

// Presses the dialog's "OK" as a user does; the result code of the dialog.
int PressOk(QDialog& dialog) {
    QPushButton* ok = In<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    if (!ok->isEnabled())
        qWarning("OK is disabled: %s", qPrintable(In<QLabel>(dialog, "messageLabel")->text()));
    QTest::mouseClick(ok, Qt::LeftButton);
    return dialog.result();
}

// The set-up dialog, edited by edit and closed with "OK".
ScriptedDialogs::ModalAction SetUp(std::function<void(QDialog&)> edit) {
    return [edit = std::move(edit)](QDialog& dialog) {
        if (qobject_cast<ContestSetupDialog*>(&dialog) == nullptr)
            qFatal("not the set-up dialog: %s", qPrintable(dialog.objectName()));
        edit(dialog);
        return PressOk(dialog);
    };
}

// Three participants in the five-judge contest at start/test.dat, opened in the window.
void OpenThreeParticipants(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("test.dat"), ThreeParticipants);
    f.Start();
    f.OpenContest(f.Path("test.dat"));
    f.Form().refreshTick();
    f.Pick(0);
}

}  // namespace

class ContestSetupTest : public QObject {
    Q_OBJECT
private slots:
    void titleChangeShowsAtOnce();
    void shapeChangeAsksFirst_data();
    void shapeChangeAsksFirst();
    void newContestFromAnEmptyFolder();
    void catalogueChangeShowsAtOnce();
    void writesWhereTheNextStartReads();
};

void ContestSetupTest::titleChangeShowsAtOnce() {
    MainWindowFixture f;
    OpenThreeParticipants(f);
    const std::string contest = ReadBytes(f.Path("test.dat"));
    f.Dialogs().QueueModal(SetUp([](QDialog& dialog) {
        SetText(dialog, "compulsoryTitleEdit", QStringLiteral("Pflichtprogramm"));
        SetText(dialog, "compulsoryShortNameEdit", QStringLiteral("Programm"));
        SetNumber(dialog, "compulsoryBonusBox", 20);
    }));
    f.Trigger("WettbewerbEinrichten1");

    // Without a restart: the section buttons, the result and print menus, the blue label.
    QCOMPARE(f.Text("Button_pflicht1"), QStringLiteral("Pflichtprogramm 1"));
    QCOMPARE(f.Action("Pflichtwertung")->text(), QStringLiteral("Ergebnis Pflichtprogramm"));
    QCOMPARE(f.Action("Pflichtwertung1")->text(), QStringLiteral("Nur Programmwertung"));
    QVERIFY(f.Text("Label41").endsWith(QStringLiteral("Pflichtprogramm")));
    // The file holds it; the contest file keeps its shape and bytes.
    const TContestConfig written = ReadContestConfig(f.StartPath());
    QCOMPARE(written.Compulsory.Title, std::string("Pflichtprogramm"));
    QCOMPARE(written.Compulsory.BonusPercent, 20);
    QVERIFY(written == f.State().Config);
    QCOMPARE(ReadBytes(f.Path("test.dat")), contest);
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    // The new bonus counts at once: Anna's compulsory rounds carry 20 %.
    const TJudgedUnit& round = f.State().Participants[1].Compulsory[1];
    QCOMPARE(round.Bonus, 0.0);  // her bonus box is not ticked
    QCOMPARE(f.State().Config.Compulsory.BonusPercent, 20);

    // "Abbrechen" changes nothing.
    const std::string config = ReadBytes(f.Path("qm7.ini"));
    f.Dialogs().QueueModal([](QDialog& dialog) {
        SetText(dialog, "compulsoryTitleEdit", QStringLiteral("Verworfen"));
        dialog.reject();
        return int(QDialog::Rejected);
    });
    f.Trigger("WettbewerbEinrichten1");
    QCOMPARE(ReadBytes(f.Path("qm7.ini")), config);
    QCOMPARE(f.Text("Button_pflicht1"), QStringLiteral("Pflichtprogramm 1"));
}

void ContestSetupTest::shapeChangeAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void ContestSetupTest::shapeChangeAsksFirst() {
    QFETCH(bool, yes);
    MainWindowFixture f;
    OpenThreeParticipants(f);
    const std::string contest = ReadBytes(f.Path("test.dat"));
    const std::string config = ReadBytes(f.Path("qm7.ini"));
    const TParticipant anna = f.State().Participants[1];
    // The build judging goes from five judges to four: Anna's 15 build points of judge 5
    // (5 on each of 3 items) are dropped.
    f.Dialogs().QueueModal(SetUp([](QDialog& dialog) { SetNumber(dialog, "buildJudgesBox", 4); }));
    f.Dialogs().QueueYesNo(yes);
    f.Click("Button_Bau");
    f.Trigger("WettbewerbEinrichten1");

    const QString question = f.Dialogs().Log().last();
    QVERIFY2(question.contains(QStringLiteral("Dabei entfallen 3 Punktwerte")),
             qPrintable(question));
    QVERIFY(question.contains(QStringLiteral("test.dat.vor-Umstellung")));
    if (!yes) {
        QCOMPARE(ReadBytes(f.Path("qm7.ini")), config);
        QCOMPARE(ReadBytes(f.Path("test.dat")), contest);
        QVERIFY(!QFile::exists(f.Path("test.dat.vor-Umstellung")));
        QCOMPARE(f.State().Config.Build.Judges, 5);
        QVERIFY(f.Shown("Edit76"));  // item 1, judge 5
        QVERIFY(f.State().Participants[1] == anna);
        return;
    }
    QCOMPARE(ReadContestConfig(f.StartPath()).Build.Judges, 4);
    QCOMPARE(ReadBytes(f.Path("test.dat.vor-Umstellung")), contest);
    // The sheet has four judge columns; judges 1 to 4 keep their points.
    QVERIFY(f.Shown("Edit61"));
    QVERIFY(!f.Shown("Edit76"));
    QCOMPARE(f.Text("Edit61").trimmed(), QStringLiteral("4.0"));
    const std::unique_ptr<ContestState> back = ReadBack(f);
    QCOMPARE(back->ParticipantCount, 3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(back->Participants[1].Build.Points[i][j], double(j));
        QCOMPARE(back->Participants[1].Build.Points[i][5], 0.0);
    }
    QCOMPARE(back->Participants[1].Compulsory[2].Points[1][1], 8.0);
}

void ContestSetupTest::newContestFromAnEmptyFolder() {
    MainWindowFixture f;
    f.Start();  // no qm7.ini, no contest folder: the defaults
    ParticipantDialog participants(f.State(), f.Dialogs());
    f.Form().connectWindows(&participants, nullptr, nullptr);
    const QString folder = f.Path("Vereinsmeisterschaft");

    f.Dialogs().QueueFolder(folder);
    f.Dialogs().QueueModal(SetUp([](QDialog& dialog) {
        SetText(dialog, "descriptionEdit", QStringLiteral("Vereinsmeisterschaft 2027"));
        SetNumber(dialog, "buildJudgesBox", 3);
        SetNumber(dialog, "buildItemsBox", 2);
        SetText(dialog, "freeTitleEdit", QStringLiteral("Kür"));
    }));
    f.Dialogs().QueueSaveFile(folder + "/vm2027.dat");
    f.Trigger("NeuerWettbewerb1");

    QCOMPARE(f.Dialogs().Messages(), QStringList());
    for (const char* name :
         {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini", "urkunde.bmp", "vm2027.dat"})
        QVERIFY2(QFile::exists(folder + "/" + name), name);
    QCOMPARE(QDir::currentPath(), folder);
    QCOMPARE(ReadDataDirectoryFile(f.StartPath()).value_or(""),
             QFile::encodeName(folder).toStdString());
    const TContestConfig config = ReadContestConfig(folder);
    QCOMPARE(config.Description, std::string("Vereinsmeisterschaft 2027"));
    QCOMPARE(config.Build.Judges, 3);
    QVERIFY(config == f.State().Config);
    QVERIFY(f.State().CataloguesLoaded);
    QVERIFY(f.State().ContestFileOpen);
    QCOMPARE(f.State().ParticipantCount, 0);
    QCOMPARE(f.Text("Button_Kuer1"), QStringLiteral("K\u00fcr 1"));

    // A participant, points typed on the build sheet and saved.
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        dialog.show();
        QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), QStringLiteral("Anna Alt"));
        QTest::keyClicks(In<QLineEdit>(dialog, "Edit3"), QStringLiteral("1"));
        QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        return dialog.result();
    });
    f.Trigger("Neu1");
    f.Form().refreshTick();
    QCOMPARE(f.State().ParticipantCount, 1);
    f.Click("Button_Bau");
    QVERIFY(f.Shown("Edit46"));   // item 1, judge 3
    QVERIFY(!f.Shown("Edit61"));  // item 1, judge 4
    QVERIFY(!f.Shown("Edit18"));  // item 3
    f.Type("Edit16", "7");
    f.Type("Edit31", "8");
    f.Type("Edit46", "9");
    f.Type("Edit17", "6");
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    const std::unique_ptr<ContestState> back = ReadBack(f);
    QCOMPARE(back->ParticipantCount, 1);
    QCOMPARE(back->Participants[1].Name, std::string("Anna Alt"));
    QCOMPARE(back->Participants[1].Build.Points[1][3], 9.0);
    QCOMPARE(back->Participants[1].Build.Points[2][1], 6.0);

    // The next start works in the new folder.
    f.Restart();
    QCOMPARE(f.Form().dataDirectory(), folder);
    QVERIFY(f.State().Config == config);
}

void ContestSetupTest::catalogueChangeShowsAtOnce() {
    MainWindowFixture f;
    OpenThreeParticipants(f);
    const std::string contest = ReadBytes(f.Path("test.dat"));
    f.Click("Button_Bau");
    QCOMPARE(f.Text("Label18").trimmed(), QStringLiteral("5"));  // item 3: Farbgebung, K 5
    const double buildBefore = f.State().Participants[1].Build.Result;
    f.Dialogs().QueueModal([](QDialog& dialog) {
        QWidget* page = In(dialog, "buildPage");
        auto* entries = page->findChild<QTableWidget*>(QStringLiteral("entries"));
        entries->item(2, 2)->setText(QStringLiteral("6.5"));
        entries->item(2, 1)->setText(QStringLiteral("Farbe"));
        QTest::mouseClick(In<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        return dialog.result();
    });
    f.Trigger("Koeffizienten1");

    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(f.Text("Label18").trimmed(), QStringLiteral("6.5"));
    QCOMPARE(f.Text("Label3"), QStringLiteral("Farbe"));
    QCOMPARE(f.State().BuildCatalogue.KValues[3], 6.5);
    QVERIFY(ReadBytes(f.Path("bau_koeff.ini")).find("3 6.5 Farbe\r\n") != std::string::npos);
    // Nothing moved: the contest file keeps its bytes; the totals follow the new K value.
    QCOMPARE(ReadBytes(f.Path("test.dat")), contest);
    QVERIFY(f.State().Participants[1].Build.Result > buildBefore);
    QVERIFY(f.State().CurrentParticipant.Build.Result > buildBefore);
}

// Started from a folder without qm7.ini, the program reads the contest folder's; a contest
// opened from another folder with its own qm7.ini makes that folder the one the next start
// reads: the set-up is written there.
void ContestSetupTest::writesWhereTheNextStartReads() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir(), QStringLiteral("erster"));
    WriteContestSetup(f.Dir(), QStringLiteral("zweiter"));
    WriteContest(f.Path("zweiter"), f.Path("zweiter/test.dat"), ThreeParticipants);
    QVERIFY(WriteDataDirectoryFile(f.StartPath(), QFile::encodeName(f.Path("erster")).toStdString(),
                                   std::string()));
    const std::string first = ReadBytes(f.Path("erster/qm7.ini"));
    f.Start();
    f.OpenContest(f.Path("zweiter/test.dat"));
    f.Form().refreshTick();
    f.Dialogs().QueueModal(SetUp(
        [](QDialog& dialog) { SetText(dialog, "buildTitleEdit", QStringLiteral("Bauwertung")); }));
    f.Trigger("WettbewerbEinrichten1");

    QCOMPARE(ReadBytes(f.Path("erster/qm7.ini")), first);
    QCOMPARE(ReadContestConfig(f.Path("zweiter")).Build.Title, std::string("Bauwertung"));
    f.Restart();
    QCOMPARE(f.State().Config.Build.Title, std::string("Bauwertung"));
    QCOMPARE(f.Text("Button_Bau"), QStringLiteral("Bauwertung"));
}

QTEST_MAIN(ContestSetupTest)
#include "ContestSetupTest.moc"
