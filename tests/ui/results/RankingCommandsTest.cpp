// The five ranking commands drive the real result window: totals are recomputed, the
// window gets caption, title, header and lines in placing order and is shown through
// the dialogs seam; the overall command writes "gesamt.txt" or reports why it cannot.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "AnswersUsed.h"
#include "RankingCommands.h"
#include "ResultListWindow.h"
#include "ResultsFixture.h"
#include "ScriptedDialogs.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// The values pass through the test tables as int, the type of the "command" column, and Run turns
// them back into calls.
enum Command { Overall, Build, Compulsory, Free, Flight };

// Calls the ranking command that belongs to the value. A value outside the enum calls nothing, so
// the window is not shown and the checks on the dialogs' log fail.
void Run(RankingCommands& commands, int command) {
    switch (command) {
        case Overall:
            commands.showOverallRanking();
            break;
        case Build:
            commands.showBuildRanking();
            break;
        case Compulsory:
            commands.showCompulsoryRanking();
            break;
        case Free:
            commands.showFreeRanking();
            break;
        case Flight:
            commands.showFlightRanking();
            break;
    }
}

// The part of the header line that the four lists with one points column share; the expected lines
// append that column's name, for example Prefix + "Bau".
const QString Prefix = QStringLiteral("Platz Name             Modell         ");
const QString OverallHeader =
    QStringLiteral("Platz Name             Modell         Gesamt     Bau     Flug");

// Overall totals 80, 90, 70, 80 in table order: placings 2, 1, 4, 2.
const Entrant FourEntrants[] = {
    {"Berger", "Spitfire", 20, 30, 30},
    {"Adler", "Bf 109", 30, 40, 20},
    {"Caspar", "Fw 190", 10, 40, 20},
    {"Dorn", "Mustang", 40, 20, 20},
};

// The points are build, compulsory and free, chosen so that the sections disagree. Compulsory
// alone puts Adler first (40 to 30), free alone puts Berger first (30 to 20), and both together
// tie at 60. A section wrongly counted or left out therefore changes the places or the points.
const Entrant TwoEntrants[] = {
    {"Adler", "Bf 109", 30, 40, 20},
    {"Berger", "Spitfire", 20, 30, 30},
};

// Gives the file's bytes undecoded, so the comparisons see the Windows-1252 characters and line
// ends as written. A file that cannot be opened gives an empty array, which matches none of the
// expected contents.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // Without QIODevice::Text the "\r\n" pairs stay as they are; with it they would arrive as
    // "\n".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

// A slot with the ending _data fills the table for the slot of the same name, which Qt Test then
// runs once per row. The fixture is built anew for each row, so no row sees the lines, files or
// totals of another.
class RankingCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The order follows the constructors: the window takes the state and the dialogs, and the
    // commands take all three.
    void init() {
        state_ = std::make_unique<ContestState>();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        form3_ = std::make_unique<ResultListWindow>(*state_, *dialogs_);
        commands_ = std::make_unique<RankingCommands>(*state_, *form3_, *dialogs_);
        dir_ = std::make_unique<QTemporaryDir>();
        // Keeps "gesamt.txt" inside the temporary directory; otherwise the overall command would
        // write into the current directory of the test run.
        commands_->setOutputDirectory(dir_->path());
        commands_->setLogo(RedLogo());
    }

    // Qt Test also calls this after a failed or skipped row. Users go before what they use: the
    // commands before the window, the window before the dialogs and the state.
    void cleanup() {
        commands_.reset();
        form3_.reset();
        // Has to stand before dialogs_.reset(), as it still reads the scripted dialogs.
        VerifyAnswersUsed(*dialogs_);
        dialogs_.reset();
        state_.reset();
        dir_.reset();
    }

    void listsInPlacingOrder_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        // Berger has 20 + 30 + 30 = 80 and Dorn 40 + 20 + 20 = 80. Both take place 2 and Berger
        // comes first, as in the table. Place 3 is then left out and Caspar with 70 gets place 4.
        QTest::newRow("overall: 90, 80, 80, 70, the tie in table order")
            << int(Overall) << QStringLiteral("Gesamtergebnis ( Bau, Pflicht, Kür )")
            << QStringList{QStringLiteral("Gesamtergebnis ( Bau, Pflicht, Kür )"),
                           OverallHeader,
                           "  1. Adler            Bf 109             90.0     30.0     60.0",
                           "  2. Berger           Spitfire           80.0     20.0     60.0",
                           "  2. Dorn             Mustang            80.0     40.0     40.0",
                           "  4. Caspar           Fw 190             70.0     10.0     60.0"};
        // The four values differ, so there is no tie. These lines have two blanks after the place,
        // the other lists one.
        QTest::newRow("build") << int(Build) << QStringLiteral("Ergebnis Bau")
                               << QStringList{" Ergebnis Bau",
                                              Prefix + "Bau",
                                              "  1.  Dorn             Mustang         40.0",
                                              "  2.  Adler            Bf 109          30.0",
                                              "  3.  Berger           Spitfire        20.0",
                                              "  4.  Caspar           Fw 190          10.0"};
        // Adler and Caspar share place 1 with 40 points, so Berger with 30 follows on place 3.
        QTest::newRow("compulsory") << int(Compulsory) << QStringLiteral("Ergebnis Pflicht")
                                    << QStringList{" Ergebnis Pflicht",
                                                   Prefix + "Pflicht",
                                                   "  1. Adler            Bf 109          40.0",
                                                   "  1. Caspar           Fw 190          40.0",
                                                   "  3. Berger           Spitfire        30.0",
                                                   "  4. Dorn             Mustang         20.0"};
        // Three participants with 20 points share place 2 behind Berger and keep their table
        // order.
        QTest::newRow("free") << int(Free) << QStringLiteral("Ergebnis Kür")
                              << QStringList{QStringLiteral(" Ergebnis Kür"),
                                             Prefix + QStringLiteral("Kür"),
                                             "  1. Berger           Spitfire        30.0",
                                             "  2. Adler            Bf 109          20.0",
                                             "  2. Caspar           Fw 190          20.0",
                                             "  2. Dorn             Mustang         20.0"};
        // The sum of both flight sections: 30 + 30, 40 + 20 and 40 + 20 make three first places
        // with 60. Dorn with 20 + 20 = 40 is fourth.
        QTest::newRow("flight total") << int(Flight) << QStringLiteral("Ergebnis Pflicht und Kür")
                                      << QStringList{QStringLiteral(" Ergebnis Pflicht und Kür"),
                                                     Prefix + QStringLiteral("Pflicht, Kür"),
                                                     "  1. Berger           Spitfire        60.0",
                                                     "  1. Adler            Bf 109          60.0",
                                                     "  1. Caspar           Fw 190          60.0",
                                                     "  4. Dorn             Mustang         40.0"};
    }

    // Runs one command on the four entrants and compares what the window held during the modal
    // call, then what the command left in the window, the table and the output directory.
    void listsInPlacingOrder() {
        QFETCH(int, command);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        MakeContest(*state_, true, true, true);
        for (const Entrant& e : FourEntrants)
            AddEntrant(*state_, e);
        // Position and column count start with values the command has to change; the checks for
        // (0, 0) and one column could otherwise pass without its doing anything.
        form3_->move(300, 200);
        form3_->setColumns(0);

        // What the window holds while it is shown.
        QString shownCaption;
        QStringList shownLines;
        QPoint shownAt;
        // Runs in place of the modal loop. Reading caption, lines and position here shows that
        // they were set before the window was shown, not after it. The captured locals outlive the
        // call, as Run returns before they go out of scope.
        dialogs_->QueueModal([&](QDialog& dialog) {
            shownCaption = dialog.windowTitle();
            shownLines = ListLines(dialog);
            shownAt = dialog.pos();
            return int(QDialog::Rejected);
        });
        Run(*commands_, command);

        // One entry means that the window was shown once and no other dialog came up.
        QCOMPARE(dialogs_->Log(), QStringList{QStringLiteral("modal: Form3")});
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownLines, lines);
        QCOMPARE(shownAt, QPoint(0, 0));
        QCOMPARE(form3_->columns(), 1);
        QCOMPARE(form3_->printPicture(), RedLogo());
        QVERIFY(dialogs_->Messages().isEmpty());
        // The totals were computed into the table, not only into the list.
        QCOMPARE(state_->Participants[2].OverallTotal, 90.0);
        // Participants count from 1, so index 2 is Adler with 30 + 40 + 20 = 90. The check holds
        // for all five commands: a list of one section recomputes the overall totals and places as
        // well.
        QCOMPARE(state_->Participants[2].OverallPlace, 1);
        // Only the overall command writes the file; for the other four it must not exist.
        QCOMPARE(QFile::exists(dir_->filePath("gesamt.txt")), command == Overall);
    }

    // The three flags switch the sections on or off while the entrants keep their points in all of
    // them, so the lists show whether a switched-off section is left out.
    void listsFollowTheSections_data() {
        QTest::addColumn<bool>("build");
        QTest::addColumn<bool>("compulsory");
        QTest::addColumn<bool>("free");
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("lines");
        const QString noBuildTitle = QStringLiteral("Gesamtergebnis ( Pflicht, Kür )");
        // Without the build points 30 and 20 both have 60, share place 1 and stand in table order;
        // the build column shows 0.0.
        QTest::newRow("overall without build judging: its points do not count")
            << false << true << true << int(Overall)
            << QStringList{noBuildTitle, OverallHeader,
                           "  1. Adler            Bf 109             60.0      0.0     60.0",
                           "  1. Berger           Spitfire           60.0      0.0     60.0"};
        // Only 40 and 30 count, so the total equals the flight column.
        QTest::newRow("overall with compulsory rounds only")
            << false << true << false << int(Overall)
            << QStringList{"Gesamtergebnis ( Pflicht )", OverallHeader,
                           "  1. Adler            Bf 109             40.0      0.0     40.0",
                           "  2. Berger           Spitfire           30.0      0.0     30.0"};
        QTest::newRow("overall with build judging only")
            << true << false << false << int(Overall)
            << QStringList{"Gesamtergebnis ( Bau )", OverallHeader,
                           "  1. Adler            Bf 109             30.0     30.0      0.0",
                           "  2. Berger           Spitfire           20.0     20.0      0.0"};
        // With nothing counted both totals are 0.0, and the overall list still gives both
        // participants place 1. The lists of a single section behave differently: see the next two
        // rows.
        QTest::newRow("overall without any section")
            << false << false << false << int(Overall)
            << QStringList{"Gesamtergebnis  )", OverallHeader,
                           "  1. Adler            Bf 109              0.0      0.0      0.0",
                           "  1. Berger           Spitfire            0.0      0.0      0.0"};
        // Both entrants have build points, yet the list ends after its title and header.
        QTest::newRow("build list without build judging: nobody placed")
            << false << true << true << int(Build) << QStringList{" Ergebnis Bau", Prefix + "Bau"};
        QTest::newRow("compulsory list without compulsory rounds: nobody placed")
            << true << false << true << int(Compulsory)
            << QStringList{" Ergebnis Pflicht", Prefix + "Pflicht"};
        QTest::newRow("flight total without free rounds")
            << true << true << false << int(Flight)
            << QStringList{QStringLiteral(" Ergebnis Pflicht und Kür"),
                           Prefix + QStringLiteral("Pflicht, Kür"),
                           "  1. Adler            Bf 109          40.0",
                           "  2. Berger           Spitfire        30.0"};
        // The reverse of the row before: with the free points alone Berger leads with 30 to 20.
        QTest::newRow("flight total without compulsory rounds")
            << true << false << true << int(Flight)
            << QStringList{QStringLiteral(" Ergebnis Pflicht und Kür"),
                           Prefix + QStringLiteral("Pflicht, Kür"),
                           "  1. Berger           Spitfire        30.0",
                           "  2. Adler            Bf 109          20.0"};
    }

    void listsFollowTheSections() {
        QFETCH(bool, build);
        QFETCH(bool, compulsory);
        QFETCH(bool, free);
        QFETCH(int, command);
        QFETCH(QStringList, lines);
        MakeContest(*state_, build, compulsory, free);
        for (const Entrant& e : TwoEntrants)
            AddEntrant(*state_, e);
        // No modal callback is queued here. The lines can be read after the command because the
        // window keeps them once it has been shown.
        Run(*commands_, command);
        QCOMPARE(ListLines(*form3_), lines);
        // The overall title serves as the caption unchanged. The other titles begin with a blank
        // that the caption lacks, so mid(1) makes "Ergebnis Bau" from " Ergebnis Bau".
        QCOMPARE(form3_->windowTitle(), command == Overall ? lines.first() : lines.first().mid(1));
    }

    void emptyTableGivesTheHeadings_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("overall") << int(Overall);
        QTest::newRow("build") << int(Build);
        QTest::newRow("compulsory") << int(Compulsory);
        QTest::newRow("free") << int(Free);
        QTest::newRow("flight total") << int(Flight);
    }

    // No entrant is added, so every command has to manage with zero participants and still show
    // the window with title and header.
    void emptyTableGivesTheHeadings() {
        QFETCH(int, command);
        MakeContest(*state_, true, true, true);
        Run(*commands_, command);
        const QStringList lines = ListLines(*form3_);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].startsWith(QStringLiteral("Platz Name")));
        QCOMPARE(dialogs_->Log(), QStringList{QStringLiteral("modal: Form3")});
        // The file then holds the same two headings. It is in Windows-1252, where ü is the single
        // byte FC, and each line ends in "\r\n", the last one too.
        if (command == Overall) {
            QCOMPARE(
                ReadFile(dir_->filePath("gesamt.txt")),
                QByteArray("Gesamtergebnis ( Bau, Pflicht, K\xFCr )\r\n"
                           "Platz Name             Modell         Gesamt     Bau     Flug\r\n"));
        }
    }

    void gesamtFileWrittenAndOverwritten() {
        MakeContest(*state_, true, true, true);
        for (const Entrant& e : FourEntrants)
            AddEntrant(*state_, e);
        const QString path = dir_->filePath("gesamt.txt");
        commands_->showOverallRanking();
        // The file's lines have three blanks fewer before the total than the window's lines, so
        // the two texts cannot be compared with each other directly.
        QCOMPARE(ReadFile(path),
                 QByteArray("Gesamtergebnis ( Bau, Pflicht, K\xFCr )\r\n"
                            "Platz Name             Modell         Gesamt     Bau     Flug\r\n"
                            "  1. Adler            Bf 109          90.0     30.0     60.0\r\n"
                            "  2. Berger           Spitfire        80.0     20.0     60.0\r\n"
                            "  2. Dorn             Mustang         80.0     40.0     40.0\r\n"
                            "  4. Caspar           Fw 190          70.0     10.0     60.0\r\n"));

        // A second run with one participant less and a name in Windows-1252 replaces
        // the whole file, with nothing of the longer first one left behind.
        state_->ParticipantCount = 1;
        // Participant 1 is Berger, whose points still add up to 80. As the only one within the
        // count he moves from place 2 to place 1.
        state_->Participants[1].Name = "M\xFCller";
        commands_->showOverallRanking();
        QCOMPARE(ReadFile(path),
                 QByteArray("Gesamtergebnis ( Bau, Pflicht, K\xFCr )\r\n"
                            "Platz Name             Modell         Gesamt     Bau     Flug\r\n"
                            "  1. M\xFCller           Spitfire        80.0     20.0     60.0\r\n"));
        // The same name reaches the window as Unicode text, while the file keeps the byte FC.
        QCOMPARE(ListLines(*form3_).last(),
                 QStringLiteral("  1. Müller           Spitfire           80.0     20.0     60.0"));
        // No backup or temporary file may stay behind beside the result.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"gesamt.txt"});
    }

    void gesamtFileGoesToTheCurrentDirectory() {
        const QString before = QDir::currentPath();
        MakeContest(*state_, true, true, true);
        AddEntrant(*state_, TwoEntrants[0]);
        // A new object without setOutputDirectory is needed, since init has already given
        // commands_ a directory.
        RankingCommands commands(*state_, *form3_, *dialogs_);
        QVERIFY(QDir::setCurrent(dir_->path()));
        commands.showOverallRanking();
        // The current directory belongs to the whole process. It is restored before the check,
        // because a failing QVERIFY leaves the function at once and later tests would then run in
        // a directory that cleanup removes.
        QDir::setCurrent(before);
        QVERIFY(ReadFile(dir_->filePath("gesamt.txt")).startsWith("Gesamtergebnis ( Bau"));
    }

    void gesamtWriteFailureIsReported_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("gesamt.txt is a directory") << QStringLiteral("directory");
        QTest::newRow("the directory does not exist") << QStringLiteral("missing");
        QTest::newRow("the directory is read-only") << QStringLiteral("read-only");
    }

    void gesamtWriteFailureIsReported() {
        QFETCH(QString, setup);
        QString outputDirectory = dir_->path();
        if (setup == "directory") {
            // A directory of that name prevents opening a file for writing under it.
            QVERIFY(QDir(dir_->path()).mkdir("gesamt.txt"));
        } else if (setup == "missing") {
            outputDirectory = dir_->filePath("nicht-da");
        } else {
            // Without the write permission no new file can be created in the directory, though it
            // can still be entered and listed.
            QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner);
            QFile probe(dir_->filePath("probe"));
            // Some users, such as root, may write in spite of the permissions. The failure under
            // test cannot be produced then, so the row is skipped.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                // Must come before QSKIP, which returns from the function.
                QFile::setPermissions(dir_->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("this user may write into read-only directories");
            }
        }
        commands_->setOutputDirectory(outputDirectory);
        MakeContest(*state_, true, true, true);
        for (const Entrant& e : FourEntrants)
            AddEntrant(*state_, e);

        commands_->showOverallRanking();
        // Restored before the checks for the same reason: a failing one returns at once, and the
        // temporary directory could not be emptied without the write permission.
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(dialogs_->Messages().size(), 1);
        const QString message = dialogs_->Messages().first();
        QVERIFY2(message.contains("gesamt.txt") && message.contains("Ein-/Ausgabefehler"),
                 qPrintable(message));
        // After a failed write the window is not shown, which also fixes the order: the file is
        // written first.
        QVERIFY(!dialogs_->Log().contains(QStringLiteral("modal: Form3")));
        // isFile and not exists, because in the first row a directory with this name is there.
        QVERIFY(!QFileInfo(outputDirectory + "/gesamt.txt").isFile());
    }

private:
    // Pointers, so that init can build new objects for each row and cleanup can choose the order
    // in which they go.
    std::unique_ptr<ContestState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<ResultListWindow> form3_;
    std::unique_ptr<RankingCommands> commands_;
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(RankingCommandsTest)
#include "RankingCommandsTest.moc"
