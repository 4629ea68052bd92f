// "Datei/Teilnehmer → Frühere Stände…" walked as a user does: saves keep versions, the
// dialog lists them with their differences, a whole version or one participant of it is
// restored after a question, and the status line tells when the history could not be
// written.
#include <QComboBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTreeWidget>

#include "HistoryDialog.h"
#include "ParticipantDialogFixture.h"
#include "SaveHistory.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const std::vector<Entry> Three = {{"Anna", 1}, {"Bernd", 2}, {"Carla", 3}};
const QString Notice = QStringLiteral("Der Verlauf konnte nicht geschrieben werden");

// The versions as the dialog lists them: "participants | summary" per version, each
// difference below it indented; times are checked apart.
QStringList Listed(QDialog& dialog, QStringList* times = nullptr) {
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("versionTree"));
    if (tree == nullptr)
        qFatal("no version list");
    QStringList lines;
    for (int v = 0; v < tree->topLevelItemCount(); ++v) {
        const QTreeWidgetItem* item = tree->topLevelItem(v);
        if (times != nullptr)
            *times << item->text(0);
        lines << item->text(1) + QStringLiteral(" | ") + item->text(2);
        for (int c = 0; c < item->childCount(); ++c)
            lines << QStringLiteral("  ") + item->child(c)->text(2);
    }
    return lines;
}

void SelectVersion(QDialog& dialog, int index) {
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("versionTree"));
    tree->setCurrentItem(tree->topLevelItem(index));
}

void Press(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    if (button == nullptr)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Types a build point of the selected participant and presses "Speichern".
void SavePoint(MainWindowFixture& f, const char* field, const char* value) {
    f.Type(QString::fromLatin1(field), QString::fromLatin1(value));
    f.Click("BitBtn2");
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void threeSavesListedAndOldestRestored();
    void deletedParticipantRestoredAlone();
    void failedHistoryShownInStatusLine_data();
    void failedHistoryShownInStatusLine();
    void withoutContestOrVersions();
};

// Three saves of three different edits give three versions, newest first, each with what
// differs from the contest as it stands; restoring the oldest brings back the file as it
// was (but for its trailer), the main window shows it, and the contest as it stood
// becomes a version itself.
void HistoryTest::threeSavesListedAndOldestRestored() {
    ParticipantDialogFixture d(Three);
    MainWindowFixture& f = d.f;
    const std::string original = ReadBytes(d.ContestPath());
    d.Select(1);
    SavePoint(f, "Edit16", "9");
    SavePoint(f, "Edit17", "8");
    d.Select(2);
    SavePoint(f, "Edit16", "5");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    const std::vector<HistoryVersion> versions = ListVersions(f.State().ContestFileName);
    QCOMPARE(versions.size(), std::size_t(3));
    QCOMPARE(ReadBytes(LocalPath(versions[2].path)), original);

    QStringList times;
    QStringList listed;
    QStringList afterRestore;
    bool hinted = true;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        listed = Listed(dialog, &times);
        hinted = dialog.findChild<QLabel*>(QStringLiteral("hintLabel"))->isVisibleTo(&dialog);
        SelectVersion(dialog, 2);
        f.Dialogs().QueueYesNo(true);
        Press(dialog, "restoreButton");
        afterRestore = Listed(dialog);
        return int(QDialog::Rejected);
    });
    f.Trigger("FruehereStaende1");

    QVERIFY(!hinted);
    QCOMPARE(listed, (QStringList{
                         "3 | 1 Änderung",
                         "  Bernd: Baubewertung, 1 Punkt geändert",
                         "3 | 2 Änderungen",
                         "  Anna: Baubewertung, 1 Punkt geändert",
                         "  Bernd: Baubewertung, 1 Punkt geändert",
                         "3 | 2 Änderungen",
                         "  Anna: Baubewertung, 2 Punkte geändert",
                         "  Bernd: Baubewertung, 1 Punkt geändert",
                     }));
    QCOMPARE(times.size(), 3);
    for (int v = 0; v < 3; ++v) {
        QCOMPARE(times[v], HistoryDialog::timeText(versions[static_cast<std::size_t>(v)].time));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                .match(times[v])
                .hasMatch(),
            qPrintable(times[v]));
    }
    QCOMPARE(f.Dialogs().Messages(),
             QStringList{QStringLiteral("Soll der Stand vom ") + times[2] +
                         QStringLiteral(" wiederhergestellt werden? Der jetzige Stand bleibt "
                                        "im Verlauf.")});
    QVERIFY(SameButTrailer(ReadBytes(d.ContestPath()), original));
    // The contest as it stood before the restore is the newest version now, and the
    // version restored equals the contest.
    QCOMPARE(afterRestore, (QStringList{
                               "3 | 2 Änderungen",
                               "  Anna: Baubewertung, 2 Punkte geändert",
                               "  Bernd: Baubewertung, 1 Punkt geändert",
                               "3 | 1 Änderung",
                               "  Anna: Baubewertung, 2 Punkte geändert",
                               "3 | 1 Änderung",
                               "  Anna: Baubewertung, 1 Punkt geändert",
                               "3 | keine Änderungen",
                           }));
    // The main window shows the restored table with Bernd still selected.
    QCOMPARE(f.State().CurrentNumber, 2);
    QCOMPARE(f.State().CurrentParticipant, f.State().Participants[2]);
    QCOMPARE(f.State().Participants[1].Build.Points[1][1], 0.0);
    QCOMPARE(f.State().Participants[1].Build.Points[1][2], 0.0);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("0.0"));
    QCOMPARE(f.Text("Edit142"), QStringLiteral("Bernd"));
    QCOMPARE(d.ListEntries(), (QStringList{"Anna", "Bernd", "Carla"}));
}

// A participant deleted by mistake comes back from the version before the deletion,
// alone: a later change of another participant stays.
void HistoryTest::deletedParticipantRestoredAlone() {
    ParticipantDialogFixture d(Three);
    MainWindowFixture& f = d.f;
    d.Select(2);
    d.Dialogs().QueueYesNo(true);
    QVERIFY(!d.Run("Lschen1", [&] { d.Press("BitBtn1"); }));
    d.Tick();
    d.Select(1);
    SavePoint(f, "Edit16", "9");
    QCOMPARE(d.FileTable(), (QStringList{"Anna/1", "Carla/3"}));
    d.Dialogs().TakeMessages();

    QStringList listed;
    QStringList choices;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        listed = Listed(dialog);
        SelectVersion(dialog, 1);  // the one before the deletion
        auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("participantChoice"));
        for (int i = 0; i < choice->count(); ++i)
            choices << choice->itemText(i);
        choice->setCurrentIndex(1);
        f.Dialogs().QueueYesNo(true);
        Press(dialog, "restoreParticipantButton");
        Press(dialog, "closeButton");
        return dialog.result();
    });
    f.Trigger("FruehereStaende1");

    QCOMPARE(listed, (QStringList{"2 | 1 Änderung", "  Anna: Baubewertung, 1 Punkt geändert",
                                  "3 | 2 Änderungen", "  Anna: Baubewertung, 1 Punkt geändert",
                                  "  Bernd entfernt"}));
    QCOMPARE(choices, (QStringList{"Anna, NN (Nr. 1)", "Bernd, NN (Nr. 2)", "Carla, NN (Nr. 3)"}));
    QCOMPARE(d.Dialogs().Messages().size(), 1);
    QVERIFY2(d.Dialogs().Messages()[0].startsWith(
                 QStringLiteral("Soll der Teilnehmer Bernd, NN (Nr. 2) aus dem Stand vom ")),
             qPrintable(d.Dialogs().Messages()[0]));
    QCOMPARE(d.FileTable(), (QStringList{"Anna/1", "Bernd/2", "Carla/3"}));
    const auto stored = ReadBack(f);
    QCOMPARE(stored->Participants[1].Build.Points[1][1], 9.0);
    QCOMPARE(FromWindows1252(stored->Participants[2].Name), QStringLiteral("Bernd"));
    QCOMPARE(stored->Participants[2].StartNumber, 2);
    // Anna stays selected; the list holds Bernd again.
    QCOMPARE(f.State().CurrentNumber, 1);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9.0"));
    QCOMPARE(d.ListEntries(), (QStringList{"Anna", "Bernd", "Carla"}));
}

// A plain file where the history folder belongs: every save still writes the contest,
// and the status line says that the history was not written, through the ticks, until the
// user picks another participant; a later failing save says it again, and a save that
// writes the history again brings the totals back.
void HistoryTest::failedHistoryShownInStatusLine_data() {
    QTest::addColumn<bool>("byDialog");
    QTest::newRow("Speichern") << false;
    QTest::newRow("Teilnehmerdaten ändern") << true;
}

void HistoryTest::failedHistoryShownInStatusLine() {
    QFETCH(bool, byDialog);
    ParticipantDialogFixture d(Three);
    MainWindowFixture& f = d.f;
    d.Select(1);
    const QString blocker = d.ContestPath() + QStringLiteral(".verlauf");
    f.Dir().writeLines(QFileInfo(blocker).fileName(), "kein Ordner\n");
    if (byDialog) {
        QVERIFY(!d.Run("ndern1", [&] {
            d.Type("Edit2", "MFC Adler");
            d.Press("BitBtn1");
        }));
    } else {
        SavePoint(f, "Edit16", "9");
    }
    d.Tick();
    d.Tick();
    QVERIFY2(f.Text("Panel5").startsWith(Notice), qPrintable(f.Text("Panel5")));
    QVERIFY(f.Get("Panel5")->toolTip().startsWith(Notice));
    QCOMPARE(d.Dialogs().Messages(), QStringList());
    QCOMPARE(d.FileTable(), (QStringList{"Anna/1", "Bernd/2", "Carla/3"}));
    if (byDialog)
        QCOMPARE(ReadBack(f)->Participants[1].Club, std::string("MFC Adler"));
    else
        QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 9.0);

    d.Select(2);
    d.Tick();
    QVERIFY2(f.Text("Panel5").startsWith(QStringLiteral(" akt. Punkte: ")),
             qPrintable(f.Text("Panel5")));
    SavePoint(f, "Edit16", "4");
    d.Tick();
    QVERIFY2(f.Text("Panel5").startsWith(Notice), qPrintable(f.Text("Panel5")));

    QVERIFY(QFile::remove(blocker));
    SavePoint(f, "Edit16", "6");
    d.Tick();
    QVERIFY2(f.Text("Panel5").startsWith(QStringLiteral(" akt. Punkte: ")),
             qPrintable(f.Text("Panel5")));
    QCOMPARE(f.Get("Panel5")->toolTip(), QString());
    QCOMPARE(ListVersions(f.State().ContestFileName).size(), std::size_t(1));
}

// Without an open contest the command says so; a contest without versions opens the
// dialog with the hint and nothing to restore; typed points are asked about first, and
// "Abbrechen" keeps them without opening the dialog; the dialog follows the zoom.
void HistoryTest::withoutContestOrVersions() {
    {
        ParticipantDialogFixture d({}, false);
        d.f.Trigger("FruehereStaende1");
        QCOMPARE(d.Dialogs().Messages(),
                 QStringList{QStringLiteral("Es ist keine Wettbewerbsdatei geöffnet. Frühere "
                                            "Stände gibt es zu einer geladenen Datei: bitte "
                                            "zuerst \u201EAlte Datei laden\u201C wählen.")});
    }
    ParticipantDialogFixture d(Three);
    MainWindowFixture& f = d.f;
    d.Select(1);
    int fontAt100 = 0;
    QStringList seen;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        auto* hint = dialog.findChild<QLabel*>(QStringLiteral("hintLabel"));
        seen << dialog.windowTitle() << Listed(dialog)
             << (hint->isVisibleTo(&dialog) ? hint->text() : QString());
        for (const char* name : {"restoreButton", "restoreParticipantButton"}) {
            if (dialog.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled())
                seen << QString::fromLatin1(name);
        }
        fontAt100 = QFontInfo(dialog.findChild<QTreeWidget*>("versionTree")->font()).pixelSize();
        return int(QDialog::Rejected);
    });
    f.Trigger("FruehereStaende1");
    // The title and the hint, no version and no button to restore one.
    QCOMPARE(seen, (QStringList{"Frühere Stände", "Noch keine früheren Stände gespeichert."}));
    QVERIFY(fontAt100 > 0);

    f.Type("Edit16", "9");
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
    f.Trigger("FruehereStaende1");
    QCOMPARE(f.Dialogs().TakeMessages(), QStringList{QStringLiteral("Änderungen speichern?")});
    QCOMPARE(f.Dialogs().Log().count(QStringLiteral("modal: HistoryDialog")), 1);
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));

    // "Ja" saves the typed point first: the dialog lists the version it replaced.
    f.Trigger("Groesser1");
    f.Trigger("Groesser1");
    f.Dialogs().QueueYesNoCancel(YesNoCancel::Yes);
    QStringList listed;
    int fontAt150 = 0;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        listed = Listed(dialog);
        fontAt150 = QFontInfo(dialog.findChild<QTreeWidget*>("versionTree")->font()).pixelSize();
        return int(QDialog::Rejected);
    });
    f.Trigger("FruehereStaende1");
    QCOMPARE(listed, (QStringList{"3 | 1 Änderung", "  Anna: Baubewertung, 1 Punkt geändert"}));
    QCOMPARE(fontAt150, qRound(fontAt100 * 1.5));
}

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
