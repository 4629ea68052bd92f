// What a screen reader finds in the main window: walking the accessible tree from the
// window down, every visible field, button and check box is reached and says what it is,
// and the names follow the items when the section or an item number changes.
#include <QAccessible>
#include <QHash>

#include "MainWindowFixture.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// The name the accessible tree gives each widget it reaches from the window.
QHash<QObject*, QString> AccessibleNames(QWidget& window) {
    QHash<QObject*, QString> names;
    QList<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(&window)};
    while (!open.isEmpty()) {
        QAccessibleInterface* node = open.takeLast();
        if (node == nullptr || !node->isValid())
            continue;
        if (node->object() != nullptr)
            names.insert(node->object(), node->text(QAccessible::Name));
        for (int k = 0; k < node->childCount(); ++k)
            open.append(node->child(k));
    }
    return names;
}

// The controls a user works with: fields, lists, buttons, check boxes.
bool IsControl(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractButton*>(w);
}

void OpenThree(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("drei.dat"), ThreeParticipants);
    f.Start();
    f.OpenContest(f.Path("drei.dat"));
    f.Form().refreshTick();
    f.Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed();
    void namesFollowTheItems();
};

void AccessibleNamesTest::everyControlIsNamed() {
    MainWindowFixture f;
    OpenThree(f);
    const QHash<QObject*, QString> names = AccessibleNames(f.Form());
    int controls = 0;
    for (QWidget* w : f.Form().findChildren<QWidget*>()) {
        if (!w->isVisible() || !IsControl(w) || w->window() != &f.Form())
            continue;
        ++controls;
        QVERIFY2(names.contains(w), qPrintable(w->objectName() + " is not in the tree"));
        QVERIFY2(!names.value(w).trimmed().isEmpty(), qPrintable(w->objectName() + " has no name"));
    }
    QVERIFY(controls >= 40);  // the build sheet: 3 rows of 5 judges and more

    // Build judging: items 1 to 3 of the catalogue, five judges, bonus, extra points.
    const struct {
        const char* control;
        const char* name;
    } expected[] = {
        {"Edit3", "Nummer, Farbgebung"},
        {"Edit16", "Seitenansicht, Punktwerter 1"},
        {"Edit33", "Farbgebung, Punktwerter 2"},
        {"Edit78", "Farbgebung, Punktwerter 5"},
        {"CheckBox1", "Bonus"},
        {"Edit91", "Zusatzpunkte 1"},
        {"Edit93", "Zusatzpunkte 3"},
        {"BitBtn2", "Speichern"},
        {"BitBtn4", "Berechnen"},
        {"BitBtn1", "Löschen"},
        {"BitBtn3", "Abbruch"},
        {"Button_Bau", "Baubewertung"},
        {"Button_Pflicht2", "Pflicht 2"},
        {"Button_Kuer1", "Kür 1"},
        {"Edit142", "Name"},
        {"Edit143", "Verein"},
        {"Edit144", "Startnummer"},
        {"Edit148", "Platz"},
    };
    for (const auto& e : expected)
        QCOMPARE(names.value(f.Get(e.control)), QString::fromUtf8(e.name));
    // The list says the participant chosen; its field says what it is for, and the list is
    // labelled by its caption.
    auto* list = f.Get<QComboBox>("ComboBox1");
    QCOMPARE(names.value(list->lineEdit()), QStringLiteral("Teilnehmer auswählen"));
    QStringList labels;
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{QStringLiteral("Teilnehmer Auswählen")});
    // The sums tell what they add up, besides the number they show.
    QCOMPARE(f.Get("Label43")->accessibleDescription(), QStringLiteral("Summe, Punktwerter 2"));
    QCOMPARE(f.Get("Gesamtsumme_s")->accessibleDescription(), QStringLiteral("Gesamtsumme"));
}

// A switch of section names the rows by the round's items; a new item number names its
// row by the catalogue entry.
void AccessibleNamesTest::namesFollowTheItems() {
    MainWindowFixture f;
    OpenThree(f);
    f.Click("Button_pflicht1");
    for (int j = 1; j <= 5; ++j) {
        const QString item = f.Text("Label2");
        QVERIFY(!item.isEmpty());
        QCOMPARE(AccessibleNames(f.Form()).value(f.Get(QStringLiteral("Edit%1").arg(2 + 15 * j))),
                 QStringLiteral("%1, Punktwerter %2").arg(item).arg(j));
    }
    const QHash<QObject*, QString> inPflicht = AccessibleNames(f.Form());
    for (auto it = inPflicht.begin(); it != inPflicht.end(); ++it) {
        if (it.key()->isWidgetType() && static_cast<QWidget*>(it.key())->isVisible())
            QVERIFY(!it.value().startsWith(QStringLiteral("Farbgebung")));
    }

    f.Click("Button_Bau");
    f.Type("Edit1", "5");
    f.Leave("Edit1");
    const QHash<QObject*, QString> names = AccessibleNames(f.Form());
    QCOMPARE(names.value(f.Get("Edit1")), QStringLiteral("Nummer, Cockpit"));
    QCOMPARE(names.value(f.Get("Edit46")), QStringLiteral("Cockpit, Punktwerter 3"));
    QCOMPARE(names.value(f.Get("Edit17")), QStringLiteral("Draufsicht, Punktwerter 1"));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
