// The participant dialog itself: its controls, the headings and captions of the three
// commands, the fields it shows, the checks of its fields and its keys.
#include <QLabel>
#include <cstdint>
#include <optional>

#include "ParticipantDialogFixture.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// The list is in order of name, and the tests select from it by a number that counts from 1:
// Select(2) means Bernd and Select(3) means Carla.
const std::vector<Entry> ThreeEntries = {{"Anna", 3}, {"Bernd", 5}, {"Carla", 8}};

// Reads the six fields in dialog order. The expected lists are compared by position, so their
// texts must stand in the same order as the names here.
QStringList FieldTexts(ParticipantDialogFixture& d) {
    QStringList texts;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
        texts << d.Field(name)->text();
    return texts;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and each builds its own fixture, so no
// state passes from one to the next. Run executes a callback while the dialog is open and returns
// whether the dialog was still open when the callback ended. A failed QVERIFY inside a callback
// leaves only the callback, which is why most values are collected there and compared after Run
// has returned.
class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAtTheirDesignedPlaces() {
        ParticipantDialogFixture d({});
        ParticipantDialog& form = *d.form2;
        QCOMPARE(form.windowTitle(), QStringLiteral("Teilnehmerdaten eingeben/ändern"));
        QCOMPARE(form.size(), QSize(322, 273));
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(form.font().pixelSize(), 13);

        // The text column stays empty for the edit fields, because the loop compares a text only
        // for push buttons.
        const struct {
            const char* name;
            QRect geometry;
            QString text;
        } controls[] = {
            {"Edit1", {88, 72, 217, 24}, {}},
            {"Edit2", {88, 96, 217, 24}, {}},
            {"Edit3", {88, 120, 33, 24}, {}},
            {"Edit4", {88, 144, 217, 24}, {}},
            {"Edit5", {88, 168, 33, 24}, {}},
            {"Edit6", {88, 192, 33, 24}, {}},
            {"BitBtn1", {32, 224, 97, 25}, "&Speichern"},
            {"BitBtn2", {184, 224, 97, 25}, "Abbruch"},
        };
        for (const auto& c : controls) {
            QWidget* w = d.Control<QWidget>(c.name);
            QCOMPARE(w->geometry(), c.geometry);
            // The cast gives null for the edit fields, so only their geometry is compared.
            if (auto* b = qobject_cast<QPushButton*>(w))
                QCOMPARE(b->text(), c.text);
        }
        QVERIFY(d.Button("BitBtn1")->isDefault());
        QVERIFY(!d.Button("BitBtn1")->icon().isNull());
        QVERIFY(!d.Button("BitBtn2")->icon().isNull());

        const struct {
            const char* name;
            int top;
            QString text;
        } labels[] = {
            {"Label25", 72, "Name"},    {"Label26", 96, "Verein"}, {"Label27", 120, "Startnr."},
            {"Label28", 144, "Modell"}, {"Label29", 168, "Kanal"}, {"Label30", 192, "Geräusch"},
        };
        for (const auto& l : labels) {
            auto* label = d.Control<QLabel>(l.name);
            QCOMPARE(label->pos(), QPoint(16, l.top));
            QCOMPARE(label->text(), l.text);
            QVERIFY(label->width() >= label->sizeHint().width());  // no caption cut
        }
        // Only the position is checked here, since the heading's text depends on the command that
        // opened the dialog.
        auto* heading = d.Control<QLabel>("Label1");
        QCOMPARE(heading->pos(), QPoint(56, 16));
    }

    // Heading, button caption and fields for each command, with and without
    // participants; the delete command's caption does not stay behind.
    void headingsCaptionsAndFieldsOfTheCommands() {
        // A new participant starts with empty texts but with "0" in the three number fields.
        const QStringList cleared = {"", "", "0", "", "0", "0"};
        // The entry supplies only the name and the start number; club and model are expected to
        // read "NN", channel and noise "0".
        const QStringList bernd = {"Bernd", "NN", "5", "NN", "0", "0"};
        // The order of the rows matters. The second Neu1 row follows the delete row on the same
        // fixture, so a "&Löschen" left on the button would show up there. In the last two rows
        // the table is empty, and change and delete must open as a new participant.
        const struct {
            bool empty;
            const char* item;
            QString heading;
            QString caption;
            QStringList fields;
            int mode;
        } cases[] = {
            {false, "Neu1", "Neuer Teilnehmer", "&Speichern", cleared, ParticipantDialog::NewMode},
            {false, "ndern1", "Teilnehmerdaten ändern", "&Speichern", bernd,
             ParticipantDialog::ChangeMode},
            {false, "Lschen1", "Teilnehmer löschen", "&Löschen", bernd,
             ParticipantDialog::DeleteMode},
            {false, "Neu1", "Neuer Teilnehmer", "&Speichern", cleared, ParticipantDialog::NewMode},
            {true, "ndern1", "Neuer Teilnehmer", "&Speichern", cleared, ParticipantDialog::NewMode},
            {true, "Lschen1", "Neuer Teilnehmer", "&Speichern", cleared,
             ParticipantDialog::NewMode},
        };
        // Both fixtures live outside the loop, so the rows use them one after another and whatever
        // one command leaves in the dialog is still there for the next.
        ParticipantDialogFixture withThree(ThreeEntries);
        ParticipantDialogFixture empty({});
        for (const auto& c : cases) {
            ParticipantDialogFixture& d = c.empty ? empty : withThree;
            // Selected again for each row, so that change and delete find Bernd whatever the row
            // before has done. The empty table has nothing to select.
            if (!c.empty)
                d.Select(2);
            QString heading, caption;
            QStringList fields;
            int mode = -1;
            bool readOnly = false;
            int refresh = -1;
            QWidget* focus = nullptr;
            // Everything is read while the dialog is open, as the heading, the mode and the
            // refresh request belong to that moment.
            d.Run(c.item, [&] {
                heading = d.Control<QLabel>("Label1")->text();
                caption = d.Button("BitBtn1")->text();
                fields = FieldTexts(d);
                mode = d.form2->mode();
                readOnly = d.Field("Edit3")->isReadOnly();
                refresh = d.State().RefreshRequest;
                focus = d.form2->focusWidget();
            });
            // Several rows share a command, so the failure text also tells whether the table was
            // empty.
            const QString what = QString::fromLatin1(c.item) + (c.empty ? " empty" : "");
            QVERIFY2(heading == c.heading, qPrintable(what + ": " + heading));
            QVERIFY2(caption == c.caption, qPrintable(what + ": " + caption));
            QVERIFY2(fields == c.fields, qPrintable(what + ": " + fields.join('|')));
            QCOMPARE(mode, c.mode);
            // The start number field stands for the others here: it must be read-only when
            // deleting and editable in the other two modes.
            QCOMPARE(readOnly, c.mode == ParticipantDialog::DeleteMode);
            QCOMPARE(focus, d.Field("Edit1"));
            // Loading the selected participant asks the main window to show it.
            QCOMPARE(refresh,
                     c.mode == ParticipantDialog::NewMode ? RefreshNothing : RefreshCurrentChanged);
            QVERIFY(d.Control<QLabel>("Label1")->width() >=
                    d.Control<QLabel>("Label1")->sizeHint().width());
        }
        QCOMPARE(withThree.Dialogs().Messages(), QStringList());
        QCOMPARE(empty.Dialogs().Messages(), QStringList());
        // Nothing was saved: the aborted dialogs left the tables as they were.
        QCOMPARE(withThree.Table(), QStringList({"Anna/3", "Bernd/5", "Carla/8"}));
        QCOMPARE(empty.State().ParticipantCount, 0);
    }

    // The name must hold two characters; in new mode it must have been typed.
    void nameCheck() {
        // The limit lies between "A", which is refused, and "Al", which is accepted. In the third
        // row "Anna" is long enough but is put in by setText instead of being typed, so new mode
        // refuses it. The last row leaves "Bernd" untouched, and change mode accepts that.
        const struct {
            const char* item;
            std::function<void(ParticipantDialogFixture&)> fill;
            bool accepted;
        } cases[] = {
            {"Neu1", [](ParticipantDialogFixture&) {}, false},
            {"Neu1", [](ParticipantDialogFixture& d) { d.Type("Edit1", "A"); }, false},
            {"Neu1", [](ParticipantDialogFixture& d) { d.Field("Edit1")->setText("Anna"); }, false},
            {"Neu1", [](ParticipantDialogFixture& d) { d.Type("Edit1", "Al"); }, true},
            {"ndern1", [](ParticipantDialogFixture& d) { d.Type("Edit1", "B"); }, false},
            {"ndern1", [](ParticipantDialogFixture& d) { d.Type("Edit1", ""); }, false},
            {"ndern1", [](ParticipantDialogFixture&) {}, true},
        };
        int n = 0;
        for (const auto& c : cases) {
            ++n;
            // One participant: sorting after the dialog writes no file, so a file
            // comes only from the save.
            ParticipantDialogFixture d({{"Bernd", 5}});
            d.Select(1);
            // With the file gone beforehand, its existence after the dialog proves a save, and its
            // absence proves that a refused name wrote nothing.
            QFile::remove(d.ContestPath());
            QStringList messages;
            QStringList tableWhileOpen;
            // An accepted name closes the dialog, a refused one keeps it open. The table is read
            // inside the callback as well as afterwards, so a change that the abort would undo is
            // noticed too.
            const bool stillOpen = d.Run(c.item, [&] {
                c.fill(d);
                d.Press("BitBtn1");
                messages = d.Dialogs().Messages();
                tableWhileOpen = d.Table();
            });
            const QString what = QStringLiteral("case %1").arg(n);
            QVERIFY2(stillOpen == !c.accepted, qPrintable(what));
            if (c.accepted) {
                QCOMPARE(messages, QStringList());
                QVERIFY2(QFile::exists(d.ContestPath()), qPrintable(what));
            } else {
                QCOMPARE(messages, QStringList{ParticipantDialog::missingNameMessage()});
                QCOMPARE(tableWhileOpen, QStringList{"Bernd/5"});
                QCOMPARE(d.Table(), QStringList{"Bernd/5"});
                QVERIFY2(!QFile::exists(d.ContestPath()), qPrintable(what));
                QCOMPARE(d.State().NameChanged, false);
            }
        }
    }

    // Integers follow the platform's conversion; a refused field ends the save there,
    // with the dialog open and the table and the file as they were.
    void integerFields() {
        // A row without a value expects a refusal. A leading blank is accepted but a trailing one
        // is not, and "$" introduces hexadecimal digits: "$1F" is 1 * 16 + 15 = 31. 2147483648 is
        // one more than a 32-bit integer can hold, while -2147483648 is the smallest that fits.
        const struct {
            const char* field;
            QString text;
            std::optional<int> value;
        } cases[] = {
            {"Edit3", " 7", 7},    {"Edit3", "7 ", {}},         {"Edit3", "", {}},
            {"Edit3", "+12", 12},  {"Edit3", "-4", -4},         {"Edit3", "$1F", 31},
            {"Edit3", "1.5", {}},  {"Edit3", "2147483648", {}}, {"Edit3", "x", {}},
            {"Edit5", "35", 35},   {"Edit5", "3 5", {}},        {"Edit6", "-2147483648", INT32_MIN},
            {"Edit6", "80dB", {}},
        };
        for (const auto& c : cases) {
            const QString what = QString::fromLatin1(c.field) + " '" + c.text + "'";
            ParticipantDialogFixture d({{"Anna", 3}});
            d.Select(1);
            const std::string before = ReadBytes(d.ContestPath());
            QStringList messages;
            QStringList fileWhileOpen;
            int countWhileOpen = -1;
            std::string nameInWorkingCopy;
            const bool stillOpen = d.Run("Neu1", [&] {
                d.Type("Edit1", "Zora");
                // Type replaces what the field held. The "0" of a new participant is gone
                // afterwards, so the row with the empty text really tests an empty field.
                d.Type(c.field, c.text);
                d.Press("BitBtn1");
                messages = d.Dialogs().TakeMessages();
                countWhileOpen = d.State().ParticipantCount;
                fileWhileOpen << QString::fromStdString(ReadBytes(d.ContestPath()));
                nameInWorkingCopy = d.State().CurrentParticipant.Name;
            });
            QVERIFY2(stillOpen == !c.value.has_value(), qPrintable(what));
            if (c.value) {
                QVERIFY2(messages.isEmpty(), qPrintable(what + ": " + messages.join('|')));
                QCOMPARE(d.State().ParticipantCount, 2);
                // The new participant is found through CurrentNumber and not by a fixed index,
                // because the table is sorted after the dialog and may have moved it.
                const TParticipant& added = d.State().Participants[d.State().CurrentNumber];
                QCOMPARE(added.Name, std::string("Zora"));
                // The field name is turned into a QString because comparing two plain character
                // pointers would compare addresses, not texts.
                const int32_t stored = QString(c.field) == "Edit3"   ? added.StartNumber
                                       : QString(c.field) == "Edit5" ? added.Channel
                                                                     : added.Noise;
                QCOMPARE(stored, *c.value);
            } else {
                // Exactly one message is expected, and it quotes the text as typed, blanks
                // included: "7 " appears as '7 '.
                QCOMPARE(
                    messages,
                    QStringList{QStringLiteral("'%1' ist kein gültiger Integerwert").arg(c.text)});
                QCOMPARE(countWhileOpen, 1);
                QCOMPARE(fileWhileOpen.first().toStdString(), before);
                // The fields before the refused one are taken already.
                QCOMPARE(nameInWorkingCopy, std::string("Zora"));
                // After the abort: table and file unchanged, working copy restored.
                QCOMPARE(d.Table(), QStringList{"Anna/3"});
                QCOMPARE(ReadBytes(d.ContestPath()), before);
                // While the dialog was open the working copy already held "Zora", so equality with
                // the table's only participant shows that the abort put the old data back.
                QCOMPARE(d.State().CurrentParticipant, d.State().Participants[1]);
            }
        }
    }

    // A name, club or model field takes no more characters than the file keeps (20):
    // what the user sees in the field is what is stored, nothing cut behind his back.
    void textFieldsTakeNoMoreThanTheFileKeeps() {
        ParticipantDialogFixture d({});
        // Typed with four more characters this makes 25, of which the first 20, "Maximilian
        // Musterman", must remain.
        const QString name = "Maximilian Mustermann";          // 21
        const QString club = "Modellfluggruppe Oberschwaben";  // 29
        const QString model = "Messerschmitt Bf 108 Taifun";   // 27
        QStringList shown;
        QVERIFY(!d.Run("Neu1", [&] {
            d.Type("Edit1", name + "xxxx");
            d.Type("Edit2", club);
            d.Type("Edit3", "4");
            d.Type("Edit4", model);
            // Read before the button is pressed, so the fields themselves must have stopped at 20
            // characters; a cut made only while saving would not pass.
            for (const char* field : {"Edit1", "Edit2", "Edit4"})
                shown.append(d.Field(field)->text());
            d.Press("BitBtn1");
        }));
        QCOMPARE(shown, (QStringList{name.left(20), club.left(20), model.left(20)}));
        const TParticipant& p = d.State().Participants[1];
        // toStdString gives UTF-8, which matches the stored bytes here only because the three
        // texts are plain ASCII. Texts with umlauts need their Windows-1252 bytes written out, as
        // the next test does.
        QCOMPARE(p.Name, name.left(20).toStdString());
        QCOMPARE(p.Club, club.left(20).toStdString());
        QCOMPARE(p.Model, model.left(20).toStdString());
        QCOMPARE(d.FileTable(), QStringList{name.left(20) + "/4"});
    }

    // Characters outside Windows-1252 are refused as they are typed; others such as
    // "€" and "ß" are stored.
    void charactersOutsideWindows1252() {
        ParticipantDialogFixture d({});
        QStringList messages;
        QVERIFY(!d.Run("Neu1", [&] {
            d.Type("Edit1", QStringLiteral("Jörg Weiß"));
            ParticipantDialogFixture::TypeKeys(d.Field("Edit2"), QStringLiteral("Ω"));
            // Taken before the button is pressed, so the message must come from typing the
            // character and not from the save.
            messages = d.Dialogs().TakeMessages();
            d.Type("Edit2", QStringLiteral("€-Flieger"));
            d.Press("BitBtn1");
        }));
        QCOMPARE(messages, QStringList{UnencodableCharacterMessage(QStringLiteral("Ω"))});
        // The strings are stored with one Windows-1252 byte per character: F6 for "ö", DF for "ß"
        // and 80 for "€". A hexadecimal escape runs on as long as hexadecimal digits follow; here
        // the "r" and the "-" end it.
        QCOMPARE(d.State().Participants[1].Name, std::string("J\xF6rg Wei\xDF"));
        QCOMPARE(d.State().Participants[1].Club, std::string("\x80-Flieger"));
    }

    // Down and up arrows walk through the fields in dialog order, down from the last
    // field to the default button; up in the name field stays there.
    void arrowKeys() {
        ParticipantDialogFixture d({});
        const char* order[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
        QStringList down, up;
        QWidget* afterUpInName = nullptr;
        d.Run("Neu1", [&] {
            // Each key goes straight to the named field, so a wrong step shows up in one place of
            // the list and does not shift the ones after it.
            for (const char* name : order) {
                QTest::keyClick(d.Field(name), Qt::Key_Down);
                down << d.form2->focusWidget()->objectName();
            }
            // Runs from Edit6 (index 5) to Edit2 (index 1). Edit1 is left out because it has no
            // field above it and is checked separately.
            for (int n = 5; n >= 1; --n) {
                QTest::keyClick(d.Field(order[n]), Qt::Key_Up);
                up << d.form2->focusWidget()->objectName();
            }
            QTest::keyClick(d.Field("Edit1"), Qt::Key_Up);
            afterUpInName = d.form2->focusWidget();
        });
        QCOMPARE(down, QStringList({"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "BitBtn1"}));
        QCOMPARE(up, QStringList({"Edit5", "Edit4", "Edit3", "Edit2", "Edit1"}));
        QCOMPARE(afterUpInName, d.Field("Edit1"));
        // Reaching the default button with the arrow key must only focus it, not press it, so
        // nobody was added.
        QCOMPARE(d.State().ParticipantCount, 0);
    }

    // Enter in any field and Alt with the underlined letter press the button.
    void enterAndAltKeysPressTheButton() {
        // The first field, one in the middle and the last stand for all six. The start number is
        // not touched, so the saved entry reads "Anna/0".
        for (const char* field : {"Edit1", "Edit4", "Edit6"}) {
            ParticipantDialogFixture d({});
            QVERIFY(!d.Run("Neu1", [&] {
                d.Type("Edit1", "Anna");
                QTest::keyClick(d.Field(field), Qt::Key_Return);
            }));
            QCOMPARE(d.Table(), QStringList{"Anna/0"});
        }
        {
            ParticipantDialogFixture d({});
            QVERIFY(!d.Run("Neu1", [&] {
                d.Type("Edit1", "Anna");
                // Qt delivers Alt shortcuts only in the active window, so the dialog must be
                // active before the key is sent. If that fails, the callback ends with the dialog
                // open and the outer QVERIFY fails as well.
                d.form2->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(d.form2.get()));
                QTest::keyClick(d.Field("Edit3"), Qt::Key_S, Qt::AltModifier);
                QTRY_VERIFY(!d.form2->isVisible());  // the button is pressed animated
            }));
            QCOMPARE(d.Table(), QStringList{"Anna/0"});
        }
        {
            ParticipantDialogFixture d(ThreeEntries);
            d.Select(3);
            // The answer must be queued before Run, because the question comes up while the dialog
            // is still handling the key.
            d.Dialogs().QueueYesNo(true);
            QVERIFY(!d.Run("Lschen1", [&] {
                d.form2->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(d.form2.get()));
                // The letter is L here because delete mode captions the same button "&Löschen".
                QTest::keyClick(d.Field("Edit1"), Qt::Key_L, Qt::AltModifier);
                QTRY_VERIFY(!d.form2->isVisible());
            }));
            QCOMPARE(d.Table(), QStringList({"Anna/3", "Bernd/5"}));
        }
    }

    // The dialog as it is drawn in its three modes; with QM7_SCREENSHOT_DIR set the
    // pictures are saved there to be looked at.
    void pictures() {
        ParticipantDialogFixture d({{"Bernd Beispiel", 12}, {"Carla", 8}});
        // An entry carries only name and start number, so the other values are written into the
        // table row to give the pictures filled fields.
        d.State().Participants[1].Club = "MFC Wolkenkratzer";
        d.State().Participants[1].Model = "Fieseler Storch";
        d.State().Participants[1].Channel = 35;
        d.State().Participants[1].Noise = 82;
        d.Select(1);
        // An unset variable gives an empty array; the drawing is then still checked, but no file
        // is written.
        const QByteArray directory = qgetenv("QM7_SCREENSHOT_DIR");
        for (const char* item : {"Neu1", "ndern1", "Lschen1"}) {
            QImage picture;
            d.Run(item, [&] {
                if (QString(item) == "Neu1") {
                    d.Type("Edit1", "Anna Neu");
                    d.Type("Edit3", "7");
                }
                // The dialog must be on the screen before it is grabbed. If it does not appear,
                // the picture stays empty and the size comparison below fails.
                QVERIFY(QTest::qWaitForWindowExposed(d.form2.get()));
                picture = d.form2->grab().toImage();
            });
            QCOMPARE(picture.size(), QSize(322, 273));
            // The heading is drawn inside its place.
            const QRect heading(56, 16, 116, 16);
            const QColor background = d.form2->palette().color(QPalette::Window);
            bool drawn = false;
            // right() and bottom() of a QRect are the last pixels inside it, 56 + 116 - 1 = 171
            // and 16 + 16 - 1 = 31, hence the "<=". One pixel that differs from the background is
            // enough, and both loops stop there.
            for (int x = heading.left(); x <= heading.right() && !drawn; ++x) {
                for (int y = heading.top(); y <= heading.bottom() && !drawn; ++y)
                    drawn = picture.pixelColor(x, y) != background;
            }
            QVERIFY2(drawn, item);
            if (!directory.isEmpty()) {
                // The command's name is part of the file name, so the three modes do not overwrite
                // each other.
                QVERIFY(picture.save(QString::fromLocal8Bit(directory) +
                                     QStringLiteral("/qm7_participant_%1.png").arg(item)));
            }
        }
    }
};

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DialogTest)
#include "DialogTest.moc"
