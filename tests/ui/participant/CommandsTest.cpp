// The menu commands "Neuer Teilnehmer", "Teilnehmerdaten ändern" and
// "Teilnehmerdaten löschen": what they do to the table, the selection, the working
// copy, the contest file, the refresh requests and the participant list.
#include "ParticipantDialogFixture.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const std::vector<Entry> FiveEntries = {
    {"Anna", 1}, {"Bernd", 2}, {"Carla", 3}, {"Dora", 4}, {"Emil", 5}};

// Types a new participant's name and start number and saves.
std::function<void()> NewParticipant(ParticipantDialogFixture& d, const QString& name,
                                     const QString& startNumber) {
    return [&d, name, startNumber] {
        d.Type("Edit1", name);
        d.Type("Edit3", startNumber);
        d.Press("BitBtn1");
    };
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void firstParticipantIntoAnEmptyContest() {
        ParticipantDialogFixture d({});
        QVERIFY(!d.Run("Neu1", [&] {
            d.Type("Edit1", "Anna Alt");
            d.Type("Edit2", "MFG Adler");
            d.Type("Edit3", "7");
            d.Type("Edit4", "Piper Cub");
            d.Type("Edit5", "35");
            d.Type("Edit6", "82");
            d.Press("BitBtn1");
        }));
        ContestState& s = d.State();
        QCOMPARE(s.ParticipantCount, 1);
        QCOMPARE(s.CurrentNumber, 1);
        const TParticipant& p = s.Participants[1];
        QCOMPARE(p.Name, std::string("Anna Alt"));
        QCOMPARE(p.Club, std::string("MFG Adler"));
        QCOMPARE(p.StartNumber, 7);
        QCOMPARE(p.Model, std::string("Piper Cub"));
        QCOMPARE(p.Channel, 35);
        QCOMPARE(p.Noise, 82);
        // A new participant gets the configured K entries of the default record.
        QCOMPARE(p.Build.KIndex[3], 3);
        QCOMPARE(p.Compulsory[2].KIndex[2], 2);
        QCOMPARE(s.CurrentParticipant, p);
        QCOMPARE(d.FileTable(), QStringList{"Anna Alt/7"});
        QCOMPARE(d.Dialogs().Messages(), QStringList());
        // One participant: the timer appends the name to the list and shows it.
        QCOMPARE(s.RefreshRequest, int(RefreshParticipantAdded));
        d.Tick();
        QCOMPARE(d.ListEntries(), QStringList{"Anna Alt"});
        QCOMPARE(d.MainText("Label24"), QStringLiteral("Teilnehmer Nr. 1"));
        QCOMPARE(d.MainText("Edit142"), QStringLiteral("Anna Alt"));
        QCOMPARE(d.MainText("Panel3"), QStringLiteral("Teilnehmer 1 von 1"));
    }

    void newParticipantWithTheSmallestStartNumberGoesToSlot1() {
        ParticipantDialogFixture d({{"Bernd", 5}, {"Carla", 9}, {"Dora", 12}});
        d.Select(2);
        QVERIFY(!d.Run("Neu1", NewParticipant(d, "Anna", "2")));
        ContestState& s = d.State();
        QCOMPARE(d.Table(), QStringList({"Anna/2", "Bernd/5", "Carla/9", "Dora/12"}));
        QCOMPARE(s.CurrentNumber, 1);
        QCOMPARE(s.CurrentParticipant, s.Participants[1]);
        QCOMPARE(d.FileTable(), d.Table());
        // The list is rebuilt in table order with the new participant selected; the
        // timer only shows it, without appending the name once more.
        QCOMPARE(d.ListEntries(), QStringList({"Anna", "Bernd", "Carla", "Dora"}));
        QCOMPARE(d.List()->currentIndex(), 0);
        QCOMPARE(s.RefreshRequest, int(RefreshCurrentChanged));
        d.Tick();
        QCOMPARE(d.ListEntries(), QStringList({"Anna", "Bernd", "Carla", "Dora"}));
        QCOMPARE(d.List()->currentText(), QStringLiteral("Anna"));
        QCOMPARE(d.MainText("Label24"), QStringLiteral("Teilnehmer Nr. 1"));
        QCOMPARE(d.MainText("Edit144"), QStringLiteral("2"));
    }

    void equalStartNumbersKeepTheirOrder() {
        ParticipantDialogFixture d({{"Erster", 5}, {"Hinten", 8}});
        QVERIFY(!d.Run("Neu1", NewParticipant(d, "Zweiter", "5")));
        QVERIFY(!d.Run("Neu1", NewParticipant(d, "Dritter", "5")));
        QCOMPARE(d.Table(), QStringList({"Erster/5", "Zweiter/5", "Dritter/5", "Hinten/8"}));
        QCOMPARE(d.State().CurrentNumber, 3);
        QCOMPARE(d.FileTable(), d.Table());
        d.Tick();
        QCOMPARE(d.ListEntries(), QStringList({"Erster", "Zweiter", "Dritter", "Hinten"}));
        QCOMPARE(d.List()->currentIndex(), 2);
        QCOMPARE(d.MainText("Panel3"), QStringLiteral("Teilnehmer 3 von 4"));
    }

    // A change is stored in the selected slot and re-sorted; the selection follows.
    void changeParticipant() {
        ParticipantDialogFixture d({{"Anna", 1}, {"Bernd", 2}, {"Carla", 3}});
        d.Select(1);
        QVERIFY(!d.Run("ndern1", [&] {
            d.Type("Edit1", "Anne");
            d.Type("Edit3", "10");
            d.Type("Edit5", "40");
            d.Press("BitBtn1");
        }));
        ContestState& s = d.State();
        QCOMPARE(d.Table(), QStringList({"Bernd/2", "Carla/3", "Anne/10"}));
        QCOMPARE(s.CurrentNumber, 3);
        QCOMPARE(s.Participants[3].Channel, 40);
        QCOMPARE(s.CurrentParticipant, s.Participants[3]);
        QVERIFY(s.NameChanged);
        QCOMPARE(s.RefreshRequest, int(RefreshCurrentChanged));
        QCOMPARE(d.FileTable(), d.Table());
        d.Tick();
        QVERIFY(!s.NameChanged);
        QCOMPARE(d.ListEntries(), QStringList({"Bernd", "Carla", "Anne"}));
        QCOMPARE(d.List()->currentIndex(), 2);
        QCOMPARE(d.MainText("Edit142"), QStringLiteral("Anne"));
        QCOMPARE(d.MainText("Edit146"), QStringLiteral("40"));
    }

    // A new name without a new place: the list entry is renamed where it stands, also
    // with a single participant, where no sorting rebuilds the list.
    void renameKeepsTheListOrder() {
        for (int count : {1, 3}) {
            ParticipantDialogFixture d({FiveEntries.begin(), FiveEntries.begin() + count});
            d.Select(count);
            QVERIFY(!d.Run("ndern1", [&] {
                d.Type("Edit1", "Zacharias");
                d.Press("BitBtn1");
            }));
            d.Tick();
            QStringList expected = d.ListEntries();
            QCOMPARE(expected.size(), count);
            expected = QStringList({"Anna", "Bernd", "Carla"}).mid(0, count);
            expected[count - 1] = "Zacharias";
            QCOMPARE(d.ListEntries(), expected);
            QCOMPARE(d.List()->currentText(), QStringLiteral("Zacharias"));
            QCOMPARE(d.FileTable(), d.Table());
        }
    }

    // Saving a change without any edit stores the participant as it was and rewrites
    // the file.
    void changeWithoutEdits() {
        ParticipantDialogFixture d({{"Anna", 1}});
        d.Select(1);
        const TParticipant before = d.State().Participants[1];
        QFile::remove(d.ContestPath());
        QVERIFY(!d.Run("ndern1", [&] { d.Press("BitBtn1"); }));
        QCOMPARE(d.State().Participants[1].Name, before.Name);
        QCOMPARE(d.State().Participants[1].StartNumber, before.StartNumber);
        QVERIFY(d.State().NameChanged);
        QCOMPARE(d.FileTable(), QStringList{"Anna/1"});
        QCOMPARE(d.Dialogs().Messages(), QStringList());
    }

    void deleteParticipant() {
        const struct {
            int count;
            int deleted;
            QStringList left;
            int selected;
        } cases[] = {
            {5, 3, {"Anna/1", "Bernd/2", "Dora/4", "Emil/5"}, 2},
            {3, 1, {"Bernd/2", "Carla/3"}, 0},
            {1, 1, {}, 0},
        };
        for (const auto& c : cases) {
            const QString what = QStringLiteral("delete %1 of %2").arg(c.deleted).arg(c.count);
            ParticipantDialogFixture d({FiveEntries.begin(), FiveEntries.begin() + c.count});
            d.Select(c.deleted);
            const QString name = FromWindows1252(d.State().Participants[c.deleted].Name);
            d.Dialogs().QueueYesNo(true);
            QStringList fieldsAfter;
            QVERIFY2(!d.Run("Lschen1",
                            [&] {
                                d.Type("Edit1", "ignoriert");  // typing is ignored
                                d.Press("BitBtn1");
                                for (const char* f : {"Edit1", "Edit2", "Edit3"})
                                    fieldsAfter << d.Field(f)->text();
                            }),
                     qPrintable(what));
            ContestState& s = d.State();
            QCOMPARE(d.Dialogs().Messages(),
                     QStringList{" Soll der Teilnehmer " + name + " wirklich gelöscht werden?"});
            QCOMPARE(d.Table(), c.left);
            QCOMPARE(s.ParticipantCount, c.count - 1);
            QCOMPARE(s.CurrentNumber, c.selected);
            QCOMPARE(s.RefreshRequest, int(RefreshTableReloaded));
            QCOMPARE(d.Button("BitBtn1")->text(), QStringLiteral("&Speichern"));
            if (c.selected >= 1) {
                QCOMPARE(s.CurrentParticipant, s.Participants[c.selected]);
            } else {
                // Nobody selected: the working copy is a default record, not the
                // deleted participant.
                QCOMPARE(s.CurrentParticipant.Name, std::string());
                QCOMPARE(s.CurrentParticipant.Club, std::string("NN"));
            }
            // The timer rebuilds the list and shows the selected participant, or nobody.
            d.Tick();
            QStringList names;
            for (const QString& entry : c.left)
                names << entry.section('/', 0, 0);
            QCOMPARE(d.ListEntries(), names);
            QCOMPARE(d.MainText("Label24"), QStringLiteral("Teilnehmer Nr. %1").arg(c.selected));
            QCOMPARE(d.MainText("Edit142"),
                     c.selected >= 1 ? names[c.selected - 1] : QStringLiteral(" "));
            if (c.count == 1) {
                QCOMPARE(fieldsAfter, QStringList({"", "", "0"}));
                // An empty contest is an empty file.
                QCOMPARE(ReadBytes(d.ContestPath()), std::string());
            } else {
                QCOMPARE(d.FileTable(), c.left);
            }
        }
    }

    void deleteAnsweredNo() {
        ParticipantDialogFixture d(FiveEntries);
        d.Select(3);
        QFile::remove(d.ContestPath());
        d.Dialogs().QueueYesNo(false);
        QVERIFY(!d.Run("Lschen1", [&] { d.Press("BitBtn1"); }));
        QCOMPARE(d.Table(), QStringList({"Anna/1", "Bernd/2", "Carla/3", "Dora/4", "Emil/5"}));
        QCOMPARE(d.State().CurrentNumber, 3);
        QVERIFY(!QFile::exists(d.ContestPath()));
        QCOMPARE(d.Button("BitBtn1")->text(), QStringLiteral("&Speichern"));
        QCOMPARE(d.State().RefreshRequest, int(RefreshTableReloaded));
        d.Tick();
        QCOMPARE(d.ListEntries(), QStringList({"Anna", "Bernd", "Carla", "Dora", "Emil"}));
        QCOMPARE(d.MainText("Edit142"), QStringLiteral("Carla"));
    }

    // An aborted new-participant dialog gives the working copy back to the selected
    // participant, so that a later save of the score sheet stores it unchanged.
    void abortedNewDialogKeepsTheSelectedParticipant() {
        for (int count : {1, 2}) {
            ParticipantDialogFixture d({FiveEntries.begin(), FiveEntries.begin() + count});
            // Set behind the window's back: nobody selected first, so the pick asks
            // nothing about the sheet and loads the participant as the table holds it.
            d.State().Participants[1].Build.Points[1][1] = 7.5;
            d.Select(0);
            d.Select(1);
            TParticipant workingCopyWhileOpen;
            QVERIFY(d.Run("Neu1", [&] {
                d.Type("Edit1", "Verworfen");
                workingCopyWhileOpen = d.State().CurrentParticipant;
            }));
            QCOMPARE(workingCopyWhileOpen.Name, std::string());  // a default record
            QCOMPARE(d.State().ParticipantCount, count);
            QCOMPARE(d.State().CurrentNumber, 1);
            QCOMPARE(d.State().CurrentParticipant, d.State().Participants[1]);
            // The score sheet's "Speichern" stores the participant as it was.
            d.f.Click("BitBtn2");
            QCOMPARE(d.Dialogs().Messages(), QStringList());
            QCOMPARE(d.State().Participants[1].Name, std::string("Anna"));
            QCOMPARE(d.State().Participants[1].Build.Points[1][1], 7.5);
            QCOMPARE(d.FileTable().first(), QStringLiteral("Anna/1"));
        }
        // With nobody selected the working copy stays a default record; the sorting's
        // file write does not leave another participant in it.
        ParticipantDialogFixture d({{"Anna", 1}, {"Bernd", 2}});
        d.Select(0);
        SetDefaultParticipant(d.State());
        QVERIFY(d.Run("Neu1", [] {}));
        QCOMPARE(d.State().CurrentNumber, 0);
        QCOMPARE(d.State().CurrentParticipant.Name, std::string());
    }

    void fiftyFirstParticipantIsRefused() {
        std::vector<std::string> names;
        std::vector<Entry> entries;
        for (int n = 1; n <= MaxParticipants; ++n)
            names.push_back("Teilnehmer " + std::to_string(n));
        for (int n = 1; n <= MaxParticipants; ++n)
            entries.push_back({names[n - 1].c_str(), n});
        ParticipantDialogFixture d(entries);
        d.Select(50);
        const std::string before = ReadBytes(d.ContestPath());
        const bool shown = d.ShowsDialog("Neu1");
        QVERIFY(!shown);
        QCOMPARE(d.Dialogs().Messages(), QStringList{ParticipantDialog::tableFullMessage()});
        QCOMPARE(d.State().ParticipantCount, 50);
        QCOMPARE(d.State().CurrentNumber, 50);
        QCOMPARE(ReadBytes(d.ContestPath()), before);

        // The dialog itself refuses too, when it is shown for a new participant anyway.
        d.Dialogs().TakeMessages();
        d.form2->setMode(ParticipantDialog::NewMode);
        d.form2->show();
        d.Type("Edit1", "Zu viel");
        d.Press("BitBtn1");
        QVERIFY(d.form2->isVisible());
        QCOMPARE(d.Dialogs().Messages(), QStringList{ParticipantDialog::tableFullMessage()});
        QCOMPARE(d.State().ParticipantCount, 50);
        d.Press("BitBtn2");
    }

    void changeOrDeleteWithoutSelectionIsRefused() {
        for (const char* item : {"ndern1", "Lschen1"}) {
            ParticipantDialogFixture d({{"Bernd", 2}, {"Carla", 3}});
            d.Select(0);  // as after deleting the first participant
            const std::string before = ReadBytes(d.ContestPath());
            const bool shown = d.ShowsDialog(item);
            QVERIFY(!shown);
            QCOMPARE(d.Dialogs().Messages(),
                     QStringList{ParticipantDialog::noParticipantSelectedMessage()});
            QCOMPARE(d.Table(), QStringList({"Bernd/2", "Carla/3"}));
            QCOMPARE(d.State().CurrentNumber, 0);
            QCOMPARE(ReadBytes(d.ContestPath()), before);
        }
    }

    // Without a contest file the new participant stays in memory and the user is told.
    void newParticipantWithoutContestFile() {
        ParticipantDialogFixture d({}, false);
        QVERIFY(!d.Run("Neu1", NewParticipant(d, "Anna", "1")));
        QCOMPARE(d.Table(), QStringList{"Anna/1"});
        QCOMPARE(d.Dialogs().Messages(), QStringList{" Bitte Datei auswaehlen!"});
    }

    // A new participant whose save failed (the file's name taken by a folder, which stops
    // root as well) is not in the file: closing the main window asks, before the list
    // shows the participant and after; "Ja" once the file can be written stores it.
    void newParticipantWhoseSaveFailedIsAskedFor() {
        ParticipantDialogFixture d({{"Anna", 1}, {"Bernd", 2}});
        QVERIFY(QFile::remove(d.ContestPath()));
        QVERIFY(QDir().mkdir(d.ContestPath()));
        QVERIFY(!d.Run("Neu1", NewParticipant(d, "Carla", "3")));
        const std::string name = d.State().ContestFileName;
        QStringList failures = d.Dialogs().TakeMessages();  // the save, and the sort's save
        failures.removeDuplicates();
        QCOMPARE(failures, QStringList{QString::fromStdString(WriteErrorMessage(name))});
        QCOMPARE(d.Table(), QStringList({"Anna/1", "Bernd/2", "Carla/3"}));
        const QString question = QStringLiteral("Änderungen speichern?");
        d.Form1().show();
        d.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
        QVERIFY(!d.Form1().close());
        QCOMPARE(d.Dialogs().TakeMessages(), QStringList{question});
        d.Tick();
        QCOMPARE(d.MainText("Edit142"), QStringLiteral("Carla"));
        d.Dialogs().QueueYesNoCancel(YesNoCancel::Cancel);
        QVERIFY(!d.Form1().close());
        QCOMPARE(d.Dialogs().TakeMessages(), QStringList{question});

        QVERIFY(QDir().rmdir(d.ContestPath()));
        d.Dialogs().QueueYesNoCancel(YesNoCancel::Yes);
        QVERIFY(d.Form1().close());
        QCOMPARE(d.Dialogs().TakeMessages(), QStringList{question});
        QCOMPARE(d.FileTable(), QStringList({"Anna/1", "Bernd/2", "Carla/3"}));
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
