// Start-up and shutdown of the main window: configuration, catalogues, "QM7.$$$",
// "qm7save.txt", opening and creating contests, activation, restoring the last state.
#include <sys/stat.h>
#include <unistd.h>

#include "MainWindowFixture.h"
#include "ProgramVersion.h"

using namespace qm7;
using namespace qm7::testing;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartInEmptyDirectory();
    void activationOffersOpenDialogWithoutStacking();
    void showingWindowOffersDialogOnce();
    void configurationSetsButtonsAndPrintMenu_data();
    void configurationSetsButtonsAndPrintMenu();
    void sheetListsFirstCatalogueEntries();
    void dataDirectoryFromStateFile();
    void dataDirectoryThatDoesNotExist();
    void unreadableStateFileCountsAsMissing();
    void savedStateRestored_data();
    void savedStateRestored();
    void savedParticipantLimitedByContest_data();
    void savedParticipantLimitedByContest();
    void openingContest();
    void openingMissingContest();
    void failedOpenKeepsSavingToOpenContest();
    void newContestFile();
    void newContestFileThatCannotBeCreated();
    void closingAndRestartingRestoresState();
    void fifosInPlaceOfTheFilesDoNotStopTheStart();
    void backupThatCannotBeWrittenIsReported();
    void damagedSetupFilesAreNamedOnceAtStart_data();
    void damagedSetupFilesAreNamedOnceAtStart();
    void damagedFilesOfTheDataFolderAreNamed();
};

void StartupTest::firstStartInEmptyDirectory() {
    MainWindowFixture f;
    MainWindow& form = f.Start();
    // The title names the project's version, as "Hilfe → Info" and qm7-cli --version do.
    QCOMPARE(form.windowTitle(), QStringLiteral("QM7-B Semi-Scale-Auswerteprogramm Version ") +
                                     QString::fromLatin1(qm7::ProgramVersion));
    QCOMPARE(form.pos(), QPoint(0, 0));
    QCOMPARE(form.width(), 780);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The configuration's minimum: build judging with one item row and one judge column,
    // although the build button is hidden.
    QCOMPARE(f.State().SheetInput.Section, 1);
    QVERIFY(f.Shown("Edit1"));
    QVERIFY(!f.Shown("Edit2"));
    QVERIFY(f.Shown("Edit16"));
    QVERIFY(!f.Shown("Edit31"));
    QVERIFY(f.Shown("Punkt_W1"));
    QVERIFY(!f.Shown("Punkt_W2"));
    QVERIFY(!f.Shown("Button_Bau"));
    QCOMPARE(f.Text("Panel2"), f.StartPath());
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 0"));
    QCOMPARE(f.Text("Edit142"), QStringLiteral(" "));
    QVERIFY(!f.State().CataloguesLoaded);
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 0);

    f.Activate();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
}

void StartupTest::activationOffersOpenDialogWithoutStacking() {
    MainWindowFixture f;
    f.Start();
    // While the dialog is up, the window is deactivated and activated again (a message
    // box of the command closing, or the dialog itself): no second dialog.
    int nested = 0;
    f.Dialogs().WhileFileDialogOpen = [&] {
        f.Send(QEvent::WindowDeactivate);
        f.Activate();
        nested = f.Dialogs().OpenDialogsShown();
    };
    f.Activate();  // cancelled: no answer queued
    QCOMPARE(nested, 1);
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
    // Coming back from the cancelled dialog is no new activation.
    f.Activate();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
    // A later activation offers the dialog again while no contest is open.
    f.Dialogs().WhileFileDialogOpen = nullptr;
    f.Send(QEvent::WindowDeactivate);
    f.Activate();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 2);
}

void StartupTest::showingWindowOffersDialogOnce() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Start();
    // A real file dialog deactivates the window while it is open.
    f.Dialogs().WhileFileDialogOpen = [&] { f.Send(QEvent::WindowDeactivate); };
    f.Dialogs().QueueOpenFile(f.Path("verein.dat"));
    f.Form().show();
    QTRY_COMPARE(f.Dialogs().OpenDialogsShown(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    for (int n = 0; n < 5; ++n)
        QCoreApplication::processEvents();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
    QCOMPARE(f.State().ParticipantCount, 3);
}

// Configurations: build on/off, compulsory and free rounds; the section buttons and the
// "Drucken" items that follow from them.
void StartupTest::configurationSetsButtonsAndPrintMenu_data() {
    QTest::addColumn<QString>("counts");          // build, compulsory rounds, free rounds
    QTest::addColumn<QStringList>("buttons");     // captions, "-" for hidden
    QTest::addColumn<QStringList>("printItems");  // NurBau, NurFlug, Pflicht, Kuer
    const QString kuer = QStringLiteral("Kür");
    QTest::newRow("all") << "1 3 2"
                         << QStringList{"Baubewertung", "Pflicht 1", "Pflicht 2", "Pflicht 3",
                                        kuer + " 1",    kuer + " 2", "-"}
                         << QStringList{"Nur Bauwertung", "Flugwertung (Pflicht und Kür)",
                                        "Nur Pflichtwertung", "Nur Kürwertung"};
    QTest::newRow("one round each, no build")
        << "0 1 1" << QStringList{"-", "Pflicht", "-", "-", kuer, "-", "-"}
        << QStringList{"!Nur Baubewertung", "Flugwertung (Pflicht und Kür)", "Nur Pflichtwertung",
                       "Nur Kürwertung"};
    QTest::newRow("compulsory only")
        << "1 2 0" << QStringList{"Baubewertung", "Pflicht 1", "Pflicht 2", "-", "-", "-", "-"}
        << QStringList{"Nur Bauwertung", "-", "Nur Pflichtwertung", "-"};
    QTest::newRow("free only") << "1 0 3"
                               << QStringList{"Baubewertung", "-",         "-",        "-",
                                              kuer + " 1",    kuer + " 2", kuer + " 3"}
                               << QStringList{"Nur Bauwertung", "-", "-", "Nur Kürwertung"};
    QTest::newRow("nothing") << "0 0 0" << QStringList{"-", "-", "-", "-", "-", "-", "-"}
                             << QStringList{"!Nur Baubewertung", "-", "-", "-"};
}

void StartupTest::configurationSetsButtonsAndPrintMenu() {
    QFETCH(QString, counts);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, printItems);
    MainWindowFixture f;
    const std::string config = ConfigWithCounts(counts);
    WriteContestSetup(f.Dir(), QString(), config.c_str());
    f.Start();
    const char* names[] = {"Button_Bau",   "Button_pflicht1", "Button_Pflicht2", "Button_Pflicht3",
                           "Button_Kuer1", "Button_Kuer2",    "Button_Kuer3"};
    for (int k = 0; k < 7; ++k) {
        const QString& expected = buttons[k];
        QCOMPARE(f.Shown(names[k]), expected != "-");
        if (expected != "-")
            QCOMPARE(f.Text(names[k]), expected);
    }
    const char* items[] = {"NurBaubwertung1", "NurFlugbewertung1", "Pflichtwertung1",
                           "Kuerwertung1"};
    for (int k = 0; k < 4; ++k) {
        QAction* item = f.Action(items[k]);
        QString expected = printItems[k];
        QCOMPARE(item->isVisible(), expected != "-");
        if (expected == "-")
            continue;
        // "!": shown greyed.
        QCOMPARE(item->isEnabled(), !expected.startsWith('!'));
        if (expected.startsWith('!'))
            expected.remove(0, 1);
        QCOMPARE(item->text(), expected);
    }
}

void StartupTest::sheetListsFirstCatalogueEntries() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    f.Dir().writeLines("qm7save.txt", "   2   1   1   0   1\n");
    f.Start();
    QVERIFY(f.State().CataloguesLoaded);
    // Compulsory round 1: two rows, the flight catalogue's first entries in order, with
    // the entries' own numbers; five judge columns with zero points, the sheet of nobody
    // selected.
    QVERIFY(f.Get<QRadioButton>("Button_pflicht1")->isChecked());
    QCOMPARE(f.Text("Edit1"), QStringLiteral("11"));
    QCOMPARE(f.Text("Label1"), QStringLiteral("Start"));
    QCOMPARE(f.Text("Label16"), QStringLiteral(" 11"));
    QCOMPARE(f.Text("Edit2"), QStringLiteral("12"));
    QCOMPARE(f.Text("Label2"), QStringLiteral("Platzrunde"));
    QCOMPARE(f.Text("Label17"), QStringLiteral(" 6"));
    QVERIFY(!f.Shown("Edit3"));
    for (const char* name : {"Edit16", "Edit76", "Edit17", "Edit77"}) {
        QVERIFY(f.Shown(name));
        QCOMPARE(f.Text(name), QStringLiteral(" 0.0"));
    }
    QCOMPARE(f.Text("Summe_s").trimmed(), QStringLiteral("0.0"));
    QVERIFY(!f.Get<QCheckBox>("CheckBox1")->isChecked());
}

void StartupTest::dataDirectoryFromStateFile() {
    MainWindowFixture f;
    // The start directory lacks the catalogues; the data directory holds them and the
    // last state.
    QDir(f.StartPath()).mkdir("daten");
    const QString data = f.Path("daten");
    f.Dir().writeLines("qm7.ini", FiveJudgeConfig);
    f.Dir().writeLines("daten/bau_koeff.ini", BuildCatalogueText);
    f.Dir().writeLines("daten/flug_koeff.ini", FlightCatalogueText);
    f.Dir().writeLines("daten/qm7save.txt", "   3   2   2   1   1\n");
    f.Dir().writeLines("QM7.$$$", (data + "\n" + data + "/x.dat\n").toStdString());
    f.Start();
    QCOMPARE(QDir::currentPath(), data);
    QVERIFY(f.State().CataloguesLoaded);
    QCOMPARE(f.Text("Panel2"), data);
    QCOMPARE(f.Form().dataDirectory(), data);
    QCOMPARE(f.Form().startDirectory(), f.StartPath());
    QCOMPARE(f.State().SheetInput.Section, 3);
}

void StartupTest::dataDirectoryThatDoesNotExist() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    f.Dir().writeLines("QM7.$$$", "/gibt/es/nicht\n/gibt/es/nicht/a.dat\n");
    f.Start();
    QCOMPARE(f.Text("Panel2"), QStringLiteral("/gibt/es/nicht"));
    QCOMPARE(QDir::currentPath(), f.StartPath());
    QVERIFY(f.State().CataloguesLoaded);
}

void StartupTest::unreadableStateFileCountsAsMissing() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    QDir(f.StartPath()).mkdir("QM7.$$$");  // exists, but cannot be read as a file
    f.Start();
    QCOMPARE(f.Text("Panel2"), f.StartPath());
    QCOMPARE(QDir::currentPath(), f.StartPath());
}

// "qm7save.txt": section, round, counted rounds; the button selected and the round
// menu's mark.
void StartupTest::savedStateRestored_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("compulsory");
    QTest::addColumn<int>("free");
    QTest::addColumn<QString>("checkedItem");  // empty: no item marked
    QTest::newRow("3 2 2 1 4") << "   3   2   2   1   4\n"
                               << 3 << 2 << "Button_Kuer2" << 2 << 1 << "PFL_2_Kuer_1";
    QTest::newRow("7 9 1 0 1") << "   7   9   1   0   1\n"
                               << 1 << 1 << "Button_Bau" << 1 << 0 << "PFL_1";
    QTest::newRow("only 2") << "2" << 2 << 1 << "Button_pflicht1" << 0 << 0 << "";
    QTest::newRow("missing") << "" << 1 << 1 << "Button_Bau" << 1 << 0 << "PFL_1";
    QTest::newRow("pair 1 2 gives choice 4")
        << "1 1 1 2 1" << 1 << 1 << "Button_Bau" << 1 << 1 << "PFL_1_Kuer_1";
    QTest::newRow("damaged") << "2 3 x 1 1" << 2 << 3 << "Button_Pflicht3" << 1 << 0 << "PFL_1";
}

void StartupTest::savedStateRestored() {
    QFETCH(QString, file);
    QFETCH(int, section);
    QFETCH(int, round);
    QFETCH(QString, button);
    QFETCH(int, compulsory);
    QFETCH(int, free);
    QFETCH(QString, checkedItem);
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    if (!file.isEmpty())
        f.Dir().writeBytes("qm7save.txt", file.toStdString());
    f.Start();
    const TInput& input = f.State().SheetInput;
    QCOMPARE(input.Section, section);
    QCOMPARE(input.Round, round);
    QVERIFY(f.Get<QRadioButton>(button)->isChecked());
    QCOMPARE(input.CompulsoryRoundsFlown, compulsory);
    QCOMPARE(input.FreeRoundsFlown, free);
    for (const char* item : {"PFL_1", "PFL_2", "PFL_3", "PFL_1_Kuer_1", "PFL_2_Kuer_1",
                             "PFL_2_Kuer_2", "PFL_3_Kuer_1", "PFL_3_Kuer_2"}) {
        QCOMPARE(f.Action(item)->isChecked(), checkedItem == item);
    }
    QCOMPARE(f.Text("Label41"), QStringLiteral("%1 Pflicht").arg(compulsory));
    QCOMPARE(f.Text("Label47"), QStringLiteral("%1 Kür").arg(free));
    // Nothing is computed or saved at start.
    QVERIFY(f.Dialogs().Messages().isEmpty());
}

void StartupTest::savedParticipantLimitedByContest_data() {
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("participants");
    QTest::addColumn<int>("selected");
    QTest::newRow("4 of 5") << 4 << 5 << 4;
    QTest::newRow("4 of 3") << 4 << 3 << 3;
    QTest::newRow("99 of 3") << 99 << 3 << 3;
    QTest::newRow("-5 of 3") << -5 << 3 << 0;
}

void StartupTest::savedParticipantLimitedByContest() {
    QFETCH(int, saved);
    QFETCH(int, participants);
    QFETCH(int, selected);
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), [&](ContestState& s) {
        for (int n = 1; n <= participants; ++n) {
            AddParticipant(s, QByteArray("Teilnehmer") + QByteArray::number(n));
        }
    });
    f.Dir().writeBytes("qm7save.txt", QStringLiteral("1 1 1 0 %1").arg(saved).toStdString());
    f.Start();
    f.OpenContest(f.Path("wettbewerb.dat"));
    QCOMPARE(f.State().CurrentNumber, selected);
    if (selected > 0) {
        QCOMPARE(f.State().CurrentParticipant.Name,
                 QStringLiteral("Teilnehmer%1").arg(selected).toStdString());
    }
}

namespace {

// A start folder with the configuration and a contest of three in its folder "daten";
// returns the contest's path.
QString ContestInDataFolder(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    QDir(f.StartPath()).mkdir("daten");
    const QString contest = f.Path("daten") + "/verein.dat";
    WriteContest(f.StartPath(), contest, ThreeParticipants);
    return contest;
}

}  // namespace

void StartupTest::openingContest() {
    MainWindowFixture f;
    const QString contest = ContestInDataFolder(f);
    const QString data = f.Path("daten");
    f.Start();
    f.OpenContest(contest);

    QVERIFY(f.State().ContestFileOpen);
    QCOMPARE(f.State().ParticipantCount, 3);
    QCOMPARE(f.State().CurrentNumber, 1);
    QCOMPARE(f.Text("Panel2"), contest);
    QCOMPARE(QDir::currentPath(), data);
    QCOMPARE(f.Form().dataDirectory(), data);
    // "QM7.$$$" goes into the start directory; the backup into the data directory.
    QCOMPARE(ReadBytes(f.Path("QM7.$$$")), (data + "\r\n" + contest + "\r\n").toStdString());
    QVERIFY(QFile::exists(data + "/QM7.bak"));
    // The build judging of Anna is shown: judge j gave j points, computed totals.
    QCOMPARE(f.Text("Edit16"), QStringLiteral("1.0"));
    QCOMPARE(f.Text("Edit76"), QStringLiteral("5.0"));
    QCOMPARE(f.Text("Edit91"), QStringLiteral(" 2"));
    QCOMPARE(f.Text("Label44"), QStringLiteral("   69.0"));  // 3 · (10 + 8 + 5)
    QVERIFY(f.Text("Panel5").startsWith(QStringLiteral(" akt. Punkte: ")));
    QVERIFY(f.Dialogs().Messages().isEmpty());
    // Open: later activations offer no dialog.
    f.Activate();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
}

void StartupTest::openingMissingContest() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    f.Start();
    const QString missing = f.Path("fehlt.dat");
    f.OpenContest(missing);
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QStringLiteral(" Datei ") + missing + QStringLiteral(" nicht gefunden!")});
    QVERIFY(!f.State().ContestFileOpen);
    QCOMPARE(f.State().ParticipantCount, 0);
    // The next activation offers the dialog again.
    f.Send(QEvent::WindowDeactivate);
    f.Activate();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 2);
}

void StartupTest::failedOpenKeepsSavingToOpenContest() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Dialogs().QueueOpenFile(f.Path("fehlt.dat"));
    f.Trigger("AlteDateiladen1");
    QCOMPARE(f.Dialogs().Messages().size(), 1);
    QCOMPARE(f.Text("Panel2"), f.Path("verein.dat"));
    QFile::remove(f.Path("verein.dat"));
    f.Click("BitBtn2");
    QVERIFY(QFile::exists(f.Path("verein.dat")));
    QVERIFY(!QFile::exists(f.Path("fehlt.dat")));
    QCOMPARE(f.State().ParticipantCount, 3);
}

void StartupTest::newContestFile() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    f.Start();
    f.Activate();  // cancelled
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);

    f.Trigger("NeueDateierstellen1");  // cancelled too: nothing happens
    QVERIFY(!f.State().ContestFileOpen);

    f.Dir().writeBytes("neu.dat", "alter Inhalt");
    f.Dialogs().QueueSaveFile(f.Path("neu.dat"));
    f.Trigger("NeueDateierstellen1");
    QVERIFY(f.State().ContestFileOpen);
    QCOMPARE(f.Text("Panel2"), f.Path("neu.dat"));
    QCOMPARE(ReadBytes(f.Path("neu.dat")), std::string());  // emptied
    QVERIFY(!QFile::exists(f.Path("QM7.$$$")));
    QVERIFY(f.Dialogs().Log().contains(QStringLiteral("save: *.dat")));
    // The dialog no longer reappears.
    f.Send(QEvent::WindowDeactivate);
    f.Activate();
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
}

void StartupTest::newContestFileThatCannotBeCreated() {
    MainWindowFixture f;
    f.Start();
    f.Dialogs().QueueSaveFile(f.Path("fehlt/neu.dat"));
    f.Trigger("NeueDateierstellen1");
    QCOMPARE(f.Dialogs().Messages().size(), 1);
    QVERIFY(!f.State().ContestFileOpen);
}

void StartupTest::closingAndRestartingRestoresState() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    QDir(f.StartPath()).mkdir("daten");
    const QString contest = f.Path("daten/verein.dat");
    WriteContest(f.StartPath(), contest, ThreeParticipants);
    f.Start();
    f.OpenContest(contest);
    // The user picks the second participant.
    f.State().CurrentNumber = 2;
    LoadCurrentParticipant(f.State());
    f.Click("Button_Kuer2");
    f.Trigger("PFL_2_Kuer_1");
    QCOMPARE(f.Dialogs().Messages(), QStringList());

    f.Restart();  // closes, writing qm7save.txt into the data directory
    QCOMPARE(ReadBytes(f.Path("daten/qm7save.txt")), std::string("   3   2   2   1   2\r\n"));
    QVERIFY(!QFile::exists(f.Path("qm7save.txt")));
    QCOMPARE(QDir::currentPath(), f.Path("daten"));
    QVERIFY(f.Get<QRadioButton>("Button_Kuer2")->isChecked());
    QVERIFY(f.Action("PFL_2_Kuer_1")->isChecked());
    f.OpenContest(contest);
    QCOMPARE(f.State().CurrentNumber, 2);
    QCOMPARE(f.State().CurrentParticipant.Name, std::string("Bernd"));
}

// A FIFO waits for a writer that never comes; the start must not wait with it.
void StartupTest::fifosInPlaceOfTheFilesDoNotStopTheStart() {
    MainWindowFixture f;
    for (const char* name :
         {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini", "QM7.$$$", "qm7save.txt"})
        QCOMPARE(::mkfifo(QFile::encodeName(f.Path(name)).constData(), 0600), 0);
    ::alarm(20);  // a start that hangs ends the test instead of blocking it
    MainWindow& form = f.Start();
    form.show();
    ::alarm(0);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!f.State().CataloguesLoaded);
    QCOMPARE(f.Text("Panel2"), f.StartPath());
    QCOMPARE(f.Text("Panel3"), QStringLiteral("Teilnehmer 0 von 0"));
}

// The contest loads; the user learns that its copy "QM7.bak" was not made.
void StartupTest::backupThatCannotBeWrittenIsReported() {
    MainWindowFixture f;
    const QString contest = ContestInDataFolder(f);
    const QString data = f.Path("daten");
    QDir(data).mkdir("QM7.bak");  // a folder of that name: no file can replace it
    f.Start();
    f.OpenContest(contest);
    QVERIFY(f.State().ContestFileOpen);
    QCOMPARE(f.State().ParticipantCount, 3);
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{"Fehler beim Schreiben der Datei QM7.bak (Ein-/Ausgabefehler)"});
    QVERIFY(QFileInfo(data + "/QM7.bak").isDir());
}

namespace {

// The start's message for a "qm7.ini" or a catalogue that could not be read whole.
QString IncompleteConfig(int line, const QString& reason) {
    return QStringLiteral(
               " Die Datei qm7.ini konnte nicht vollständig gelesen werden (ab "
               "Zeile %1: %2).\nAb dieser Zeile gelten die Standardwerte.")
        .arg(line)
        .arg(reason);
}

QString IncompleteCatalogue(const QString& name, int line, const QString& reason) {
    return QStringLiteral(
               " Die Datei %1 konnte nicht vollständig gelesen werden (ab Zeile %2: "
               "%3).\nWas ab dieser Zeile steht, fehlt in der Wertung.")
        .arg(name)
        .arg(line)
        .arg(reason);
}

// Puts what a case names in place of one file of a whole setup: "empty", "folder",
// "fifo", "huge" (17 MB) or the bytes themselves.
void PutInPlace(MainWindowFixture& f, const QString& name, const QByteArray& what) {
    QFile::remove(f.Path(name));
    if (what == "folder") {
        QDir(f.StartPath()).mkdir(name);
    } else if (what == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(f.Path(name)).constData(), 0600), 0);
    } else if (what == "huge") {
        f.Dir().writeLines(name, FiveJudgeConfig + std::string(17 * 1024 * 1024, ' '));
    } else {
        f.Dir().writeBytes(name, what == "empty" ? std::string() : what.toStdString());
    }
}

}  // namespace

// A configuration or catalogue that exists but cannot be read whole keeps today's
// fallback, and the start says once which file it is and from which line; the open
// command that reads the catalogues again says nothing more.
void StartupTest::damagedSetupFilesAreNamedOnceAtStart_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("what");
    QTest::addColumn<QString>("message");
    const QString ends = QStringLiteral("Datei endet vorzeitig");
    QTest::newRow("qm7.ini empty")
        << "qm7.ini" << QByteArray("empty") << IncompleteConfig(1, "Datei ist leer");
    QTest::newRow("qm7.ini junk") << "qm7.ini"
                                  << QByteArray("<html>\r\n<body>\r\nNicht gefunden\r\n</body>\r\n")
                                  << IncompleteConfig(3, "fehlerhafte Zahl");
    QTest::newRow("qm7.ini a folder")
        << "qm7.ini" << QByteArray("folder") << IncompleteConfig(1, "keine gewöhnliche Datei");
    QTest::newRow("qm7.ini a FIFO")
        << "qm7.ini" << QByteArray("fifo") << IncompleteConfig(1, "keine gewöhnliche Datei");
    QTest::newRow("qm7.ini of 17 MB")
        << "qm7.ini" << QByteArray("huge") << IncompleteConfig(1, "größer als 16 MB");
    QTest::newRow("qm7.ini cut in line 8")
        << "qm7.ini" << QByteArray(FiveJudgeConfig).replace('\n', "\r\n").left(98)
        << IncompleteConfig(8, ends);
    QTest::newRow("qm7.ini without line 10")
        << "qm7.ini" << QByteArray(FiveJudgeConfig).replace('\n', "\r\n").chopped(5)
        << IncompleteConfig(10, ends);
    QTest::newRow("bau_koeff.ini empty")
        << "bau_koeff.ini" << QByteArray("empty")
        << IncompleteCatalogue("bau_koeff.ini", 1, "Datei ist leer");
    QTest::newRow("bau_koeff.ini cut half-way")
        << "bau_koeff.ini" << QByteArray(BuildCatalogueText).replace('\n', "\r\n").left(53)
        << IncompleteCatalogue("bau_koeff.ini", 4, "Datei endet mitten in der Zeile");
    QTest::newRow("bau_koeff.ini without multiplier")
        << "bau_koeff.ini" << QByteArray("Bau-Koeffizienten\r\n")
        << IncompleteCatalogue("bau_koeff.ini", 2, ends);
    QTest::newRow("flug_koeff.ini with 6,5")
        << "flug_koeff.ini"
        << QByteArray(FlightCatalogueText).replace('\n', "\r\n").replace("12 6 ", "12 6,5 ")
        << IncompleteCatalogue("flug_koeff.ini", 4, "fehlerhafte Zahl");
    QTest::newRow("flug_koeff.ini a folder")
        << "flug_koeff.ini" << QByteArray("folder")
        << IncompleteCatalogue("flug_koeff.ini", 1, "keine gewöhnliche Datei");
}

void StartupTest::damagedSetupFilesAreNamedOnceAtStart() {
    QFETCH(QString, file);
    QFETCH(QByteArray, what);
    QFETCH(QString, message);
    MainWindowFixture f;
    WriteContestSetup(f.Dir());
    PutInPlace(f, file, what);
    ::alarm(20);  // a start that waits on a FIFO ends the test instead of blocking it
    f.Start();
    ::alarm(0);
    QCOMPARE(f.Dialogs().Messages(), QStringList{message});
    f.Activate();  // the open dialog, cancelled
    QCOMPARE(f.Dialogs().OpenDialogsShown(), 1);
    QCOMPARE(f.Dialogs().Messages(), QStringList{message});
}

// Started from the menu, the contest folder named in "QM7.$$$" gives the files in use:
// those are named, together, in one message; the start folder's are not read.
void StartupTest::damagedFilesOfTheDataFolderAreNamed() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir(), "daten");
    f.Dir().writeBytes("QM7.$$$", f.Path("daten").toStdString() + "\r\n\r\n");
    f.Dir().writeBytes("daten/qm7.ini", "");
    f.Dir().writeBytes("daten/bau_koeff.ini", "Bau-Koeffizienten\r\n1.0\r\n1 10 Seiten");
    f.Start();
    QCOMPARE(
        f.Dialogs().Messages(),
        QStringList{IncompleteConfig(1, "Datei ist leer") + "\n\n" +
                    IncompleteCatalogue("bau_koeff.ini", 3, "Datei endet mitten in der Zeile")});
    // The fallback stays: the catalogue's entry as far as it was read.
    QVERIFY(f.State().CataloguesLoaded);
    QCOMPARE(f.State().BuildCatalogue.Count, 1);
    QCOMPARE(f.State().BuildCatalogue.Names[1], std::string("Seiten"));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
