// The program as installed from the desktop menu: the first start that sets up a contest
// folder from the template, the menu "Hilfe" (guide and program information), and the
// guide naming only menu items that exist.
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>

#include "CertificateWindow.h"
#include "FirstStart.h"
#include "MainWindowFixture.h"
#include "ProgramFiles.h"
#include "ProgramVersion.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const QString DemoDir = QStringLiteral(QM7_DEMO_DIR);

QString DemoFile(const QString& name) {
    return DemoDir + "/" + name;
}

}  // namespace

class InstalledProgramTest : public QObject {
    Q_OBJECT
private slots:
    void yesSetsUpFolderWithoutOverwriting();
    void firstStartOfTheProgramInAnEmptyHome();
    void noOrCancelLeavesStartAsItWas_data();
    void noOrCancelLeavesStartAsItWas();
    void askedOnlyWithoutContestFolder_data();
    void askedOnlyWithoutContestFolder();
    void folderThatCannotBeMadeIsReported();
    void programFilesFoundBesideInstalledProgram();
    void infoTellsVersionAndFolders();
    void guideOpensInItsWindow();
    void guideNamesOnlyExistingMenuItems();
};

// Yes, and a folder that already holds a catalogue of its own: the template's other files
// are copied byte for byte, the existing one stays, "QM7.$$$" names the folder, and the
// program starts on it; started again from the same place it asks no more.
void InstalledProgramTest::yesSetsUpFolderWithoutOverwriting() {
    MainWindowFixture f;
    const QString folder = f.Path("Vereinsmeisterschaft");
    QDir().mkpath(folder);
    const std::string ownCatalogue = "Eigener Katalog\r\n1.0\r\n1 12 Rumpf\r\n";
    f.Dir().writeBytes("Vereinsmeisterschaft/bau_koeff.ini", ownCatalogue);

    f.Dialogs().QueueYesNo(true);
    f.Dialogs().QueueFolder(folder);
    QVERIFY(OfferContestFolder(f.Dialogs(), DemoDir));
    QCOMPARE(f.Dialogs().Log().size(), 3);
    QVERIFY(f.Dialogs().Log()[0].startsWith("question: In diesem Ordner ist kein Wettbewerb"));
    QCOMPARE(f.Dialogs().Log()[1], "folder: " + f.StartPath());
    QVERIFY(f.Dialogs().Log()[2].contains("Der Wettbewerbsordner " + folder + " ist eingerichtet"));

    for (const char* name : {"qm7.ini", "flug_koeff.ini", "urkunde.bmp"})
        QCOMPARE(ReadBytes(folder + "/" + name), ReadBytes(DemoFile(name)));
    QCOMPARE(ReadBytes(folder + "/bau_koeff.ini"), ownCatalogue);
    QVERIFY(!QFile::exists(folder + "/demo.dat"));
    QVERIFY(!QFile::exists(folder + "/qm7save.txt"));
    QCOMPARE(ReadBytes(f.Path("QM7.$$$")), QFile::encodeName(folder).toStdString() + "\r\n\r\n");

    // The start-up sequence finds the folder through "QM7.$$$" and reads its qm7.ini
    // although the start folder has none.
    f.Start();
    QCOMPARE(f.Text("Panel2"), folder);
    QCOMPARE(QDir::currentPath(), folder);
    QCOMPARE(f.State().Config.Compulsory.Rounds, 3);
    QCOMPARE(f.State().Config.Free.Rounds, 2);
    QVERIFY(f.State().CataloguesLoaded);
    QCOMPARE(f.State().BuildCatalogue.KValues[1], 12.0);  // the folder's own catalogue
    QCOMPARE(f.Text("Button_Bau"), QStringLiteral("Baubewertung"));
    QVERIFY(f.Shown("Button_Kuer2"));
    QCOMPARE(f.Dialogs().Log().size(), 3);

    // Next start from the menu: nothing to ask, the same folder.
    f.Restart();
    QVERIFY(!OfferContestFolder(f.Dialogs(), DemoDir));
    QVERIFY(f.Dialogs().Log().isEmpty());
    QCOMPARE(f.Text("Panel2"), folder);
    QCOMPARE(f.State().Config.Free.Rounds, 2);
}

namespace {

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QStringList dialogs;  // as ScriptedDialogs logs them, one a line
};

// Runs the built program as started from the desktop menu: in the home folder, offscreen,
// the dialogs answered from answers; it closes at the first dialog left without an answer.
ProgramRun RunProgram(const QString& home, const QStringList& answers) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QM7_UNATTENDED_ANSWERS", answers.join('\n'));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home);
    program.start(QStringLiteral(QM7_PROGRAM_PATH), {});
    ProgramRun run;
    run.finished = program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        program.kill();
        program.waitForFinished();
    }
    run.exitCode = program.exitCode();
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // The dialogs are the lines that begin as the log's entries do; Qt may add its own.
    for (const QString& line : err.split('\n')) {
        static const QRegularExpression entry("^(message|question|open|folder|save)\\b");
        if (entry.match(line).hasMatch())
            run.dialogs << line;
    }
    return run;
}

}  // namespace

// The program itself, started with an empty home folder: it asks, makes the contest
// folder from its template, names it in ~/QM7.$$$, starts on it and offers the open
// dialog; started again, it asks nothing and starts on the same folder.
void InstalledProgramTest::firstStartOfTheProgramInAnEmptyHome() {
    TempDir home;
    const QString folder = home.filePath("Wettbewerb");
    const ProgramRun first = RunProgram(home.path(), {"yes", "folder " + folder});
    QVERIFY(first.finished);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.dialogs.size(), 4);
    QVERIFY(first.dialogs[0].startsWith("question: In diesem Ordner ist kein Wettbewerb"));
    QCOMPARE(first.dialogs[1], "folder: " + home.path());
    QCOMPARE(first.dialogs[2], "message: Der Wettbewerbsordner " + folder + " ist eingerichtet.");
    QCOMPARE(first.dialogs[3], QStringLiteral("open"));

    QCOMPARE(ReadBytes(home.filePath("QM7.$$$")),
             QFile::encodeName(folder).toStdString() + "\r\n\r\n");
    const QString templateDirectory =
        FindProgramFiles(QFileInfo(QM7_PROGRAM_PATH).path()).templateDirectory;
    for (const char* name : ContestFolderFiles)
        QCOMPARE(ReadBytes(folder + "/" + name), ReadBytes(templateDirectory + "/" + name));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"QM7.$$$", "Wettbewerb"}));

    const ProgramRun second = RunProgram(home.path(), {});
    QVERIFY(second.finished);
    QCOMPARE(second.dialogs, QStringList{"open"});

    // Answered No, the program starts without a contest folder and makes nothing but the
    // last state that closing writes.
    TempDir otherHome;
    const ProgramRun no = RunProgram(otherHome.path(), {"no"});
    QVERIFY(no.finished);
    QCOMPARE(no.dialogs.size(), 2);
    QVERIFY(no.dialogs[0].startsWith("question: In diesem Ordner ist kein Wettbewerb"));
    QCOMPARE(no.dialogs[1], QStringLiteral("open"));
    QCOMPARE(
        QDir(otherHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"qm7save.txt"});
}

void InstalledProgramTest::noOrCancelLeavesStartAsItWas_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes, folder dialog cancelled") << true;
}

void InstalledProgramTest::noOrCancelLeavesStartAsItWas() {
    QFETCH(bool, yes);
    MainWindowFixture f;
    f.Dialogs().QueueYesNo(yes);
    if (yes)
        f.Dialogs().QueueFolder(std::nullopt);
    QVERIFY(!OfferContestFolder(f.Dialogs(), DemoDir));
    QCOMPARE(f.Dialogs().Log().size(), yes ? 2 : 1);
    QCOMPARE(QDir(f.StartPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    f.Start();
    QCOMPARE(f.Text("Panel2"), f.StartPath());
    QCOMPARE(f.State().Config.Compulsory.Rounds, 0);
}

void InstalledProgramTest::askedOnlyWithoutContestFolder_data() {
    QTest::addColumn<QString>("qm7ini");
    QTest::addColumn<QString>("dataDirectory");  // line 1 of "QM7.$$$"; none when empty
    QTest::addColumn<bool>("asked");
    QTest::newRow("qm7.ini in the start folder") << "yes" << QString() << false;
    QTest::newRow("QM7.$$$ names an existing folder") << QString() << "existing" << false;
    QTest::newRow("QM7.$$$ names a missing folder") << QString() << "missing" << true;
    QTest::newRow("QM7.$$$ with an empty line") << QString() << "empty" << true;
    QTest::newRow("nothing") << QString() << QString() << true;
}

void InstalledProgramTest::askedOnlyWithoutContestFolder() {
    QFETCH(QString, qm7ini);
    QFETCH(QString, dataDirectory);
    QFETCH(bool, asked);
    MainWindowFixture f;
    if (!qm7ini.isEmpty())
        f.Dir().writeLines("qm7.ini", FiveJudgeConfig);
    QDir().mkpath(f.Path("existing"));
    if (dataDirectory == "empty")
        f.Dir().writeBytes("QM7.$$$", "\r\n\r\n");
    else if (!dataDirectory.isEmpty())
        f.Dir().writeBytes("QM7.$$$", f.Path(dataDirectory).toStdString() + "\r\n\r\n");
    QCOMPARE(WithoutContestFolder(f.StartPath()), asked);
    // Answered No: nothing else happens either way.
    if (asked)
        f.Dialogs().QueueYesNo(false);
    QVERIFY(!OfferContestFolder(f.Dialogs(), DemoDir));
    QCOMPARE(f.Dialogs().Log().size(), asked ? 1 : 0);
}

void InstalledProgramTest::folderThatCannotBeMadeIsReported() {
    MainWindowFixture f;
    f.Dir().writeBytes("datei", "x");
    const QString folder = f.Path("datei/Wettbewerb");
    f.Dialogs().QueueYesNo(true);
    f.Dialogs().QueueFolder(folder);
    QVERIFY(!OfferContestFolder(f.Dialogs(), DemoDir));
    QCOMPARE(f.Dialogs().Messages().last(), " Ordner " + folder + " kann nicht angelegt werden!");
    QVERIFY(!QFile::exists(f.Path("QM7.$$$")));
}

// Installed, the template and the guide lie in share/qm7 beside the bin folder; without
// them (run from the build folder) the source tree's serve.
void InstalledProgramTest::programFilesFoundBesideInstalledProgram() {
    TempDir prefix;
    QDir(prefix.path()).mkpath("bin");
    QDir(prefix.path()).mkpath("share/qm7/demo");
    QDir(prefix.path()).mkpath("share/qm7/anleitung");
    prefix.writeLines("share/qm7/demo/qm7.ini", FiveJudgeConfig);
    prefix.writeLines("share/qm7/anleitung/Anleitung.md", "# Anleitung\n");
    const ProgramFiles installed = FindProgramFiles(prefix.filePath("bin"));
    QCOMPARE(installed.templateDirectory, prefix.filePath("share/qm7/demo"));
    QCOMPARE(installed.guideFile, prefix.filePath("share/qm7/anleitung/Anleitung.md"));

    TempDir buildFolder;
    const ProgramFiles fromBuild = FindProgramFiles(buildFolder.path());
    QCOMPARE(QDir(fromBuild.templateDirectory).canonicalPath(), QDir(DemoDir).canonicalPath());
    QVERIFY(QFile::exists(fromBuild.guideFile));
}

void InstalledProgramTest::infoTellsVersionAndFolders() {
    MainWindowFixture f;
    WriteContestSetup(f.Dir(), "daten");
    f.Dir().writeBytes("QM7.$$$", f.Path("daten").toStdString() + "\r\n\r\n");
    f.Start();
    f.Trigger("Info1");
    QCOMPARE(f.Dialogs().Messages().size(), 1);
    const QString info = f.Dialogs().Messages().constFirst();
    QVERIFY2(info.startsWith(QStringLiteral("QM7 – Semi-Scale-Auswerteprogramm\nVersion ") +
                             ProgramVersion + "\n"),
             qPrintable(info));
    QVERIFY(info.contains("\nStartordner (QM7.$$$): " + f.StartPath() + "\n"));
    QVERIFY(info.contains("\nDatenordner (qm7save.txt): " + f.Path("daten") + "\n"));
    QVERIFY(info.contains("\nWettbewerbsdatei: keine\n"));
    QVERIFY(info.contains("\nAnleitung: " + FindProgramFiles().guideFile));
}

void InstalledProgramTest::guideOpensInItsWindow() {
    MainWindowFixture f;
    f.Start();
    f.Trigger("Anleitung1");
    QVERIFY(f.Dialogs().Messages().isEmpty());
    auto* window = f.Form().findChild<QWidget*>("GuideWindow");
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    auto* text = window->findChild<QTextBrowser*>("GuideText");
    QVERIFY(text->toPlainText().contains("Einen Wettbewerb einrichten"));
    // The pictures are found beside the guide.
    const QVariant picture = text->document()->resource(
        QTextDocument::ImageResource,
        QUrl::fromLocalFile(
            QFileInfo(FindProgramFiles().guideFile).dir().filePath("hauptfenster.png")));
    QVERIFY(!picture.isNull());
    // Asked again: the same window, not a second one.
    f.Trigger("Anleitung1");
    QCOMPARE(f.Form().findChildren<QWidget*>("GuideWindow").size(), 1);
}

// Every menu path the guide names („Menü → Eintrag“) exists with these captions, in the
// main window or the certificate window, under the demo contest's configuration.
void InstalledProgramTest::guideNamesOnlyExistingMenuItems() {
    MainWindowFixture f;
    for (const char* name : {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini", "urkunde.bmp"})
        QFile::copy(DemoFile(name), f.Path(name));
    f.Start();
    CertificateWindow certificate(f.State(), f.Dialogs());

    QFile guide(FindProgramFiles().guideFile);
    QVERIFY(guide.open(QIODevice::ReadOnly));
    // A path may wrap onto the next line of the text.
    const QString text =
        QString::fromUtf8(guide.readAll()).replace(QRegularExpression("\\s*\n\\s*"), " ");
    static const QRegularExpression quoted(QStringLiteral("„([^“]+ → [^“]+)“"));
    int paths = 0;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
        const QStringList parts = match.captured(1).split(QStringLiteral(" → "));
        bool found = false;
        for (QWidget* window :
             {static_cast<QWidget*>(&f.Form()), static_cast<QWidget*>(&certificate)}) {
            QList<QAction*> items = window->findChild<QMenuBar*>()->actions();
            for (int level = 0; level < parts.size(); ++level) {
                QAction* item = nullptr;
                for (QAction* candidate : items) {
                    if (candidate->text() == parts[level] && candidate->isVisible())
                        item = candidate;
                }
                if (item == nullptr)
                    break;
                if (level == parts.size() - 1)
                    found = true;
                else if (item->menu() != nullptr)
                    items = item->menu()->actions();
                else
                    break;
            }
            if (found)
                break;
        }
        QVERIFY2(found, qPrintable("the guide names „" + match.captured(1) + "“"));
        ++paths;
    }
    QVERIFY(paths > 0);
}

QTEST_MAIN(InstalledProgramTest)
#include "InstalledProgramTest.moc"
