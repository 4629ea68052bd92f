// The ranking items of the menus "Ergebnis" and "Drucken" open the result list window
// with the list of the contest shown in the main window; "Exportieren…" writes the
// results into a folder; the score report items show the selected participant's report
// or print everybody's.
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include "AllWindows.h"
#include "CertificateWindow.h"
#include "MainWindowFixture.h"
#include "OtherWindowsOnDemand.h"
#include "ParticipantDialog.h"
#include "ResultListWindow.h"

using namespace qm7;
using namespace qm7::testing;

class ResultMenusTest : public QObject {
    Q_OBJECT

private slots:
    void rankingItemsFillAndShowTheResultWindow() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        QCOMPARE(f.State().ParticipantCount, 3);

        const struct {
            const char* item;
            QString caption;
            QString title;
        } cases[] = {
            {"Gesamtergebnis1", "Gesamtergebnis ( Bau, Pflicht, K\u00fcr )",
             "Gesamtergebnis ( Bau, Pflicht, K\u00fcr )"},
            {"Gesamtergnis1", "Gesamtergebnis ( Bau, Pflicht, K\u00fcr )",
             "Gesamtergebnis ( Bau, Pflicht, K\u00fcr )"},
            {"Baubewertung1", "Ergebnis Bau", " Ergebnis Bau"},
            {"NurBaubwertung1", "Ergebnis Bau", " Ergebnis Bau"},
            {"Pflichtwertung", "Ergebnis Pflicht", " Ergebnis Pflicht"},
            {"Pflichtwertung1", "Ergebnis Pflicht", " Ergebnis Pflicht"},
            {"Kuerwertung", "Ergebnis K\u00fcr", " Ergebnis K\u00fcr"},
            {"Kuerwertung1", "Ergebnis K\u00fcr", " Ergebnis K\u00fcr"},
            {"Fluggesamtwertung", "Ergebnis Pflicht und K\u00fcr",
             " Ergebnis Pflicht und K\u00fcr"},
            {"NurFlugbewertung1", "Ergebnis Pflicht und K\u00fcr",
             " Ergebnis Pflicht und K\u00fcr"},
        };
        for (const auto& c : cases) {
            QStringList shown;
            QString caption;
            f.Dialogs().QueueModal([&](QDialog& dialog) {
                caption = dialog.windowTitle();
                shown = windows.form3.lines();
                return 0;
            });
            f.Trigger(QString::fromLatin1(c.item));
            QCOMPARE(caption, c.caption);
            QCOMPARE(shown.size(), 5);  // title, header, three participants
            QCOMPARE(shown.first(), c.title);
            QVERIFY(shown[2].startsWith("  1. "));
        }
        // The overall command writes gesamt.txt into the data directory.
        QVERIFY(QFile::exists(f.Path("gesamt.txt")));
        QCOMPARE(f.Dialogs().Messages(), QStringList());
    }

    // "Punktwerter-Auswertung" and "Platzierungen prüfen" follow the five lists behind a
    // separator and show their lists in the result window, which saves them as PDF files
    // like every list; the table and the working copy stay as they were.
    void judgesAnalysisAndPlacingItems() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        f.State().CurrentNumber = 2;
        LoadCurrentParticipant(f.State());
        f.State().CurrentParticipant.Build.Points[1][1] = 9;  // not saved
        const TParticipant workingCopy = f.State().CurrentParticipant;
        const auto table = f.State().Participants;

        QStringList names;
        for (const QAction* item :
             windows.form1.findChild<QMenu*>(QStringLiteral("Ergebnis1"))->actions())
            names << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
        QCOMPARE(
            names,
            (QStringList{"Baubewertung1", "Pflichtwertung", "Kuerwertung", "Fluggesamtwertung",
                         "Gesamtergebnis1", "-", "PunktrichterAuswertung1", "PlatzierungenPruefen1",
                         "-", "Exportieren1", "TeilnehmerlisteExportieren1", "CupWertung1", "-",
                         "Pruefstand1", "-", "Anzeigetafel1", "AnzeigetafelWebseite1"}));

        const struct {
            const char* item;
            QString caption;
            QString line;  // a line the list holds
            QString pdf;
        } cases[] = {
            {"PunktrichterAuswertung1", "Punktwerter-Auswertung",
             "Bau: 3 Teilnehmer, 5 Punktwerter", "wettbewerb - Punktwerter-Auswertung.pdf"},
            {"PlatzierungenPruefen1", "Platzierungen pr\u00fcfen",
             "   1. Anna                   566.0   566.0       \u2013  fest",
             "wettbewerb - Platzierungen pr\u00fcfen.pdf"},
        };
        for (const auto& c : cases) {
            QString caption;
            QStringList lines;
            const QString pdf = f.Path(c.pdf);
            f.Dialogs().QueueSaveFile(pdf);
            f.Dialogs().QueueModal([&](QDialog& dialog) {
                caption = dialog.windowTitle();
                lines = windows.form3.lines();
                dialog.findChild<QPushButton*>("PdfButton")->click();
                return 0;
            });
            f.Trigger(QString::fromLatin1(c.item));
            QCOMPARE(caption, c.caption);
            QCOMPARE(lines.first(), c.caption);
            QVERIFY2(lines.contains(c.line), qPrintable(lines.join('\n')));
            QCOMPARE(f.Dialogs().Log().last(), "save: " + c.pdf);
            QVERIFY(QFileInfo(pdf).size() > 0);
        }
        QCOMPARE(f.Dialogs().Messages(), QStringList());
        QVERIFY(f.State().CurrentParticipant == workingCopy);
        QVERIFY(f.State().Participants == table);
    }

    // "Cup-Wertung…" opens the cup's window; the table it makes of the open contest's
    // file is shown in the result window, which saves it as PDF like every list.
    void cupItemShowsTheSeasonTableInTheResultWindow() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        QStringList lines;
        const QString pdf = f.Path("Cup-Wertung.pdf");
        f.Dialogs().QueueModal([&](QDialog& cup) {
            f.Dialogs().QueueOpenFile(f.Path("wettbewerb.dat"));
            cup.findChild<QPushButton*>("CupHinzufuegen")->click();
            f.Dialogs().QueueSaveFile(pdf);
            f.Dialogs().QueueModal([&](QDialog&) {
                lines = windows.form3.lines();
                windows.form3.findChild<QPushButton*>("PdfButton")->click();
                return 0;
            });
            cup.findChild<QPushButton*>("CupErstellen")->click();
            return 0;
        });
        f.Trigger("CupWertung1");
        QCOMPARE(f.Dialogs().Messages(), QStringList());
        // title, heading, three pilots, a blank line and the contest's number
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], "Cup-Wertung");
        QVERIFY2(lines[2].startsWith("   1. ") && lines[2].endsWith("   25      25"),
                 qPrintable(lines.join('\n')));
        QVERIFY(lines[6].endsWith("/wettbewerb.dat"));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // The program starts with the main window alone: the result window, the certificate
    // window and the participant dialog are made when an item first needs them, once.
    void otherWindowsAreMadeOnFirstUse() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        QVERIFY(QFile::copy(QStringLiteral(QM7_DEMO_DIR "/urkunde.bmp"), f.Path("urkunde.bmp")));
        MainWindow& form1 = f.Start();
        OtherWindowsOnDemand others(f.State(), f.Dialogs());
        form1.connectWindows(others.windows());
        f.OpenContest(f.Path("wettbewerb.dat"));
        const auto count = [](const char* name) {
            int n = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                n += window->objectName() == QLatin1String(name) ? 1 : 0;
            return n;
        };
        QCOMPARE(count("Form2") + count("Form3") + count("Form4"), 0);

        const struct {
            const char* item;
            const char* window;
            QString caption;
        } cases[] = {
            {"Gesamtergebnis1", "Form3", "Gesamtergebnis ( Bau, Pflicht, K\u00fcr )"},
            {"Baubewertung1", "Form3", "Ergebnis Bau"},
            {"Urkunde1", "Form4", "Urkunde Semi-Scale Wettbewerb QM7-B der HVRB"},
            {"Neu1", "Form2", "Teilnehmerdaten eingeben/\u00e4ndern"},
            {"ndern1", "Form2", "Teilnehmerdaten eingeben/\u00e4ndern"},
        };
        for (const auto& c : cases) {
            QString caption;
            QString name;
            f.Dialogs().QueueModal([&](QDialog& dialog) {
                caption = dialog.windowTitle();
                name = dialog.objectName();
                return 0;
            });
            f.Trigger(QString::fromLatin1(c.item));
            QCOMPARE(name, QString::fromLatin1(c.window));
            QCOMPARE(caption, c.caption);
            QCOMPARE(count(c.window), 1);
        }
        QCOMPARE(f.Dialogs().Messages(), QStringList());
    }

    // "Teilnehmerliste" fills the result window with the participant list; "Urkunde"
    // opens the certificate window on the selected participant with the template of the
    // data directory.
    void participantListAndCertificateItems() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        QVERIFY(QFile::copy(QStringLiteral(QM7_DEMO_DIR "/urkunde.bmp"), f.Path("urkunde.bmp")));
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        QCOMPARE(f.State().ParticipantCount, 3);

        QString caption;
        QStringList lines;
        f.Dialogs().QueueModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            lines = windows.form3.lines();
            return 0;
        });
        f.Trigger("Teilnehmerliste1");
        QCOMPARE(caption, QStringLiteral("Teilnehmerliste.."));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.first(), QStringLiteral(" Teilnehmerliste"));
        QVERIFY(lines[4].contains("Anna"));

        for (int selected : {2, 0}) {
            f.State().CurrentNumber = selected;
            LoadCurrentParticipant(f.State());
            QString shown;
            f.Dialogs().QueueModal([&](QDialog& dialog) {
                shown = dialog.findChild<QLineEdit*>("Edit1")->text() + " " +
                        dialog.findChild<QLineEdit*>("Edit3")->text();
                return 0;
            });
            f.Trigger("Urkunde1");
            QCOMPARE(shown,
                     selected == 2 ? QStringLiteral("Bernd Nr.2") : QStringLiteral("Anna Nr.1"));
            QCOMPARE(windows.form4.picture().size(), QSize(790, 1200));
        }
        QCOMPARE(f.Dialogs().Messages(), QStringList());
    }

    // "Exportieren…" writes the page and the lists of the contest open into the folder
    // chosen, named after the contest file, and says so; a cancelled folder dialog writes
    // nothing. A list's PDF file is named after the contest too.
    void exportAndPdfFilesAreNamedAfterTheContest() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        QTemporaryDir out;
        f.Dialogs().QueueFolder(std::nullopt);
        f.Trigger("Exportieren1");
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(f.Dialogs().Messages(), QStringList());

        f.Dialogs().QueueFolder(out.path());
        f.Trigger("Exportieren1");
        const QStringList files = {
            "wettbewerb - Baubewertung.csv",   "wettbewerb - Ergebnisse.html",
            "wettbewerb - Gesamtergebnis.csv", "wettbewerb - Gesamtflugwertung.csv",
            "wettbewerb - Kürwertung.csv",     "wettbewerb - Pflichtwertung.csv"};
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), files);
        const QStringList messages = f.Dialogs().TakeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(" Ergebnisse exportiert nach " + out.path() + ":\n"),
                 qPrintable(messages[0]));
        QFile page(out.filePath("wettbewerb - Ergebnisse.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const char* name : {"Anna", "Bernd", "Carla"})
            QVERIFY2(html.contains(QStringLiteral("<td>%1</td>").arg(name)), name);

        f.Dialogs().QueueSaveFile(std::nullopt);
        f.Dialogs().QueueModal([](QDialog& dialog) {
            dialog.findChild<QPushButton*>("PdfButton")->click();
            return 0;
        });
        f.Trigger("Gesamtergebnis1");
        QCOMPARE(f.Dialogs().Log().last(), QStringLiteral("save: wettbewerb - Gesamtergebnis.pdf"));
    }

    // "Einzelner Teilnehmer" shows the working copy's report; "Alle Teiln. einzeln" asks
    // for the printer (cancelled here) and leaves the working copy as it was.
    void scoreReportItems() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        f.State().CurrentNumber = 2;
        LoadCurrentParticipant(f.State());

        QString caption;
        QStringList lines;
        f.Dialogs().QueueModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            lines = windows.form3.lines();
            return 0;
        });
        f.Trigger("EinzelnerTeilmehmer1");
        QCOMPARE(caption, QStringLiteral("Ergebnis von Bernd..."));
        QVERIFY(lines.size() > 10);
        QCOMPARE(lines.first(), QStringLiteral("Name    : Bernd"));
        QVERIFY(lines.last().startsWith(QStringLiteral("Platzierungen: Bau: ")));

        const TParticipant workingCopy = f.State().CurrentParticipant;
        f.Dialogs().QueuePrint(false);
        f.Trigger("AlleTeilneinzeln1");
        QCOMPARE(f.Dialogs().Log().last(), QStringLiteral("print"));
        QVERIFY(f.State().CurrentParticipant == workingCopy);
        QCOMPARE(f.Dialogs().Messages(), QStringList());

        // The preview shows one report per participant, as the print does; the PDF file
        // is proposed under the contest's name.
        f.Trigger("AlleTeilnVorschau");
        QCOMPARE(f.Dialogs().Log().last(), QStringLiteral("preview: Wertungsbögen"));
        QCOMPARE(static_cast<int>(f.Dialogs().Previews().back().size()), 3);
        f.Dialogs().QueueSaveFile(std::nullopt);
        f.Trigger("AlleTeilnPdf");
        QCOMPARE(f.Dialogs().Log().last(), QStringLiteral("save: wettbewerb - Wertungsbögen.pdf"));
        QVERIFY(f.State().CurrentParticipant == workingCopy);
    }

    // After a contest with participants, an empty one: "Einzelner Teilnehmer" says that
    // nobody is selected instead of showing the previous contest's participant, and
    // "Alle Teiln. einzeln" as PDF writes no empty file and says why.
    void scoreReportsOfAnEmptyContest() {
        MainWindowFixture f;
        WriteContestSetup(f.Dir());
        WriteContest(f.StartPath(), f.Path("wettbewerb.dat"), ThreeParticipants);
        WriteContest(f.StartPath(), f.Path("leer.dat"), [](ContestState&) {});
        AllWindows windows(f);
        f.OpenContest(f.Path("wettbewerb.dat"));
        f.Form().refreshTick();
        f.Pick(1);
        QCOMPARE(f.State().CurrentParticipant.Name, std::string("Bernd"));
        f.Dialogs().QueueOpenFile(f.Path("leer.dat"));
        f.Trigger("AlteDateiladen1");
        f.Form().refreshTick();
        QCOMPARE(f.State().ParticipantCount, 0);
        f.Dialogs().TakeMessages();

        f.Trigger("EinzelnerTeilmehmer1");
        QCOMPARE(f.Dialogs().TakeMessages(), QStringList{" kein Teilnehmer ausgewaehlt!"});

        // Nothing to write: the file dialog is not even asked for.
        f.Trigger("AlleTeilnPdf");
        QCOMPARE(f.Dialogs().TakeMessages(),
                 QStringList{QStringLiteral(
                     " Keine Teilnehmer vorhanden: keine Wertungsbögen zum Speichern!")});
        QVERIFY(!f.Dialogs().Log().join("\n").contains("save:"));
    }
};

QTEST_MAIN(ResultMenusTest)
#include "ResultMenusTest.moc"
