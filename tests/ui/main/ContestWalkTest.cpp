// Walking a whole contest in the window changes nothing stored: open it, pick every
// participant, show every section and round, choose every round option, save; the contest
// file comes out byte for byte as it was loaded, apart from the trailer line. The demo
// contest and the largest contest the program holds.
#include <QAction>
#include <QElapsedTimer>

#include "FullSizeContest.h"
#include "MainWindowFixture.h"
#include "Windows1252Text.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const char* const SectionButtons[] = {"Button_Bau",      "Button_pflicht1", "Button_Pflicht2",
                                      "Button_Pflicht3", "Button_Kuer1",    "Button_Kuer2",
                                      "Button_Kuer3"};
const char* const RoundChoices[] = {"PFL_1",        "PFL_2",        "PFL_3",        "PFL_1_Kuer_1",
                                    "PFL_2_Kuer_1", "PFL_2_Kuer_2", "PFL_3_Kuer_1", "PFL_3_Kuer_2"};

// The demo contest with its settings in the fixture's directory; false when missing.
bool CopyDemo(MainWindowFixture& f) {
    const QDir demo(QStringLiteral(QM7_DEMO_DIR));
    for (const char* name :
         {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini", "qm7save.txt", "demo.dat"}) {
        if (!QFile::copy(demo.filePath(name), f.Path(name)))
            return false;
    }
    return true;
}

// The full-size contest, once saved by the program under its settings with three
// compulsory and two free rounds counted.
void WriteFullSize(MainWindowFixture& f) {
    f.Dir().writeLines("qm7.ini", fullsize::ConfigText().c_str());
    f.Dir().writeLines("bau_koeff.ini", fullsize::CatalogueText(true).c_str());
    f.Dir().writeLines("flug_koeff.ini", fullsize::CatalogueText(false).c_str());
    f.Dir().writeLines("qm7save.txt", "   1   1   3   2   1\n");
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = ReadContestConfig(f.StartPath());
    ReadKFactorCatalogues(*state, f.StartPath());
    QVERIFY(state->CataloguesLoaded);
    state->SheetInput.CompulsoryRoundsFlown = 3;
    state->SheetInput.FreeRoundsFlown = 2;
    fullsize::FillParticipants(*state);
    state->ContestFileName = QFile::encodeName(f.Path("voll.dat")).toStdString();
    state->ContestFileOpen = true;
    QVERIFY(SaveContestFile(*state));
}

std::string WithoutTrailer(const std::string& bytes) {
    const std::size_t trailer = bytes.rfind("\r\n QM7 - ");
    return trailer == std::string::npos ? "<no trailer>" : bytes.substr(0, trailer + 2);
}

// Types another value into the field, then its old text again.
void TypeBack(MainWindowFixture& f, const QString& field) {
    if (!f.Shown(field))
        return;
    const QString old = f.Text(field);
    f.Type(field, QStringLiteral("7"));
    f.Type(field, old.trimmed());
}

// Opens the contest, walks every participant, section, round and round option and saves.
void Walk(MainWindowFixture& f, const QString& file, bool typeBack) {
    const std::string before = ReadBytes(f.Path(file));
    f.Start();
    f.OpenContest(f.Path(file));
    f.Form().refreshTick();
    const int count = f.State().ParticipantCount;
    QVERIFY(count > 0);
    for (int k = 0; k < count; ++k) {
        f.Pick(k);
        for (const char* button : SectionButtons) {
            if (!f.Shown(button))
                continue;
            f.Click(button);
            if (typeBack) {
                for (const char* field : {"Edit16", "Edit31", "Edit91", "Edit92", "Edit93"})
                    TypeBack(f, field);
            }
        }
        f.Form().refreshTick();
    }
    QString chosen;
    for (const char* choice : RoundChoices) {
        if (f.Action(choice)->isChecked())
            chosen = choice;
    }
    QVERIFY(!chosen.isEmpty());
    for (const char* choice : RoundChoices) {
        if (f.Action(choice)->isVisible())
            f.Trigger(choice);
    }
    f.Trigger(chosen);
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Log(), QStringList{"open"});
    const std::string after = ReadBytes(f.Path(file));
    QVERIFY(after != before);  // written anew: the trailer holds the time of the save
    QCOMPARE(WithoutTrailer(after), WithoutTrailer(before));
}

}  // namespace

class ContestWalkTest : public QObject {
    Q_OBJECT
private slots:
    void walkChangesNothing_data();
    void walkChangesNothing();
    void utf8ContestOpensWithANoticeAndSavesInWindows1252();
};

void ContestWalkTest::walkChangesNothing_data() {
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<bool>("typeBack");
    QTest::newRow("demo") << false << false;
    QTest::newRow("demo, typed back") << false << true;
    QTest::newRow("full size") << true << false;
    QTest::newRow("full size, typed back") << true << true;
}

void ContestWalkTest::walkChangesNothing() {
    QFETCH(bool, fullSize);
    QFETCH(bool, typeBack);
    MainWindowFixture f;
    if (fullSize) {
        WriteFullSize(f);
    } else if (!CopyDemo(f)) {
        QSKIP("the demo contest is not there");
    }
    // The trailer's time has whole seconds: a save within the same second as the
    // writing above would give the same bytes.
    QTest::qWait(1100);
    QElapsedTimer clock;
    clock.start();
    Walk(f, fullSize ? QStringLiteral("voll.dat") : QStringLiteral("demo.dat"), typeBack);
    qInfo("walk: %lld ms", clock.elapsed());
}

QTEST_MAIN(ContestWalkTest)
#include "ContestWalkTest.moc"

// The demo contest as an editor keeps it in UTF-8: it opens with one notice, the names
// read right, and "Speichern" writes the demo's own Windows-1252 bytes.
void ContestWalkTest::utf8ContestOpensWithANoticeAndSavesInWindows1252() {
    MainWindowFixture f;
    if (!CopyDemo(f))
        QSKIP("the demo contest is not there");
    const std::string demo = ReadBytes(f.Path("demo.dat"));
    QFile::remove(f.Path("demo.dat"));
    f.Dir().writeBytes("demo.dat", FromWindows1252(demo).toStdString());
    QTest::qWait(1100);  // a save in another second than the demo's trailer
    f.Start();
    f.OpenContest(f.Path("demo.dat"));
    f.Form().refreshTick();
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QStringLiteral(" Die Datei ist in UTF-8 geschrieben und wurde so gelesen; "
                                        "beim Speichern wird sie in Windows-1252 geschrieben.")});
    QCOMPARE(f.State().ParticipantCount, 12);
    QCOMPARE(f.State().Participants[1].Name, std::string("J\xFCrgen Wei\xDF"));
    f.Pick(0);
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages().size(), 1);
    QCOMPARE(WithoutTrailer(ReadBytes(f.Path("demo.dat"))), WithoutTrailer(demo));
}
