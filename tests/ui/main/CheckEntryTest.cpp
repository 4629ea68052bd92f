// The check entry of the unit shown: a second entry that agrees marks the unit checked,
// one that differs shows every differing field side by side and saves the values chosen;
// the checks live in the check file beside the contest file, survive a restart and end
// when the unit's points change; "Ergebnis → Prüfstand" lists them.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "AllWindows.h"
#include "CertificateWindow.h"
#include "MainWindowFixture.h"
#include "ParticipantDialog.h"
#include "ResultListWindow.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// Anna, Bernd and Carla in "verein.dat"; Anna's build judging shown (points j for judge j
// on each of its three items, extra points 2, 0, 0, no bonus).
void WriteThree(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeParticipants);
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   1\n");
}
void OpenThree(MainWindowFixture& f) {
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

template <typename T>
T* In(QDialog& dialog, const QString& name) {
    T* widget = dialog.findChild<T*>(name);
    if (widget == nullptr)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(dialog.objectName()));
    return widget;
}

void TypeIn(QDialog& dialog, const QString& name, const QString& text) {
    auto* edit = In<QLineEdit>(dialog, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Types Anna's build judging into the check grid, with the changes given as
// {"Kontrolle3_2", "8.5"}; the extra points as she has them.
void TypeAnnasBuild(QDialog& dialog, const QList<QPair<QString, QString>>& changes = {}) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 5; ++j)
            TypeIn(dialog, QStringLiteral("Kontrolle%1_%2").arg(i).arg(j), QString::number(j));
    }
    TypeIn(dialog, "KontrolleZusatz1", "2");
    for (const auto& [name, text] : changes)
        TypeIn(dialog, name, text);
}

void Click(QDialog& dialog, const QString& name) {
    In<QAbstractButton>(dialog, name)->click();
}

// The list "Prüfstand" as the result list window holds it.
QStringList CheckList(MainWindowFixture& f, AllWindows& windows) {
    QStringList lines;
    f.Dialogs().QueueModal([&](QDialog&) {
        lines = windows.form3.lines();
        return 0;
    });
    f.Trigger("Pruefstand1");
    return lines;
}

// The line of the list "Prüfstand" that names the participant.
QString LineOf(const QStringList& lines, const QString& name) {
    for (const QString& line : lines) {
        if (line.contains(name))
            return line;
    }
    return QStringLiteral("<no line of %1>").arg(name);
}

const QString Agreed =
    QStringLiteral("Die Kontrolleingabe stimmt überein; Anna, Baubewertung ist geprüft.");

}  // namespace

class CheckEntryTest : public QObject {
    Q_OBJECT
private slots:
    void agreeingEntryMarksTheUnitCheckedAcrossARestart();
    void changedPointEndsTheCheck();
    void differencesAreShownAndTheChosenValuesSaved();
    void cancelChangesNothing();
    void unsavedSheetIsSavedOrKeptFirst_data();
    void unsavedSheetIsSavedOrKeptFirst();
    void faultyCheckFieldIsNamed();
    void contestWithoutGoodCheckFileOpensUnchecked_data();
    void contestWithoutGoodCheckFileOpensUnchecked();
};

// The grid starts empty; an entry that agrees marks the unit checked at once, in the
// check file, in the mark beside the buttons and in the list, also after a restart.
void CheckEntryTest::agreeingEntryMarksTheUnitCheckedAcrossARestart() {
    MainWindowFixture f;
    WriteThree(f);
    {
        AllWindows windows(f);
        OpenThree(f);
        QCOMPARE(f.Text("Geprueft"), QString());
        QVERIFY(LineOf(CheckList(f, windows), "Anna").contains("offen"));

        QStringList firstEntryShown;
        f.Dialogs().QueueModal([&](QDialog& dialog) {
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
                if (!edit->text().isEmpty())
                    firstEntryShown << edit->objectName();
            }
            TypeAnnasBuild(dialog);
            Click(dialog, "Vergleichen");
            return dialog.result();
        });
        f.Trigger("Kontrolleingabe1");
        QCOMPARE(firstEntryShown, QStringList());
        QCOMPARE(f.Dialogs().TakeMessages(), QStringList{Agreed});
        QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));
        const std::string checkFile = ReadBytes(f.Path("verein.dat.pruefung"));
        QVERIFY2(checkFile.find(" 1 1 ") != std::string::npos &&
                     checkFile.find("Anna\r\n") != std::string::npos,
                 checkFile.c_str());
        QVERIFY(LineOf(CheckList(f, windows), "Anna").contains(QStringLiteral("geprüft")));

        // Another participant's unit is not checked; back to Anna, it is.
        f.Pick(1);
        QCOMPARE(f.Text("Geprueft"), QString());
        f.Pick(0);
        QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));
    }
    AllWindows windows(f, true);
    OpenThree(f);
    QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));
    QVERIFY(LineOf(CheckList(f, windows), "Anna").contains(QStringLiteral("geprüft")));
    QCOMPARE(f.Dialogs().Messages(), QStringList());
}

// A checked unit whose point is typed anew and saved counts as unchecked; another section
// of the participant never was checked.
void CheckEntryTest::changedPointEndsTheCheck() {
    MainWindowFixture f;
    WriteThree(f);
    AllWindows windows(f);
    OpenThree(f);
    f.Dialogs().QueueModal([](QDialog& dialog) {
        TypeAnnasBuild(dialog);
        Click(dialog, "Vergleichen");
        return dialog.result();
    });
    f.Trigger("Kontrolleingabe1");
    QCOMPARE(f.Dialogs().TakeMessages(), QStringList{Agreed});
    QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));

    f.Click("Button_pflicht1");
    QCOMPARE(f.Text("Geprueft"), QString());
    f.Click("Button_Bau");
    QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));

    f.Type("Edit16", "1.5");
    f.Click("BitBtn2");
    QCOMPARE(f.Text("Geprueft"), QString());
    QVERIFY(!LineOf(CheckList(f, windows), "Anna").contains(QStringLiteral("geprüft")));
    // The old value typed again is the unit as it was checked.
    f.Type("Edit16", "1");
    f.Click("BitBtn2");
    QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));
}

// Two differing fields are both shown with both values; "Übernehmen" waits until each is
// decided, then the chosen values (the check's for one, a third typed for the other) are
// saved into the contest file, shown on the sheet, and the unit is checked.
void CheckEntryTest::differencesAreShownAndTheChosenValuesSaved() {
    MainWindowFixture f;
    WriteThree(f);
    AllWindows windows(f);
    OpenThree(f);
    QStringList shown;
    QList<bool> takeEnabled;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        TypeAnnasBuild(dialog, {{"Kontrolle3_2", "8.5"}, {"KontrolleZusatz1", "0"}});
        Click(dialog, "Vergleichen");
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->objectName().startsWith("Abweichung"))
                shown << label->text();
        }
        auto* take = In<QPushButton>(dialog, "Uebernehmen");
        takeEnabled << take->isEnabled();
        Click(dialog, "Abweichung1Kontrolle");
        takeEnabled << take->isEnabled();
        TypeIn(dialog, "Abweichung2Wert", "4.5");  // typing chooses the third value
        takeEnabled << take->isEnabled();
        take->click();
        return dialog.result();
    });
    f.Trigger("Kontrolleingabe1");
    QCOMPARE(shown,
             (QStringList{
                 QStringLiteral("Punktwerter 2, Farbgebung: erste Eingabe 2.0, Kontrolle 8.5"),
                 QStringLiteral("Zusatzpunkte 1: erste Eingabe 2.0, Kontrolle 0.0"),
             }));
    QCOMPARE(takeEnabled, (QList<bool>{false, false, true}));
    QCOMPARE(f.Dialogs().TakeMessages(),
             QStringList{QStringLiteral(
                 "Die gewählten Werte sind gespeichert; Anna, Baubewertung ist geprüft.")});

    const auto stored = ReadBack(f);
    QCOMPARE(stored->Participants[1].Build.Points[3][2], 8.5);
    QCOMPARE(stored->Participants[1].Build.Points[3][1], 1.0);
    QCOMPARE(stored->Participants[1].Build.ExtraPoints[1], 4.5);
    QCOMPARE(f.Text("Edit33").trimmed(), QStringLiteral("8.5"));
    QVERIFY(!f.Form().hasUnsavedPoints());
    QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));
    QVERIFY(LineOf(CheckList(f, windows), "Anna").contains(QStringLiteral("geprüft")));
}

// "Abbrechen", before or after the comparison, leaves the contest and the checks alone.
void CheckEntryTest::cancelChangesNothing() {
    MainWindowFixture f;
    WriteThree(f);
    f.Start();
    OpenThree(f);
    const std::string contest = ReadBytes(f.Path("verein.dat"));
    for (bool compared : {false, true}) {
        f.Dialogs().QueueModal([compared](QDialog& dialog) {
            TypeAnnasBuild(dialog, {{"Kontrolle1_1", "9"}});
            if (compared)
                Click(dialog, "Vergleichen");
            Click(dialog, "Abbrechen");
            return dialog.result();
        });
        f.Trigger("Kontrolleingabe1");
    }
    QCOMPARE(ReadBytes(f.Path("verein.dat")), contest);
    QCOMPARE(ReadBytes(f.Path("verein.dat.pruefung")), std::string("<missing>"));
    QCOMPARE(f.Text("Edit16").trimmed(), QStringLiteral("1.0"));
    QCOMPARE(f.Text("Geprueft"), QString());
    QCOMPARE(f.Dialogs().Messages(), QStringList());
}

void CheckEntryTest::unsavedSheetIsSavedOrKeptFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Ja: saved, then compared") << int(YesNoCancel::Yes);
    QTest::newRow("Abbrechen: no check entry") << int(YesNoCancel::Cancel);
}

// Points typed on the sheet and not saved are asked about first, as before picking another
// participant; the check compares with what was saved, and a cancel keeps them typed.
void CheckEntryTest::unsavedSheetIsSavedOrKeptFirst() {
    QFETCH(int, answer);
    MainWindowFixture f;
    WriteThree(f);
    f.Start();
    OpenThree(f);
    f.Type("Edit16", "9");
    f.Dialogs().QueueYesNoCancel(YesNoCancel(answer));
    if (answer == int(YesNoCancel::Yes)) {
        f.Dialogs().QueueModal([](QDialog& dialog) {
            TypeAnnasBuild(dialog, {{"Kontrolle1_1", "9"}});
            Click(dialog, "Vergleichen");
            return dialog.result();
        });
    }
    f.Trigger("Kontrolleingabe1");
    QCOMPARE(f.Dialogs().Messages().first(), QStringLiteral("Änderungen speichern?"));
    QCOMPARE(f.Text("Edit16"), QStringLiteral("9"));
    if (answer == int(YesNoCancel::Yes)) {
        QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 9.0);
        QCOMPARE(f.Dialogs().Messages().last(), Agreed);
        QCOMPARE(f.Text("Geprueft"), QStringLiteral("geprüft"));
    } else {
        QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][1], 1.0);
        QVERIFY(f.Form().hasUnsavedPoints());
    }
}

// A check field left empty or holding no point is named and keeps the dialog open.
void CheckEntryTest::faultyCheckFieldIsNamed() {
    MainWindowFixture f;
    WriteThree(f);
    f.Start();
    OpenThree(f);
    QStringList results;
    f.Dialogs().QueueModal([&](QDialog& dialog) {
        TypeAnnasBuild(dialog, {{"Kontrolle2_4", ""}});
        Click(dialog, "Vergleichen");
        results << QString::number(dialog.result());
        TypeIn(dialog, "Kontrolle2_4", "7,5");
        Click(dialog, "Vergleichen");
        results << QString::number(dialog.result());
        Click(dialog, "Abbrechen");
        return dialog.result();
    });
    f.Trigger("Kontrolleingabe1");
    QCOMPARE(results, (QStringList{"0", "0"}));
    QCOMPARE(f.Dialogs().Messages(),
             (QStringList{
                 QStringLiteral("Bitte jeden Punktwert eingeben (Punktwerter 4, Draufsicht)."),
                 QStringLiteral("„7,5“ ist kein gültiger Punktwert (Punktwerter 4, Draufsicht)."),
             }));
}

void CheckEntryTest::contestWithoutGoodCheckFileOpensUnchecked_data() {
    QTest::addColumn<QByteArray>("checkFile");  // "" for none
    QTest::newRow("copied without it") << QByteArray();
    QTest::newRow("not a check file") << QByteArray("\x01\x02 Unsinn\r\n12 Anna\r\n");
    QTest::newRow("another contest's")
        << QByteArray("; Pruefung\r\n1 1 1 14.06.2026 10:30:00 0123456789abcdef Anna\r\n");
}

// A contest file copied into another folder without its check file, or beside a check
// file that does not fit it, opens as always: no message, every unit unchecked.
void CheckEntryTest::contestWithoutGoodCheckFileOpensUnchecked() {
    QFETCH(QByteArray, checkFile);
    MainWindowFixture f;
    WriteThree(f);
    {
        AllWindows windows(f);
        OpenThree(f);
        f.Dialogs().QueueModal([](QDialog& dialog) {
            TypeAnnasBuild(dialog);
            Click(dialog, "Vergleichen");
            return dialog.result();
        });
        f.Trigger("Kontrolleingabe1");
        QCOMPARE(f.Dialogs().TakeMessages(), QStringList{Agreed});
    }
    QDir(f.StartPath()).mkdir("kopie");
    QVERIFY(QFile::copy(f.Path("verein.dat"), f.Path("kopie/verein.dat")));
    if (!checkFile.isEmpty())
        f.Dir().writeBytes("kopie/verein.dat.pruefung", checkFile.toStdString());
    AllWindows windows(f, true);
    f.OpenContest(f.Path("kopie/verein.dat"));
    f.Form().refreshTick();
    QCOMPARE(f.State().ParticipantCount, 3);
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(f.Text("Geprueft"), QString());
    const QStringList lines = CheckList(f, windows);
    bool noneChecked = false;
    for (const QString& line : lines)
        noneChecked = noneChecked || line.trimmed().startsWith(QStringLiteral("0 von "));
    QVERIFY2(noneChecked, qPrintable(lines.join('\n')));
    QVERIFY(LineOf(lines, "Anna").contains("offen"));
}

QTEST_MAIN(CheckEntryTest)
#include "CheckEntryTest.moc"
