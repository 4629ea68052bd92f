// The catalogue dialog driven as a user does: values typed into the cells, entries added
// and removed, a used entry refused with who uses it, wrong values keeping OK disabled.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "CatalogueDialog.h"
#include "ScriptedDialogs.h"

using namespace qm7;

namespace {

// Rounds and items of a section, with one judge.
void SetShape(TSectionConfig& s, int rounds, int items) {
    s.Rounds = rounds;
    s.Items = items;
    s.Judges = 1;
}

// A catalogue whose values need care: fractions, a tiny K value, numbers out of order,
// umlauts and a byte Windows-1252 leaves unassigned.
CatalogueRead MakeCatalogue(int count, bool flight) {
    // Every third value here differs from its neighbours on purpose, and the arrays are filled
    // from index 1, as the catalogue counts its entries. A count of 0 skips the loop and gives an
    // empty catalogue that still has its title and multipliers.
    CatalogueRead c;
    c.Title = flight ? "Flugfiguren \xC4nderung" : "Bauwertung";
    c.Multiplier = 1.25;
    c.RoundMultiplier = flight ? 0.5 : 1.0;
    c.Complete = true;
    c.Catalogue.Count = count;
    for (int k = 1; k <= count; ++k) {
        // Entry 2 carries number 17, the others their position, so a test can tell a number from a
        // position. With 6 entries 17 is the largest number. From 17 entries on it occurs twice,
        // at positions 2 and 17.
        c.Catalogue.Numbers[k] = k == 2 ? 17 : k;
        // Entry 3 gets 0.1, entry 4 gets 0.00001 and the others their position plus a half, so
        // entry 5 has 5.5. The distinct values show which entry stands where after a removal.
        c.Catalogue.KValues[k] = k == 3 ? 0.1 : k == 4 ? 1e-5 : k + 0.5;
        c.Catalogue.Names[k] = "Figur " + std::to_string(k) + (k == 1 ? " \xFC\x81" : "");
    }
    return c;
}

// Flight entry 2 is a default entry and flown by Jürgen; build entry 1 is used by nobody.
std::unique_ptr<ContestState> MakeState() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    SetShape(c.Build, 1, 1);
    SetShape(c.Compulsory, 1, 2);
    SetShape(c.Free, 1, 1);
    // DefaultK and KIndex hold positions in a catalogue, counted from 1, not the entries' own
    // numbers: position 2 is the entry numbered 17. Compulsory and free both point into the flight
    // catalogue.
    c.Build.DefaultK[1] = 2;
    c.Compulsory.DefaultK[1] = 1;
    c.Compulsory.DefaultK[2] = 2;
    // Puts flight entry 5 in use too. Together with the values below, flight entries 1, 2 and 5
    // are used and 3, 4 and 6 are free to be removed.
    c.Free.DefaultK[1] = 5;
    state->ParticipantCount = 1;
    TParticipant& p = state->Participants[1];
    p.Name = "J\xFCrgen Wei\xDF";
    p.Build.KIndex[1] = 2;
    p.Compulsory[1].KIndex[1] = 1;
    p.Compulsory[1].KIndex[2] = 2;
    p.Free[1].KIndex[1] = 2;
    return state;
}

// Types text key by key, any character (QTest's keys are ASCII only).
void TypeKeys(QWidget* edit, const QString& text) {
    // The line edit inserts the text an event carries, so the key code can stay unknown. The text
    // goes in at the cursor and nothing is cleared first: "5" typed behind "1.25" gives "1.255".
    // The events are sent, not posted, so each character is handled before the next one.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// Complete is left out and has to be checked apart. The K values and multipliers are compared
// exactly, without a tolerance, so a value that changes on its way through the cell texts is
// noticed.
bool SameCatalogue(const CatalogueRead& a, const CatalogueRead& b) {
    return a.Title == b.Title && a.Catalogue == b.Catalogue && a.Multiplier == b.Multiplier &&
           a.RoundMultiplier == b.RoundMultiplier;
}

// The dialog under test with all it is given. The build and flight members stay as they were read,
// so a test can compare them with what the dialog gives back.
struct Fixture {
    Fixture(int buildCount = 4, int flightCount = 6)
        : build(MakeCatalogue(buildCount, false)),
          flight(MakeCatalogue(flightCount, true)),
          state(MakeState()),
          dialog(build, flight, *state, dialogs) {
        // Shown so that the pages are laid out and the controls take clicks and open editors as
        // they do on the screen.
        dialog.show();
    }
    QWidget* page(const char* name) {
        auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no page %s", name);
        return w;
    }
    template <typename T>
    T* control(const char* pageName, const char* name) {
        // Searched below the page, not below the dialog, because both pages use the same names,
        // such as "entries" and "addButton". A missing control ends the program at once through
        // qFatal instead of failing later on a null pointer.
        auto* w = page(pageName)->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s in %s", name, pageName);
        return w;
    }
    QTableWidget* table(const char* pageName) { return control<QTableWidget>(pageName, "entries"); }
    void click(const char* pageName, const char* button) {
        QTest::mouseClick(control<QPushButton>(pageName, button), Qt::LeftButton);
    }
    // Types text into a cell through its editor, as a user does, and confirms it.
    void type(const char* pageName, int row, int column, const QString& text) {
        QTableWidget* t = table(pageName);
        // Rows and columns count from 0, so row 2 is entry 3; the columns are number, name and K
        // value.
        t->setCurrentCell(row, column);
        t->editItem(t->item(row, column));
        // While a cell is being edited its editor is found as the index widget of that cell.
        // Without an open editor there is nothing to type into, and the test stops.
        auto* editor = qobject_cast<QLineEdit*>(t->indexWidget(t->model()->index(row, column)));
        if (!editor)
            qFatal("no editor for %d/%d", row, column);
        // The editor opens with the cell's old text, and TypeKeys only inserts. With an empty text
        // the cell is thus left empty, which the test of wrong values needs.
        editor->clear();
        TypeKeys(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the editor's text queued
    }
    bool okEnabled() { return dialog.findChild<QPushButton*>("okButton")->isEnabled(); }
    QString messageLine() { return dialog.findChild<QLabel*>("messageLine")->text(); }

    // Members are built in this order and destroyed in reverse. The dialog is constructed from the
    // four above it, so it must stay the last one.
    CatalogueRead build;
    CatalogueRead flight;
    std::unique_ptr<ContestState> state;
    ScriptedDialogs dialogs;
    CatalogueDialog dialog;
};

std::vector<int> Identity(int count) {
    // The positions of an unchanged catalogue: the index is the old position, the value the new
    // one. Index 0 is unused and holds 0, so a count of 3 gives 0, 1, 2, 3 and a count of 0 gives
    // a single 0.
    std::vector<int> positions(static_cast<std::size_t>(count) + 1, 0);
    for (int p = 1; p <= count; ++p)
        positions[static_cast<std::size_t>(p)] = p;
    return positions;
}

}  // namespace

// Each private slot is one test run by QtTest. All of them build their own Fixture, so no edit or
// message carries over from one test to the next.
class CatalogueDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsBothCataloguesWithTheirFields() {
        Fixture f;
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Koeffizienten"));
        auto* tabs = f.dialog.findChild<QTabWidget*>("tabs");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Baubewertung (bau_koeff.ini)"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Flugfiguren (flug_koeff.ini)"));
        QTableWidget* t = f.table("flightPage");
        QCOMPARE(t->rowCount(), 6);
        const QStringList headers = {"Nr.", "Bezeichnung", "K-Faktor"};
        for (int c = 0; c < 3; ++c)
            QCOMPARE(t->horizontalHeaderItem(c)->text(), headers[c]);
        // The bytes 0xFC and 0x81 arrive as U+00FC and U+0081: the unassigned byte is shown as the
        // control character of the same value, so that it can be turned back when the catalogue is
        // read out.
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Figur 1 \u00FC\u0081"));
        QCOMPARE(t->item(1, 0)->text(), QStringLiteral("17"));
        QCOMPARE(t->item(2, 2)->text(), QStringLiteral("0.1"));
        QCOMPARE(f.control<QLineEdit>("flightPage", "multiplier")->text(), QStringLiteral("1.25"));
        QCOMPARE(f.control<QLineEdit>("flightPage", "roundMultiplier")->text(),
                 QStringLiteral("0.5"));
        QCOMPARE(f.control<QLineEdit>("flightPage", "title")->text(),
                 QStringLiteral("Flugfiguren \u00C4nderung"));
        // The build catalogue has no round multiplier.
        QVERIFY(!f.page("buildPage")->findChild<QLineEdit*>("roundMultiplier"));
        // A catalogue that is valid as read can be accepted without any edit.
        QVERIFY(f.okEnabled());
        QVERIFY(f.messageLine().isEmpty());
    }

    void acceptedUneditedGivesTheCataloguesAsRead() {
        // An ordinary size, both catalogues at their limit of 20 and 40 entries, and both empty.
        // The full ones also hold number 17 twice, which must not keep the dialog from closing.
        for (const auto& [buildCount, flightCount] :
             {std::pair{4, 6}, std::pair{20, 40}, std::pair{0, 0}}) {
            Fixture f(buildCount, flightCount);
            QTest::mouseClick(f.dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
            QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
            QVERIFY(SameCatalogue(f.dialog.build(), f.build));
            QVERIFY(SameCatalogue(f.dialog.flight(), f.flight));
            // Checked here because SameCatalogue does not look at it.
            QVERIFY(f.dialog.build().Complete);
            QCOMPARE(f.dialog.buildPositions(), Identity(buildCount));
            QCOMPARE(f.dialog.flightPositions(), Identity(flightCount));
        }
    }

    void addChangeAndRemoveEntries() {
        Fixture f;
        // Changed: a K value and a name; the multiplier.
        f.type("flightPage", 0, 2, QStringLiteral("9.75"));
        f.type("flightPage", 2, 1, QStringLiteral("Kubanische Acht"));
        // Typed without clearing the field, so the 5 lands behind 1.25 and the multiplier becomes
        // 1.255.
        TypeKeys(f.control<QLineEdit>("flightPage", "multiplier"), QStringLiteral("5"));
        // Added: numbered after the largest number, needs its K value.
        f.click("flightPage", "addButton");
        QTableWidget* t = f.table("flightPage");
        QCOMPARE(t->rowCount(), 7);
        QCOMPARE(t->item(6, 0)->text(), QStringLiteral("18"));
        // The new row has no K value yet, and OK stays disabled until one is typed two steps
        // further down.
        QVERIFY(!f.okEnabled());
        f.type("flightPage", 6, 1, QStringLiteral("Sturzflug über dem Platz"));
        f.type("flightPage", 6, 2, QStringLiteral("6"));
        QVERIFY2(f.okEnabled(), qPrintable(f.messageLine()));
        // Removed: the unused entry at position 4; those after it move up.
        t->setCurrentCell(3, 1);
        f.click("flightPage", "removeButton");
        QCOMPARE(t->rowCount(), 6);
        QVERIFY(f.dialogs.Messages().isEmpty());

        const CatalogueRead flight = f.dialog.flight();
        const TKFactorCatalogue& c = flight.Catalogue;
        QCOMPARE(c.Count, 6);
        QCOMPARE(flight.Multiplier, 1.255);
        QCOMPARE(c.KValues[1], 9.75);
        QCOMPARE(c.Names[3], std::string("Kubanische Acht"));
        // Entry 5 has moved up to position 4 and keeps its own number 5 and K value 5.5; a removal
        // does not renumber.
        QCOMPARE(c.Numbers[4], 5);
        QCOMPARE(c.KValues[4], 5.5);
        QCOMPARE(c.Numbers[6], 18);
        // The literal is split because the b of "ber" is a hex digit and would be read as part of
        // the escape.
        QCOMPARE(c.Names[6], std::string("Sturzflug \xFC"
                                         "ber dem Platz"));
        QCOMPARE(c.KValues[6], 6.0);
        QCOMPARE(c.Names[7], std::string());  // nothing left behind the last entry
        // Old position to new: 1 to 3 stay, 4 is gone and gets 0, 5 becomes 4 and 6 becomes 5. The
        // added entry has no old position, so the list ends with the six entries read at the
        // start.
        QCOMPARE(f.dialog.flightPositions(), (std::vector<int>{0, 1, 2, 3, 0, 4, 5}));
        // The build catalogue is untouched.
        QVERIFY(SameCatalogue(f.dialog.build(), f.build));
    }

    void removingAUsedEntryIsRefusedWithItsUsers() {
        Fixture f;
        QTableWidget* t = f.table("flightPage");
        // Row 1 is entry 2, used as the second compulsory default and by Jürgen in both flown
        // rounds. The message has to name all three uses.
        t->setCurrentCell(1, 1);
        f.click("flightPage", "removeButton");
        QCOMPARE(t->rowCount(), 6);
        QCOMPARE(f.dialogs.Messages().size(), 1);
        const QString message = f.dialogs.Messages().first();
        QVERIFY2(message.contains(QStringLiteral("\u201EFigur 2\u201C (Nr. 17)")),
                 qPrintable(message));
        for (const char* user : {"Vorgabe Pflicht, Figur 2", "Jürgen Weiß: Pflicht 1, Figur 2",
                                 "Jürgen Weiß: Kür 1, Figur 1"})
            QVERIFY2(message.contains(QString::fromUtf8(user)), qPrintable(message));
        // A refused removal leaves every position as it was.
        QCOMPARE(f.dialog.flightPositions(), Identity(6));

        // An unused one goes; in the build catalogue entry 2 is used, entry 1 is not.
        QTableWidget* b = f.table("buildPage");
        b->setCurrentCell(1, 0);
        f.click("buildPage", "removeButton");
        QCOMPARE(b->rowCount(), 4);
        // The messages of one fixture add up, so the second refusal is the last of two.
        QCOMPARE(f.dialogs.Messages().size(), 2);
        QVERIFY(f.dialogs.Messages().last().contains(
            QStringLiteral("Vorgabe Baubewertung, Wertungspunkt 1")));
        b->setCurrentCell(0, 0);
        f.click("buildPage", "removeButton");
        QCOMPARE(b->rowCount(), 3);
        // Entry 1 is gone and gets 0; entries 2 to 4 move up to 1 to 3.
        QCOMPARE(f.dialog.buildPositions(), (std::vector<int>{0, 0, 1, 2, 3}));
    }

    void wrongValuesDisableOk() {
        // The cells count rows from 0 and the messages count entries from 1, so cell 2/2 is
        // reported as "Eintrag 3, K-Faktor". A comma is no decimal sign here, and an empty field
        // has a message of its own.
        const struct {
            const char* field;  // a cell "row/column" or a line edit of the flight page
            QString typed;
            QString message;
        } cases[] = {
            {"2/2", "abc", "Eintrag 3, K-Faktor: \u201Eabc\u201C ist keine Zahl"},
            {"2/2", "1,5", "Eintrag 3, K-Faktor: \u201E1,5\u201C ist keine Zahl"},
            {"2/2", "-1", "Eintrag 3: Der K-Faktor muss eine Zahl ab 0 sein."},
            {"2/2", "", "Eintrag 3, K-Faktor: Bitte eine Zahl eingeben."},
            {"0/0", "x1", "Eintrag 1, Nr.: 'x1' ist kein gültiger Integerwert"},
            {"0/0", "-3", "Eintrag 1: Die Nummer darf nicht negativ sein."},
            {"multiplier", "", "Multiplikator: Bitte eine Zahl eingeben."},
            {"roundMultiplier", "-0.5", "Ein Multiplikator muss eine Zahl ab 0 sein."},
        };
        for (const auto& c : cases) {
            // A new dialog for each case, so that an earlier wrong value cannot be what disables
            // OK.
            Fixture f;
            const QString field = QString::fromLatin1(c.field);
            if (field.contains(QLatin1Char('/'))) {
                f.type("flightPage", field.section('/', 0, 0).toInt(),
                       field.section('/', 1).toInt(), c.typed);
            } else {
                auto* edit = f.control<QLineEdit>("flightPage", c.field);
                edit->clear();
                TypeKeys(edit, c.typed);
            }
            QVERIFY2(!f.okEnabled(), c.field);
            QVERIFY2(f.messageLine().contains(c.message), qPrintable(f.messageLine()));
            // Both tabs can hold a wrong value, so the message must also tell which catalogue it
            // means.
            QVERIFY2(f.messageLine().contains(QStringLiteral("flug_koeff.ini")),
                     qPrintable(f.messageLine()));
        }

        // Put right again, OK comes back.
        Fixture f;
        f.type("flightPage", 2, 2, QStringLiteral("abc"));
        QVERIFY(!f.okEnabled());
        // An exponent is a valid way to write a number: 2.5e1 is read as 25.
        f.type("flightPage", 2, 2, QStringLiteral("2.5e1"));
        QVERIFY(f.okEnabled());
        QVERIFY(f.messageLine().isEmpty());
        QCOMPARE(f.dialog.flight().Catalogue.KValues[3], 25.0);
    }

    void addingStopsAtTheLimitOfEachFile() {
        for (const auto& [page, limit] :
             {std::pair{"buildPage", 20}, std::pair{"flightPage", 40}}) {
            // One entry below each limit, so a single click reaches 20 or 40 and must disable the
            // button.
            Fixture f(19, 39);
            QVERIFY(f.control<QPushButton>(page, "addButton")->isEnabled());
            f.click(page, "addButton");
            QCOMPARE(f.table(page)->rowCount(), limit);
            QVERIFY(!f.control<QPushButton>(page, "addButton")->isEnabled());
        }
    }

    void typedCharacterOutsideTheCodePageIsRefused() {
        Fixture f;
        f.type("buildPage", 0, 1, QStringLiteral("Rumpf \u20AC \u0101"));
        // The euro sign has a place in Windows-1252, byte 0x80, and stays. The a with a macron has
        // none and is dropped as it is typed, with one message, while the blank before it remains.
        QCOMPARE(f.table("buildPage")->item(0, 1)->text(), QStringLiteral("Rumpf \u20AC "));
        QCOMPARE(f.dialogs.Messages().size(), 1);
        QVERIFY(f.dialogs.Messages().first().contains(QStringLiteral("\u0101")));
        QCOMPARE(f.dialog.build().Catalogue.Names[1], std::string("Rumpf \x80 "));
    }

    // The dialog fits a 1280×800 screen, nothing cut; the picture is kept for a look.
    void fitsTheSmallScreen() {
        // Both catalogues full, the largest content the tables can have.
        Fixture f(20, 40);
        QVERIFY(f.dialog.frameGeometry().width() <= 1280);
        QVERIFY(f.dialog.frameGeometry().height() <= 800 - 40);
        // A window smaller than its minimum size hint would squeeze or cut its controls.
        QVERIFY(f.dialog.width() >= f.dialog.minimumSizeHint().width());
        QVERIFY(f.dialog.height() >= f.dialog.minimumSizeHint().height());
        auto* tabs = f.dialog.findChild<QTabWidget*>("tabs");
        QVERIFY(tabs->tabBar()->sizeHint().width() <= tabs->width());
        for (const char* page : {"buildPage", "flightPage"}) {
            // Each page is brought to the front and its events are processed first, so that its
            // table is measured after the layout has run.
            tabs->setCurrentWidget(f.page(page));
            QCoreApplication::processEvents();
            QTableWidget* t = f.table(page);
            // The length is the sum of the column widths; if it were larger than the viewport, the
            // table would have to scroll sideways.
            QVERIFY2(t->horizontalHeader()->length() <= t->viewport()->width(), page);
        }
        for (QLabel* label : f.dialog.findChildren<QLabel*>()) {
            // Labels that wrap may be narrower than their hint, and hidden ones need not have
            // their final size, so both are passed over.
            if (label->isVisible() && !label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        const QString picture = qEnvironmentVariable("QM7_CATALOGUE_PICTURE");
        // A picture is saved only when the variable names a file; a failed save then fails the
        // test.
        if (!picture.isEmpty())
            QVERIFY(f.dialog.grab().save(picture));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in a source file,
// not in a header.
QTEST_MAIN(CatalogueDialogTest)
#include "CatalogueDialogTest.moc"
