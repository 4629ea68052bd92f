// The section chooser on its own: the buttons the configuration holds, captions cut to
// fit with the round number kept, a click that chooses, a mark that does not.
#include <QRadioButton>
#include <QSignalSpy>

#include "PartsFixture.h"
#include "SectionChooser.h"

using namespace qm7;
using namespace qm7::testing;

class SectionChooserTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsFollowTheConfiguration();
    void selectChoosesOnceMarkChoosesNothing();
};

void SectionChooserTest::buttonsFollowTheConfiguration() {
    PartFixture f;
    TContestConfig config = f.State().Config;
    config.Build.Rounds = 0;
    config.Compulsory.Rounds = 3;
    config.Compulsory.Title = "Pflichtprogramm nach Regelwerk";
    config.Free.Rounds = 1;
    config.Free.Title = "K\xFCr";
    SectionChooser chooser(&f.Client());
    chooser.setCaptions(config);
    QVERIFY(!f.Shown("Button_Bau"));
    for (const char* name :
         {"Button_pflicht1", "Button_Pflicht2", "Button_Pflicht3", "Button_Kuer1"})
        QVERIFY2(f.Shown(name), name);
    QVERIFY(!f.Shown("Button_Kuer2"));
    QVERIFY(!f.Shown("Button_Kuer3"));
    // A long title is cut, the round number stays; one round has no number.
    auto* second = f.Get<QRadioButton>("Button_Pflicht2");
    QVERIFY(second->text().endsWith(QStringLiteral("… 2")));
    QCOMPARE(second->toolTip(), QStringLiteral("Pflichtprogramm nach Regelwerk 2"));
    QCOMPARE(f.Get<QRadioButton>("Button_Kuer1")->text(), QStringLiteral("Kür"));
}

void SectionChooserTest::selectChoosesOnceMarkChoosesNothing() {
    PartFixture f;
    SectionChooser chooser(&f.Client());
    QSignalSpy chosen(&chooser, &SectionChooser::sectionChosen);
    QVERIFY(f.Get<QRadioButton>("Button_Bau")->isChecked());  // as designed

    chooser.select(SectionFree, 2);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0), (QList<QVariant>{SectionFree, 2}));
    chooser.select(SectionFree, 2);  // already selected: nothing
    QCOMPARE(chosen.count(), 1);

    chooser.mark(SectionCompulsory, 3);
    QCOMPARE(chosen.count(), 1);
    QVERIFY(f.Get<QRadioButton>("Button_Pflicht3")->isChecked());
    QVERIFY(!f.Get<QRadioButton>("Button_Kuer2")->isChecked());

    f.Get<QRadioButton>("Button_Bau")->click();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1), (QList<QVariant>{SectionBuild, 1}));
    QCOMPARE(chooser.focusChain().size(), 7);
}

QTEST_MAIN(SectionChooserTest)
#include "SectionChooserTest.moc"
