// The main window with the participant dialog connected, on a contest of given
// participants, and helpers that run the dialog through the scripted Dialogs seam.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CertificateWindow.h"
#include "MainWindowFixture.h"
#include "ParticipantDialog.h"
#include "ParticipantTable.h"
#include "ResultListWindow.h"
#include "Windows1252.h"

namespace qm7::testing {

struct Entry {
    const char* name;
    int startNumber;
};

class ParticipantDialogFixture {
public:
    // A contest file "wettbewerb.dat" with the entries in this order, opened in the main
    // window; an empty list gives an empty (zero-length) contest file. Without
    // openContest no contest file is chosen at all.
    explicit ParticipantDialogFixture(const std::vector<Entry>& entries, bool openContest = true) {
        WriteContestSetup(f.Dir());
        StartWindows();
        if (!openContest)
            return;
        WriteContest(f.StartPath(), ContestPath(), [&](ContestState& state) {
            for (const Entry& e : entries) {
                AddParticipant(state, e.name);
                state.Participants[state.ParticipantCount].StartNumber = e.startNumber;
            }
        });
        f.OpenContest(ContestPath());
        if (State().ParticipantCount != static_cast<int>(entries.size()))
            qFatal("the test contest did not load");
        Form1().refreshTick();  // the list is filled within a second
    }

    // The other windows are declared first so that the main window goes first.
    std::unique_ptr<ParticipantDialog> form2;
    std::unique_ptr<ResultListWindow> form3;
    std::unique_ptr<CertificateWindow> form4;
    MainWindowFixture f;

    ContestState& State() { return f.State(); }
    ScriptedDialogs& Dialogs() { return f.Dialogs(); }
    MainWindow& Form1() { return f.Form(); }
    QString ContestPath() const { return f.Path("wettbewerb.dat"); }

    // Picks participant n in the main window's list; 0 leaves nobody selected, as after
    // deleting the first participant.
    void Select(int n) {
        if (n == 0) {
            State().CurrentNumber = 0;
            return;
        }
        f.Pick(n - 1);
        if (State().CurrentNumber != n)
            qFatal("participant %d could not be picked", n);
    }
    // The main window's participant list.
    QComboBox* List() { return f.Get<QComboBox>("ComboBox1"); }
    // One tick of the main window's timer.
    void Tick() { Form1().refreshTick(); }
    QString MainText(const char* name) { return f.Text(QString::fromLatin1(name)); }

    QLineEdit* Field(const char* name) { return Control<QLineEdit>(name); }
    QPushButton* Button(const char* name) { return Control<QPushButton>(name); }
    template <typename T>
    T* Control(const char* name) {
        T* widget = form2->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("no control %s in the participant dialog", name);
        return widget;
    }
    // Replaces the field's text by typing, as the user does.
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Field(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeKeys(edit, text);
    }
    // Types text into edit key by key, any character (QTest's keys are ASCII only).
    static void TypeKeys(QLineEdit* edit, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }
    void Press(const char* button) {
        QPushButton* b = Button(button);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    // Runs menu command item (Neu1, ndern1, Lschen1); while the dialog is shown, body
    // works on it. Returns whether the dialog was still open when body ended (it is
    // then left with "Abbruch", as the user would).
    bool Run(const char* item, const std::function<void()>& body) {
        bool stillOpen = false;
        Dialogs().QueueModal([&](QDialog& dialog) {
            dialog.show();
            body();
            stillOpen = dialog.isVisible();
            if (stillOpen)
                Press("BitBtn2");
            return dialog.result();
        });
        f.Trigger(QString::fromLatin1(item));
        return stillOpen;
    }

    // Runs menu command item with nothing queued for the dialog, as for a command that
    // must refuse; returns whether the dialog was shown all the same.
    bool ShowsDialog(const char* item) {
        const QString shown = QStringLiteral("modal: ") + form2->objectName();
        const qsizetype before = Dialogs().Log().count(shown);
        f.Trigger(QString::fromLatin1(item));
        return Dialogs().Log().count(shown) > before;
    }

    // The participants in the table, "name/start number".
    QStringList Table() {
        QStringList entries;
        for (int n = 1; n <= State().ParticipantCount; ++n) {
            const TParticipant& p = State().Participants[n];
            entries << FromWindows1252(p.Name) + '/' + QString::number(p.StartNumber);
        }
        return entries;
    }
    // The participants stored in the contest file, in the same form; "<missing>" when
    // there is no file.
    QStringList FileTable() {
        if (!QFile::exists(ContestPath()))
            return {QStringLiteral("<missing>")};
        auto loaded = std::make_unique<ContestState>();
        AllocateParticipants(*loaded);
        loaded->Config = ReadContestConfig(f.StartPath());
        const FileStatus status =
            LoadContestFile(*loaded, QFile::encodeName(ContestPath()).toStdString());
        if (!status)
            return {QString::fromStdString(status.message)};
        QStringList entries;
        for (int n = 1; n <= loaded->ParticipantCount; ++n) {
            const TParticipant& p = loaded->Participants[n];
            entries << FromWindows1252(p.Name) + '/' + QString::number(p.StartNumber);
        }
        return entries;
    }
    QStringList ListEntries() {
        QStringList entries;
        auto* list = f.Get<QComboBox>("ComboBox1");
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }

private:
    void StartWindows() {
        MainWindow& form1 = f.Start();
        form2 = std::make_unique<ParticipantDialog>(State(), Dialogs());
        form3 = std::make_unique<ResultListWindow>(State(), Dialogs());
        form4 = std::make_unique<CertificateWindow>(State(), Dialogs());
        form1.connectWindows(form2.get(), form3.get(), form4.get());
    }
};

}  // namespace qm7::testing
