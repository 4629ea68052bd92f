// The participant panel on its own: fields and placings of a participant, the list from
// the table, a pick by the list or by typed text that reaches the window as an entry
// index, and the two emblems.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "Emblems.h"
#include "ParticipantPanel.h"
#include "PartsFixture.h"

using namespace qm7;
using namespace qm7::testing;

class ParticipantPanelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheParticipantAndTheList();
    void picksByListAndByTypedText();
    void emblemsSwapOnClick();
    void emblemsAreDrawnAtTheScaleShown();
};

void ParticipantPanelTest::showsTheParticipantAndTheList() {
    PartFixture f;
    f.SelectAnna();
    f.State().CurrentParticipant.Club = "Modellflugverein Oberschwaben e.V.";
    f.State().CurrentParticipant.StartNumber = 17;
    ParticipantPanel panel(f.State(), &f.Client());
    panel.showHeading(1);
    panel.showParticipant(f.State().CurrentParticipant);
    panel.showPlaces(QStringLiteral("G:1 B:2 F:3"));
    QCOMPARE(f.Get<QLabel>("Label24")->text(), QStringLiteral("Teilnehmer Nr. 1"));
    QCOMPARE(f.Get<QLineEdit>("Edit142")->text(), QStringLiteral("Anna"));
    QCOMPARE(f.Get<QLineEdit>("Edit143")->text(),
             QStringLiteral("Modellflugverein Oberschwaben e.V."));
    QCOMPARE(f.Get<QLineEdit>("Edit143")->cursorPosition(), 0);  // its beginning in sight
    QCOMPARE(f.Get<QLineEdit>("Edit144")->text(), QStringLiteral("17"));
    QCOMPARE(f.Get<QLineEdit>("Edit148")->text(), QStringLiteral("G:1 B:2 F:3"));
    panel.showPlaces(QString());
    QCOMPARE(f.Get<QLineEdit>("Edit148")->text(), QString());
    panel.clearFields();
    QCOMPARE(f.Get<QLineEdit>("Edit142")->text(), QStringLiteral(" "));

    panel.fillList();
    panel.showCurrentInList();
    auto* list = f.Get<QComboBox>("ComboBox1");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("Anna"));
    f.State().CurrentNumber = 0;  // nobody selected: no entry
    panel.showCurrentInList();
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
}

void ParticipantPanelTest::picksByListAndByTypedText() {
    PartFixture f;
    f.SelectAnna();
    f.State().Participants[3].StartNumber = 42;
    ParticipantPanel panel(f.State(), &f.Client());
    panel.fillList();
    panel.showCurrentInList();
    QSignalSpy picked(&panel, &ParticipantPanel::entryPicked);
    auto* list = f.Get<QComboBox>("ComboBox1");
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), 1);
    // The panel does not change the selection itself: that is the window's answer.
    QCOMPARE(f.State().CurrentNumber, 1);

    // Enter on typed text: part of a name, or the start number.
    const struct {
        const char* typed;
        int entry;
    } cases[] = {{"bern", 1}, {"42", 2}, {"carla", 2}};
    for (const auto& c : cases) {
        picked.clear();
        list->lineEdit()->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), c.entry);
    }
    // Text that finds nobody, or the one selected, picks nothing and shows the name again.
    for (const char* typed : {"zzz", "anna"}) {
        picked.clear();
        list->lineEdit()->setText(QString::fromLatin1(typed));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(picked.count(), 0);
        QCOMPARE(list->currentText(), QStringLiteral("Anna"));
    }
}

void ParticipantPanelTest::emblemsSwapOnClick() {
    PartFixture f;
    ParticipantPanel panel(f.State(), &f.Client());
    QVERIFY(f.Shown("Image2"));
    emit f.Get<EmblemPicture>("Image2")->clicked();
    QVERIFY(!f.Shown("Image2"));
    QVERIFY(f.Shown("Image1"));
    QCOMPARE(panel.logoPicture().size(), QSize(299, 300));
}

// Each emblem is drawn into its frame at the screen's scale: at twice the scale with twice
// the pixels, the very picture DrawEmblem draws at that size, not the one of single scale
// enlarged; the frame's rest stays clear.
void ParticipantPanelTest::emblemsAreDrawnAtTheScaleShown() {
    PartFixture f;
    ParticipantPanel panel(f.State(), &f.Client());
    const struct {
        const char* name;
        bool grey;
        QSize frame;
    } emblems[] = {{"Image1", true, QSize(137, 121)}, {"Image2", false, QSize(129, 121)}};
    for (const auto& e : emblems) {
        auto* emblem = f.Get<EmblemPicture>(e.name);
        QCOMPARE(emblem->size(), e.frame);
        const QImage single = DrawEmblem(120, 121, e.grey);
        for (const int ratio : {1, 2}) {
            QImage screen(e.frame * ratio, QImage::Format_ARGB32_Premultiplied);
            screen.setDevicePixelRatio(ratio);
            screen.fill(Qt::transparent);
            emblem->render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
            screen.setDevicePixelRatio(1);
            const QImage drawn = DrawEmblem(120 * ratio, 121 * ratio, e.grey);
            QCOMPARE(screen.copy(QRect(QPoint(0, 0), drawn.size())), drawn);
            QCOMPARE(screen.pixelColor(screen.width() - 1, 0).alpha(), 0);
            if (ratio == 2)
                QVERIFY(drawn != single.scaled(drawn.size(), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));
        }
    }
}

QTEST_MAIN(ParticipantPanelTest)
#include "ParticipantPanelTest.moc"
