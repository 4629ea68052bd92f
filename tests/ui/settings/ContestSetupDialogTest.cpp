/*
 * Drives the contest setup dialog through its controls and compares the configuration it gives
 * back with one worked out in the test. DialogUnderTest wraps the dialog, finds controls by object
 * name, brings their tab to the front and types or clicks as a user would. The starting values
 * come from the demo contest, from PlainConfig or from OddConfig. Two rules run through the tests:
 * what was not edited comes back exactly, even when it is out of range, and a wrong entry disables
 * OK until it is put right.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <memory>

#include "ContestConfigReader.h"
#include "ContestSetupDialog.h"
#include "KFactorCatalogueReader.h"

using namespace qm7;

namespace {

// The demo contest's catalogues.
struct DemoCatalogues {
    // QM7_DEMO_DIR is a macro that must be defined as a string literal when the test is compiled.
    // The catalogues live in the state member, so the references given out below are valid only as
    // long as this object; the tests keep it in a local variable declared before the dialog.
    DemoCatalogues() { ReadKFactorCatalogues(state, QStringLiteral(QM7_DEMO_DIR)); }
    const TKFactorCatalogue& Build() const { return state.BuildCatalogue; }
    // The dialog takes one catalogue for both flown sections, and the compulsory one is used for
    // it.
    const TKFactorCatalogue& Flight() const { return state.CompulsoryCatalogue; }
    ContestState state;
};

TSectionConfig Section(int32_t rounds, int32_t items, int32_t judges, int32_t bonus, int32_t extra,
                       const std::string& title, const std::string& shortName) {
    // The values are given by position and must follow the order of the fields in TSectionConfig.
    // The empty braces at the end set all default entries to 0.
    TSectionConfig s{rounds, items, judges, bonus, extra, title, shortName, {}};
    // Item i gets entry i: with 8 items, places 1 to 8 hold 1 to 8 and the rest stay 0. The second
    // condition keeps the loop inside the array when the item count is too large.
    for (int i = 1; i <= items && i <= MaxItems; ++i)
        s.DefaultK[i] = i;
    return s;
}

// An ordinary configuration for the edits: every count between its limits.
TContestConfig PlainConfig() {
    TContestConfig c;
    c.Description = "Vereinsmeisterschaft";
    // The sections differ in items, bonus and extra points, so a value that ends up in the wrong
    // section shows in the comparison.
    c.Build = Section(1, 8, 3, 10, 1, "Baubewertung", "Bau");
    c.Compulsory = Section(2, 10, 3, 0, 1, "Pflicht", "Pflicht");
    c.Free = Section(1, 10, 3, 5, 0, "K\xfcr", "K\xfcr");
    return c;
}

// Values only a hand-edited file or a program gives: a bonus above 100 and below 0, extra
// points as 2, default entries beyond the item count and outside the catalogue, the
// unassigned byte 0x81 in a title, a count outside its range.
TContestConfig OddConfig() {
    TContestConfig c = PlainConfig();
    // The blanks at both ends belong to the text and must come back too, next to the unassigned
    // byte 0x81 and the euro sign 0x80.
    c.Description = "  Meisterschaft \x81 \x80 ";
    c.Build.BonusPercent = 150;
    c.Build.ExtraEnabled = 2;
    c.Build.DefaultK[2] = 33;
    // Build has 8 items, so place 12 has no visible row, yet its value must survive.
    c.Build.DefaultK[12] = 7;
    c.Compulsory.BonusPercent = -4;
    c.Compulsory.Title = "Pflicht \x81";
    c.Compulsory.ShortName = " P";
    c.Compulsory.DefaultK[3] = 0;
    // With 0 rounds the section is not held, so its 20 items, above the limit of 15, do not keep
    // the dialog from being accepted.
    c.Free.Rounds = 0;
    c.Free.Items = 20;
    c.Free.DefaultK[15] = -2;
    return c;
}

// Writes a section as text so that a failed comparison prints the values that differ. Latin-1
// gives each byte its own character, so two different byte strings never look the same, not even
// with 0x81 in them. Both strings go into one arg call, so a percent sign in the title cannot be
// taken for the next place marker.
QString Describe(const TSectionConfig& s) {
    QString text =
        QStringLiteral("rounds %1 items %2 judges %3 bonus %4 extra %5 title [%6] short [%7] K")
            .arg(s.Rounds)
            .arg(s.Items)
            .arg(s.Judges)
            .arg(s.BonusPercent)
            .arg(s.ExtraEnabled)
            .arg(QString::fromLatin1(s.Title), QString::fromLatin1(s.ShortName));
    // All places are written, not just those within the item count, because the dialog must also
    // keep the entries beyond it.
    for (int i = 1; i <= MaxItems; ++i)
        text += QLatin1Char(' ') + QString::number(s.DefaultK[i]);
    return text;
}

QString Describe(const TContestConfig& c) {
    return QString::fromLatin1(c.Description) + QLatin1Char('\n') + Describe(c.Build) +
           QLatin1Char('\n') + Describe(c.Compulsory) + QLatin1Char('\n') + Describe(c.Free);
}

// The dialog with its controls found by name; a missing control fails loudly.
class DialogUnderTest {
public:
    DialogUnderTest(const TContestConfig& config, const TKFactorCatalogue& build,
                    const TKFactorCatalogue& flight)
        : dialog(config, build, flight) {}

    template <typename T = QWidget>
    T* Get(const QString& name) {
        // The name is searched through the whole dialog, so it must be unique there; the section
        // prefixes "build", "compulsory" and "free" see to that. With the wrong type for T a
        // control counts as missing, and qFatal ends the program.
        T* widget = dialog.findChild<T*>(name);
        if (widget == nullptr)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QPushButton* Ok() {
        return Get<QDialogButtonBox>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    }
    QString Message() { return Get<QLabel>(QStringLiteral("messageLabel"))->text(); }

    // Shows the tab that holds field, as the user does before using it.
    void Reveal(QWidget* field) {
        auto* tabs = Get<QTabWidget>(QStringLiteral("sectionTabs"));
        // A field outside the tabs, such as the description, lies in none of the pages and leaves
        // the current tab alone.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(field))
                tabs->setCurrentIndex(i);
        }
    }
    // Replaces a field's text as the user does: select all, type.
    void Type(const QString& name, const QString& text) {
        QWidget* field = Get(name);
        Reveal(field);
        // The name may belong to a line edit or to a spin box. For a spin box the text goes into
        // the line edit inside it.
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (edit == nullptr)
            edit = field->findChild<QLineEdit*>();
        // The field is emptied first and then filled one character at a time, so the dialog sees
        // the steps between: typing 15 passes through an empty field and 1. An empty text leaves
        // the field empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Each character as a key press carrying its text, umlauts and arrows too.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void Click(const QString& name) {
        auto* box = Get<QCheckBox>(name);
        Reveal(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }
    // Accepts with "OK"; false when the dialog did not close accepted.
    bool Accept() {
        // A disabled button would ignore the click, so the attempt is reported as failed without
        // one.
        if (!Ok()->isEnabled())
            return false;
        QTest::mouseClick(Ok(), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    }

    ContestSetupDialog dialog;
};

// An edit made in the dialog, and what it does to the configuration passed in.
using EditStep = std::function<void(DialogUnderTest&)>;
using ExpectedChange = std::function<void(TContestConfig&)>;

}  // namespace

// The test tables below store these functions in their columns, and a column type must be known to
// Qt's meta type system. The macro has to stand outside any namespace, hence after the unnamed one
// is closed.
Q_DECLARE_METATYPE(EditStep)
Q_DECLARE_METATYPE(ExpectedChange)

class ContestSetupDialogTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs a function ending in _data before the test of the same name and then calls that
    // test once for each row; the _data functions are not tests themselves. The names must match,
    // or the test gets no rows.
    void unchangedDialogGivesTheConfigBack_data();
    void unchangedDialogGivesTheConfigBack();
    void editsReachTheConfig_data();
    void editsReachTheConfig();
    void invalidInputDisablesOk_data();
    void invalidInputDisablesOk();
    void itemRowsFollowTheCount();
    void entriesShowNumberNameAndK();
    void germanTextsAndCancel();
    void fitsALaptopScreen();
};

void ContestSetupDialogTest::unchangedDialogGivesTheConfigBack_data() {
    // 0 takes the demo contest's configuration, 1 takes OddConfig. Without catalogues every
    // default entry is one the dialog cannot find, and it must be kept all the same.
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("withCatalogues");
    QTest::newRow("demo") << 0 << true;
    QTest::newRow("odd values") << 1 << true;
    QTest::newRow("odd values, no catalogues") << 1 << false;
}

void ContestSetupDialogTest::unchangedDialogGivesTheConfigBack() {
    QFETCH(int, which);
    QFETCH(bool, withCatalogues);
    const TContestConfig config =
        which == 0 ? ReadContestConfig(QStringLiteral(QM7_DEMO_DIR)) : OddConfig();
    const DemoCatalogues demo;
    const TKFactorCatalogue none;
    DialogUnderTest t(config, withCatalogues ? demo.Build() : none,
                      withCatalogues ? demo.Flight() : none);
    t.dialog.show();
    // Even the odd values, such as a bonus of 150, give no message as long as nothing is changed.
    QCOMPARE(t.Message(), QString());
    // Tabs visited and fields focused, nothing typed.
    auto* tabs = t.Get<QTabWidget>(QStringLiteral("sectionTabs"));
    // Goes through the other two tabs and back to the first, since showing a page must not change
    // a value on it.
    for (int tab : {1, 2, 0})
        tabs->setCurrentIndex(tab);
    // In OddConfig these two boxes stand for a bonus of 150 and 20 items, both outside what may be
    // typed. Giving them the focus must not pull the values back to the limit.
    t.Get(QStringLiteral("buildBonusBox"))->setFocus();
    t.Get(QStringLiteral("freeItemsBox"))->setFocus();
    QVERIFY(t.Accept());
    // The text comparison comes first because its failure shows which value differs; the second
    // one then covers the whole configuration with its own operator.
    QCOMPARE(Describe(t.dialog.config()), Describe(config));
    QVERIFY(t.dialog.config() == config);
}

void ContestSetupDialogTest::editsReachTheConfig_data() {
    // One row of the table: what is done in the dialog, and the same change made directly on a
    // configuration. Anything not named in the second function is expected to stay as it was.
    struct Case {
        const char* name;
        EditStep edit;
        ExpectedChange expect;
    };
    static const Case cases[] = {
        {"15 items, new rows offered their own entries",
         [](DialogUnderTest& t) {
             t.Type(QStringLiteral("compulsoryItemsBox"), QStringLiteral("15"));
         },
         [](TContestConfig& c) {
             // Places 11 to 15 held 0 before. A row that appears with no entry is offered the one
             // with its own position, so place 11 gets 11.
             c.Compulsory.Items = 15;
             for (int i = 11; i <= 15; ++i)
                 c.Compulsory.DefaultK[i] = i;
         }},
        {"1 item keeps the entries beyond it",
         [](DialogUnderTest& t) { t.Type(QStringLiteral("buildItemsBox"), QStringLiteral("1")); },
         [](TContestConfig& c) { c.Build.Items = 1; }},
        {"1 judge",
         [](DialogUnderTest& t) { t.Type(QStringLiteral("freeJudgesBox"), QStringLiteral("1")); },
         [](TContestConfig& c) { c.Free.Judges = 1; }},
        {"5 judges",
         [](DialogUnderTest& t) { t.Type(QStringLiteral("buildJudgesBox"), QStringLiteral("5")); },
         [](TContestConfig& c) { c.Build.Judges = 5; }},
        {"0 rounds",
         [](DialogUnderTest& t) {
             t.Type(QStringLiteral("compulsoryRoundsBox"), QStringLiteral("0"));
         },
         [](TContestConfig& c) { c.Compulsory.Rounds = 0; }},
        {"3 rounds",
         [](DialogUnderTest& t) { t.Type(QStringLiteral("freeRoundsBox"), QStringLiteral("3")); },
         [](TContestConfig& c) { c.Free.Rounds = 3; }},
        {"build judging off", [](DialogUnderTest& t) { t.Click(QStringLiteral("buildHeldBox")); },
         [](TContestConfig& c) { c.Build.Rounds = 0; }},
        {"bonus and extra points",
         [](DialogUnderTest& t) {
             // 100 is the highest bonus that may be typed.
             t.Type(QStringLiteral("compulsoryBonusBox"), QStringLiteral("100"));
             t.Click(QStringLiteral("compulsoryExtraBox"));
             t.Click(QStringLiteral("freeExtraBox"));
         },
         [](TContestConfig& c) {
             c.Compulsory.BonusPercent = 100;
             // A click reverses the box: compulsory starts with extra points on and ends at 0,
             // free starts with them off and ends at 1.
             c.Compulsory.ExtraEnabled = 0;
             c.Free.ExtraEnabled = 1;
         }},
        {"umlauts and euro in texts",
         [](DialogUnderTest& t) {
             t.Type(QStringLiteral("descriptionEdit"), QStringLiteral("Süddeutsche Meisterschaft"));
             t.Type(QStringLiteral("freeTitleEdit"), QStringLiteral("Kür Größe €"));
             t.Type(QStringLiteral("buildShortNameEdit"), QStringLiteral("Bäu"));
         },
         [](TContestConfig& c) {
             // The literal is split after the escape because the d that follows is a hex digit and
             // would be read as part of it. The e after the sharp s below needs the same.
             c.Description =
                 "S\xfc"
                 "ddeutsche Meisterschaft";
             c.Free.Title =
                 "K\xfcr Gr\xf6\xdf"
                 "e \x80";
             c.Build.ShortName = "B\xe4u";
         }},
        {"a default entry chosen from the list",
         [](DialogUnderTest& t) {
             auto* box = t.Get<QComboBox>(QStringLiteral("compulsoryEntry4"));
             t.Reveal(box);
             // Each Down key moves the closed list by one entry. Row 4 starts on entry 4, so two
             // keys lead to entry 6.
             QTest::keyClick(box, Qt::Key_Down);
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](TContestConfig& c) { c.Compulsory.DefaultK[4] = 6; }},
        {"a count changed and changed back keeps every entry",
         [](DialogUnderTest& t) {
             // At 12 items the rows 9 to 12 appear with offered entries, at 2 the rows 3 to 8
             // disappear, and at 8 those come back. The result must equal the start: entries 3 to
             // 8 are kept, and the offers for 9 to 12 leave no trace.
             t.Type(QStringLiteral("buildItemsBox"), QStringLiteral("12"));
             t.Type(QStringLiteral("buildItemsBox"), QStringLiteral("2"));
             t.Type(QStringLiteral("buildItemsBox"), QStringLiteral("8"));
         },
         [](TContestConfig&) {}},
    };
    QTest::addColumn<EditStep>("edit");
    QTest::addColumn<ExpectedChange>("expect");
    for (const Case& c : cases)
        QTest::newRow(c.name) << c.edit << c.expect;
}

void ContestSetupDialogTest::editsReachTheConfig() {
    QFETCH(EditStep, edit);
    QFETCH(ExpectedChange, expect);
    const DemoCatalogues demo;
    DialogUnderTest t(PlainConfig(), demo.Build(), demo.Flight());
    t.dialog.show();
    edit(t);
    QCOMPARE(t.Message(), QString());
    QVERIFY(t.Accept());
    // The expected result starts from a new PlainConfig, the same values the dialog was given, and
    // takes only the change of this row. The comparison therefore also catches an edit that
    // disturbs another field.
    TContestConfig expected = PlainConfig();
    expect(expected);
    QCOMPARE(Describe(t.dialog.config()), Describe(expected));
}

void ContestSetupDialogTest::invalidInputDisablesOk_data() {
    // Each row types one value into one field, expects a part of the message and then types a fix
    // that must clear it. The first column selects OddConfig instead of PlainConfig.
    QTest::addColumn<bool>("odd");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fix");
    QTest::newRow("arrow in a title")
        << false << "compulsoryTitleEdit" << QStringLiteral("Pflicht \u2192 1")
        << QStringLiteral("Pflicht, Titel: Das Zeichen \u201E\u2192\u201C kann nicht gespeichert")
        << "Pflicht 1";
    QTest::newRow("arrow in the description")
        << false << "descriptionEdit" << QStringLiteral("Meisterschaft \u2192")
        << QStringLiteral("Bezeichnung des Wettbewerbs: Das Zeichen \u201E\u2192\u201C")
        << "Meisterschaft";
    // The letter U+0141 has no place in Windows-1252, while the ü before it has one and raises no
    // objection.
    QTest::newRow("a short name beyond Windows-1252")
        << false << "freeShortNameEdit" << QStringLiteral("K\u00fcr \u0141")
        << QStringLiteral("K\u00fcr, Kurzname") << QStringLiteral("K\u00fcr");
    // The value typed lies just outside the range and the fix is the limit itself, so both sides
    // of the border are tested: 16 is refused and 15 is taken. The rows for judges, rounds and
    // bonus work the same way.
    QTest::newRow("16 items")
        << false << "buildItemsBox"
        << "16"
        << "Baubewertung: Anzahl der Wertungspunkte 16 liegt nicht zwischen 1 und 15."
        << "15";
    // Items and judges start at 1. Only rounds may be 0, which means that the section is not held.
    QTest::newRow("0 items")
        << false << "freeItemsBox"
        << "0"
        << QStringLiteral("K\u00fcr: Anzahl der Wertungspunkte 0 liegt nicht zwischen 1 und 15.")
        << "1";
    // An empty field has a message of its own, which says that the number is missing and gives the
    // range.
    QTest::newRow("no items") << false << "compulsoryItemsBox"
                              << ""
                              << "Pflicht: Anzahl der Wertungspunkte fehlt; erlaubt sind 1 bis 15."
                              << "7";
    QTest::newRow("6 judges") << false << "compulsoryJudgesBox"
                              << "6"
                              << "Pflicht: Anzahl der Punktwerter 6 liegt nicht zwischen 1 und 5."
                              << "5";
    QTest::newRow("4 rounds") << false << "freeRoundsBox"
                              << "4"
                              << QStringLiteral(
                                     "K\u00fcr: Durchgänge 4 liegt nicht zwischen 0 und 3.")
                              << "3";
    QTest::newRow("bonus 101")
        << false << "buildBonusBox"
        << "101"
        << "Baubewertung: Bonus (Prozent) 101 liegt nicht zwischen 0 und 100."
        << "100";
    // A bonus above 100 kept from the file is taken as it stands, but not written anew
    // with other changes: the writer would refuse it.
    QTest::newRow("kept bonus 150 with another change")
        << true << "buildTitleEdit"
        << "Bau 2026"
        << "Baubewertung: Bonus (Prozent) 150 liegt nicht zwischen 0 und 100."
        << "Baubewertung";
}

void ContestSetupDialogTest::invalidInputDisablesOk() {
    QFETCH(bool, odd);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, fix);
    const DemoCatalogues demo;
    DialogUnderTest t(odd ? OddConfig() : PlainConfig(), demo.Build(), demo.Flight());
    t.dialog.show();
    // OK must be enabled at the start, also with OddConfig, so that the typed value is what
    // disables it.
    QVERIFY(t.Ok()->isEnabled());
    t.Type(field, typed);
    QVERIFY2(t.Message().contains(message), qPrintable(t.Message()));
    QVERIFY(!t.Ok()->isEnabled());
    QVERIFY(!t.Accept());
    // Enter neither closes the dialog nor drops what was typed.
    QWidget* typedInto = t.Get(field);
    QTest::keyClick(typedInto, Qt::Key_Return);
    QVERIFY(t.dialog.isVisible());
    QVERIFY2(t.Message().contains(message), qPrintable(t.Message()));
    // For the row with the kept bonus the fix is the title it had before. The configuration then
    // equals the one passed in again, and the bonus of 150 is accepted once more.
    t.Type(field, fix);
    QCOMPARE(t.Message(), QString());
    QVERIFY(t.Ok()->isEnabled());
}

void ContestSetupDialogTest::itemRowsFollowTheCount() {
    const DemoCatalogues demo;
    DialogUnderTest t(PlainConfig(), demo.Build(), demo.Flight());
    t.dialog.show();
    // Counts the rows shown from the first one on and stops at the first hidden one, so a gap
    // gives too small a number. It asks isHidden, not isVisible, because the rows of a tab in the
    // background are not visible although they belong to the section.
    const auto shownRows = [&t](const QString& prefix) {
        int shown = 0;
        for (int i = 1; i <= MaxItems; ++i) {
            if (!t.Get(prefix + QStringLiteral("Entry%1").arg(i))->isHidden())
                shown = i;
            else
                break;
        }
        return shown;
    };
    QCOMPARE(shownRows(QStringLiteral("build")), 8);
    QCOMPARE(shownRows(QStringLiteral("free")), 10);
    // Goes down, up to the limit, down to a single row and up again, so rows are both hidden and
    // shown. The last count, 9, is checked again at the end.
    for (int count : {3, 15, 1, 9}) {
        t.Type(QStringLiteral("buildItemsBox"), QString::number(count));
        QCOMPARE(shownRows(QStringLiteral("build")), count);
    }
    // The item count of one section must not touch the rows of another.
    QCOMPARE(shownRows(QStringLiteral("free")), 10);
    // A section not held shows its values greyed and keeps them.
    QVERIFY(t.Get(QStringLiteral("buildJudgesBox"))->isEnabled());
    t.Click(QStringLiteral("buildHeldBox"));
    QVERIFY(!t.Get(QStringLiteral("buildJudgesBox"))->isEnabled());
    QVERIFY(!t.Get(QStringLiteral("buildEntry1"))->isEnabled());
    t.Type(QStringLiteral("freeRoundsBox"), QStringLiteral("0"));
    QVERIFY(!t.Get(QStringLiteral("freeTitleEdit"))->isEnabled());
    // The values are read without closing the dialog: turning a section off sets its rounds to 0
    // but leaves its item count, the 9 typed above and the 10 given at the start.
    QCOMPARE(t.dialog.config().Build.Items, 9);
    QCOMPARE(t.dialog.config().Free.Items, 10);
}

void ContestSetupDialogTest::entriesShowNumberNameAndK() {
    const DemoCatalogues demo;
    TContestConfig config = PlainConfig();
    config.Compulsory.DefaultK[2] = 4;
    config.Compulsory.DefaultK[3] = 7;
    config.Build.DefaultK[1] = 12;  // the build catalogue holds 10 entries
    {
        DialogUnderTest t(config, demo.Build(), demo.Flight());
        // The text is made of the entry's number, name and K value, with two blanks between the
        // parts.
        QCOMPARE(t.Get<QComboBox>(QStringLiteral("compulsoryEntry2"))->currentText(),
                 QStringLiteral("4  Looping  (K 7)"));
        QCOMPARE(t.Get<QComboBox>(QStringLiteral("buildEntry1"))->currentText(),
                 QStringLiteral("Eintrag 12 (nicht im Katalog)"));
        QCOMPARE(t.Get<QComboBox>(QStringLiteral("buildEntry6"))->currentText(),
                 QStringLiteral("6  Oberfl\u00e4cheng\u00fcte  (K 10)"));
        // The list offers every entry of the catalogue, the missing one in front.
        QCOMPARE(t.Get<QComboBox>(QStringLiteral("buildEntry1"))->count(), 11);
        QCOMPARE(t.Get<QComboBox>(QStringLiteral("buildEntry2"))->count(), 10);
    }
    {
        // An entry is shown with its own number, not its place in the catalogue.
        TKFactorCatalogue flight;
        flight.Count = 2;
        // Positions 1 and 2 carry the numbers 11 and 14, so showing a position instead of a number
        // would be noticed.
        flight.Numbers[1] = 11;
        flight.KValues[1] = 11;
        flight.Names[1] = "Start";
        flight.Numbers[2] = 14;
        flight.KValues[2] = 7.5;
        flight.Names[2] = "Looping";
        TContestConfig numbered = PlainConfig();
        numbered.Compulsory.DefaultK[1] = 2;
        DialogUnderTest t(numbered, demo.Build(), flight);
        QCOMPARE(t.Get<QComboBox>(QStringLiteral("compulsoryEntry1"))->currentText(),
                 QStringLiteral("14  Looping  (K 7.5)"));
        QVERIFY(t.Accept());
        // The configuration stores the position 2, not the number 14 shown in the list.
        QCOMPARE(t.dialog.config().Compulsory.DefaultK[1], 2);
    }
    DialogUnderTest t(config, TKFactorCatalogue{}, TKFactorCatalogue{});
    // With empty catalogues each entry is shown as missing, under the position stored in the
    // configuration. The dialog can still be accepted and gives the same positions back.
    QCOMPARE(t.Get<QComboBox>(QStringLiteral("compulsoryEntry3"))->currentText(),
             QStringLiteral("Eintrag 7 (nicht im Katalog)"));
    QVERIFY(t.Accept());
    QVERIFY(t.dialog.config() == config);
}

void ContestSetupDialogTest::germanTextsAndCancel() {
    const DemoCatalogues demo;
    DialogUnderTest t(PlainConfig(), demo.Build(), demo.Flight());
    t.dialog.show();
    auto* cancel =
        t.Get<QDialogButtonBox>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel);
    // The button comes from Qt's standard set, whose text depends on the loaded translation, so
    // the German word is checked here.
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(t.Ok()->text(), QStringLiteral("OK"));
    QCOMPARE(t.dialog.windowTitle(), QStringLiteral("Wettbewerb einrichten"));
    // A change is made first, so that Cancel is tested with an edit pending.
    t.Type(QStringLiteral("buildTitleEdit"), QStringLiteral("anders"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(t.dialog.result(), int(QDialog::Rejected));
}

// A laptop screen of 1280 x 800 holds the dialog with its frame and the desktop's panel.
void ContestSetupDialogTest::fitsALaptopScreen() {
    const DemoCatalogues demo;
    TContestConfig config = PlainConfig();
    // 15 items is the highest count allowed and gives the free section its longest list of rows.
    config.Free.Items = 15;
    DialogUnderTest t(config, demo.Build(), demo.Flight());
    t.dialog.show();
    // Leaves 40 pixels of the width and 80 of the height for the frame and the panel.
    QVERIFY2(t.dialog.width() <= 1240 && t.dialog.height() <= 720,
             qPrintable(QStringLiteral("%1 x %2").arg(t.dialog.width()).arg(t.dialog.height())));
    // No label is cut: each gets at least the width its text asks for.
    for (int tab = 0; tab < 3; ++tab) {
        t.Get<QTabWidget>(QStringLiteral("sectionTabs"))->setCurrentIndex(tab);
        for (const QLabel* label : t.dialog.findChildren<QLabel*>()) {
            // Labels that wrap can do with less width than their hint, so only the others are
            // measured, on the tab now in front.
            if (label->isVisibleTo(&t.dialog) && !label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        // Each entry list is at least as wide as a list sized to its entries would be.
        for (const QComboBox* box : t.dialog.findChildren<QComboBox*>()) {
            // The lists on the other tabs are measured when their tab's turn comes.
            if (!box->isVisible())
                continue;
            // A second list with the same font and the same entries serves as the measure. Sized
            // to its contents, its hint is as wide as the longest entry needs, while the dialog's
            // own list might follow another rule.
            QComboBox sized;
            sized.setFont(box->font());
            sized.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            for (int n = 0; n < box->count(); ++n)
                sized.addItem(box->itemText(n));
            QVERIFY2(box->width() >= sized.sizeHint().width(), qPrintable(box->objectName()));
        }
    }
}

// Makes the application object and runs the slots above; the moc output follows because the test
// class is defined in this source file.
QTEST_MAIN(ContestSetupDialogTest)
#include "ContestSetupDialogTest.moc"
