// Takes the pictures of the user guide: the windows on a copy of the demo contest,
// drawn offscreen, as PNG files in the given folder; the import preview shows the example
// list examples/anmeldungen.csv.
//
//   QT_QPA_PLATFORM=offscreen build/tools/make_screenshots examples/demo docs
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <memory>

#include "ApplicationSetup.h"
#include "BoardCommands.h"
#include "CertificateWindow.h"
#include "ContestFile.h"
#include "ContestModel.h"
#include "FileAccess.h"
#include "FirstStart.h"
#include "MainWindow.h"
#include "ParticipantDialog.h"
#include "PhoneJudgingCommands.h"
#include "ResultListWindow.h"
#include "ResultsBoard.h"
#include "SaveHistory.h"
#include "ScriptedDialogs.h"

namespace {

// Three earlier states of the open contest in its history, made from the table as it
// stands, so that "Frühere Stände" lists each with its differences: the newest with
// other compulsory points of the second participant, the one before also without the
// last participant, the oldest also with another club for the first.
bool WriteEarlierStates(const qm7::ContestState& state) {
    const QDir folder(qm7::LocalPath(qm7::HistoryFolderOf(state.ContestFileName)));
    if (!folder.mkpath(QStringLiteral(".")) || state.ParticipantCount < 3)
        return false;
    auto earlier = std::make_unique<qm7::ContestState>(state);
    const auto keep = [&](const char* name) {
        std::string bytes;
        if (!qm7::FormatContestFile(*earlier, qm7::ContestFileTrailer(), bytes))
            return false;
        QFile file(folder.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) &&
               file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                   static_cast<qint64>(bytes.size());
    };
    for (int judge = 1; judge <= 3; ++judge) {
        double& point = earlier->Participants[2].Compulsory[1].Points[1][judge];
        point = point >= 1 ? point - 1 : point + 1;
    }
    bool ok = keep("2026-06-14_10-24-41.dat");
    earlier->ParticipantCount -= 1;
    ok = keep("2026-06-14_10-12-03.dat") && ok;
    earlier->Participants[1].Club = "MFG Falke";
    return keep("2026-06-14_09-58-17.dat") && ok;
}

// Posts a judge's points to the judge's page address, as the page does, and waits for
// the answer.
void PostPoints(const QString& page, const QByteArray& body) {
    const QUrl url(page + QStringLiteral("/punkte"));
    QTcpSocket socket;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.write("POST " + url.path().toUtf8() + " HTTP/1.1\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress(url.host()), static_cast<quint16>(url.port()));
    loop.exec();
}

// Raises every build point of the participant second overall to 10, so that a save
// changes placings and the board shows its arrows.
void RaiseTheSecond(qm7::ContestState& state) {
    for (int k = 1; k <= state.ParticipantCount; ++k) {
        qm7::TParticipant& p = state.Participants[k];
        if (p.OverallPlace != 2)
            continue;
        for (int i = 1; i <= qm7::MaxItems; ++i) {
            for (int j = 1; j <= qm7::MaxJudges; ++j)
                p.Build.Points[i][j] = 10;
        }
        return;
    }
}

bool Save(QWidget& window, const QDir& out, const char* name) {
    window.show();
    QApplication::processEvents();
    const QString path = out.filePath(QString::fromLatin1(name));
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screenshots DEMO_DIR OUT_DIR\n");
        return 2;
    }
    qm7::SetUpApplication(application);
    const QDir demo(QString::fromLocal8Bit(argv[1]));
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    // The example registration list lies beside the demo folder.
    const QString registrations = demo.absoluteFilePath(QStringLiteral("../anmeldungen.csv"));
    QTemporaryDir work;
    for (const QString& name : demo.entryList(QDir::Files))
        QFile::copy(demo.filePath(name), work.filePath(name));
    QDir::setCurrent(work.path());
    // The pictures show the designed size, whatever zoom the user chose; the zoom
    // chosen here stays out of the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.path());

    auto state = std::make_unique<qm7::ContestState>();
    qm7::ScriptedDialogs dialogs;
    qm7::MainWindow form1(*state, dialogs);
    qm7::ParticipantDialog form2(*state, dialogs);
    qm7::ResultListWindow form3(*state, dialogs);
    qm7::CertificateWindow form4(*state, dialogs);
    form1.connectWindows(&form2, &form3, &form4);
    form1.setClock([] { return QDateTime(QDate(2026, 6, 14), QTime(10, 30)); });
    form3.setClock([] { return QDateTime(QDate(2026, 6, 14), QTime(10, 30)); });
    dialogs.QueueOpenFile(work.filePath(QStringLiteral("demo.dat")));
    form1.show();
    form1.activated();
    form1.refreshTick();

    bool ok = Save(form1, out, "hauptfenster.png");
    const auto grabModal = [&](const char* name) {
        dialogs.QueueModal([&ok, &out, name](QDialog& dialog) {
            ok = Save(dialog, out, name) && ok;
            dialog.hide();
            return int(QDialog::Rejected);
        });
    };
    const auto trigger = [&](const char* action) {
        form1.findChild<QAction*>(QString::fromLatin1(action))->trigger();
        form1.refreshTick();
    };
    grabModal("teilnehmerdaten.png");
    trigger("ndern1");
    grabModal("ergebnisliste.png");
    trigger("Gesamtergebnis1");
    grabModal("teilnehmerliste.png");
    trigger("Teilnehmerliste1");
    grabModal("punktrichter.png");
    trigger("PunktrichterAuswertung1");
    grabModal("platzierungen.png");
    trigger("PlatzierungenPruefen1");
    grabModal("urkunde.png");
    trigger("Urkunde1");
    grabModal("einrichten.png");
    trigger("WettbewerbEinrichten1");
    grabModal("koeffizienten.png");
    trigger("Koeffizienten1");
    // The preview of the example registration list, left with "Abbrechen".
    // The offscreen screen is smaller than a desk's: the preview is shown at its designed
    // width, as on a real screen.
    dialogs.QueueOpenFile(registrations);
    dialogs.QueueModal([&ok, &out](QDialog& dialog) {
        dialog.show();
        dialog.resize(1140, 480);
        ok = Save(dialog, out, "import-vorschau.png") && ok;
        dialog.hide();
        return int(QDialog::Rejected);
    });
    trigger("TeilnehmerImportieren1");
    ok = WriteEarlierStates(*state) && ok;
    grabModal("fruehere-staende.png");
    trigger("FruehereStaende1");

    // The check entry of the unit shown, typed again with two fields differing: the
    // comparison, one difference decided. Nothing is saved.
    dialogs.QueueModal([&ok, &out, &state](QDialog& dialog) {
        const qm7::TInput& input = state->SheetInput;
        const qm7::TJudgedUnit& first =
            state->Participants[state->CurrentNumber].Unit(input.Section, input.Round);
        const auto type = [&dialog](const QString& name, double value) {
            if (auto* edit = dialog.findChild<QLineEdit*>(name))
                edit->setText(QString::number(value, 'f', 1));
        };
        for (int i = 1; i <= qm7::MaxItems; ++i) {
            for (int j = 1; j <= qm7::MaxJudges; ++j)
                type(QStringLiteral("Kontrolle%1_%2").arg(i).arg(j), first.Points[i][j]);
        }
        for (int k = 1; k <= qm7::MaxExtraPoints; ++k)
            type(QStringLiteral("KontrolleZusatz%1").arg(k), first.ExtraPoints[k]);
        if (auto* bonus = dialog.findChild<QAbstractButton*>(QStringLiteral("KontrolleBonus")))
            bonus->setChecked(first.BonusFlag);
        type(QStringLiteral("Kontrolle2_3"), first.Points[2][3] + 1.0);
        type(QStringLiteral("Kontrolle4_1"), first.Points[4][1] - 2.5);
        dialog.findChild<QAbstractButton*>(QStringLiteral("Vergleichen"))->click();
        if (auto* choice = dialog.findChild<QRadioButton*>(QStringLiteral("Abweichung1Erste")))
            choice->setChecked(true);
        dialog.adjustSize();
        ok = Save(dialog, out, "kontrolleingabe.png") && ok;
        dialog.hide();
        return int(QDialog::Rejected);
    });
    trigger("Kontrolleingabe1");

    // The cup over a season of three copies of the demo contest, each counting other
    // rounds: the window with the rule and the contests, and the table it makes.
    const QStringList season = {QStringLiteral("2026-05 Adler"), QStringLiteral("2026-06 Möwe"),
                                QStringLiteral("2026-07 Hülben")};
    const char* countedRounds[] = {"   2   1   1   0   1\r\n", "   2   1   2   1   1\r\n",
                                   "   2   1   3   2   1\r\n"};
    for (int i = 0; i < season.size(); ++i) {
        const QDir folder(work.filePath(season[i]));
        QDir().mkpath(folder.path());
        // The demo's files as copied into the working folder (the current one).
        for (const QString& name : QDir(work.path()).entryList(QDir::Files))
            QFile::copy(work.filePath(name), folder.filePath(name));
        QFile saved(folder.filePath(QStringLiteral("qm7save.txt")));
        ok = saved.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
             saved.write(countedRounds[i]) > 0 && ok;
    }
    dialogs.QueueModal([&](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("CupTitel"))
            ->setText(QStringLiteral("Bodensee-Cup 2026"));
        dialog.findChild<QSpinBox*>(QStringLiteral("CupBeste"))->setValue(2);
        for (const QString& folder : season) {
            dialogs.QueueOpenFile(work.filePath(folder + QStringLiteral("/demo.dat")));
            dialog.findChild<QAbstractButton*>(QStringLiteral("CupHinzufuegen"))->click();
        }
        grabModal("cup-tabelle.png");
        dialog.findChild<QAbstractButton*>(QStringLiteral("CupErstellen"))->click();
        ok = Save(dialog, out, "cup-wertung.png") && ok;
        dialog.hide();
        return int(QDialog::Rejected);
    });
    trigger("CupWertung1");

    // "Ansicht → Größer" twice: the main window at 150 %.
    trigger("Groesser1");
    trigger("Groesser1");
    ok = Save(form1, out, "hauptfenster-150.png") && ok;
    trigger("Originalgroesse1");

    // The judges' phones: the server on the loopback address with its links and codes,
    // the unit shown set flying, and the judges' points arrived on the sheet, not taken.
    auto* phone = form1.findChild<qm7::PhoneJudgingCommands*>();
    phone->switchOn(QHostAddress(QHostAddress::LocalHost), 8077);
    grabModal("punktwerter-einschalten.png");
    trigger("PunktwerterTelefon1");
    trigger("JetztFliegt1");
    // The sheet emptied first (not saved): the phones' values show in the fields.
    form1.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    if (const std::optional<qm7::FlownUnit> unit = phone->arrived().Flying()) {
        const QByteArray head = "{\"startnummer\":" + QByteArray::number(unit->StartNumber) +
                                ",\"teil\":" + QByteArray::number(unit->Section) +
                                ",\"durchgang\":" + QByteArray::number(unit->Round) + ",";
        // Five judges have sent the first three items, close to each other.
        for (int judge = 1; judge <= 5; ++judge) {
            const QByteArray points = QStringLiteral(R"("punkte":{"1":%1,"2":%2,"3":%3}})")
                                          .arg(6.5 + 0.5 * (judge % 3))
                                          .arg(8.0 - 0.5 * (judge % 2))
                                          .arg(7.0 + 0.5 * (judge % 2))
                                          .toUtf8();
            PostPoints(phone->pageAddress(judge), head + points);
        }
    }
    ok = Save(form1, out, "telefon-punkte.png") && ok;
    phone->switchOff();

    // The results board at 1920 × 1080 just after a save that changed placings.
    auto* board = form1.findChild<qm7::BoardCommands*>(QStringLiteral("BoardCommands"));
    board->setSaveTime(
        [](const std::string&) { return QDateTime(QDate(2026, 6, 14), QTime(10, 30)); });
    trigger("Anzeigetafel1");
    if (qm7::ResultsBoard* shown = board->board()) {
        shown->setPageInterval(3600 * 1000);
        RaiseTheSecond(*state);
        ok = static_cast<bool>(qm7::SaveContestFile(*state)) && ok;
        board->followContest();
        shown->showNormal();
        shown->resize(1920, 1080);
        ok = Save(*shown, out, "anzeigetafel.png") && ok;
        shown->close();
    } else {
        ok = false;
    }

    // The question of the first start, as the program asks it.
    QMessageBox question(QMessageBox::Question, QStringLiteral("QM7"),
                         qm7::ContestFolderQuestion());
    question.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    question.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    ok = Save(question, out, "erster-start.png") && ok;
    form1.hide();
    return ok ? 0 : 1;
}
