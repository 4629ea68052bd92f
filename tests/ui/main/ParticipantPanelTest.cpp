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
    void emblemsAreTheDrawnOnes();
    void emblemsPaintAsTheWholePictureScaled();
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

// The emblems compiled in are exactly what DrawEmblem draws, whole and in the frames of
// the panel's two pictures, and the panel shows them without copying their pixels.
void ParticipantPanelTest::emblemsAreTheDrawnOnes() {
    const struct {
        QImage compiledIn;
        QImage drawn;
    } cases[] = {
        {GreyEmblem(), DrawEmblem(299, 300, true)},
        {ColouredEmblem(), DrawEmblem(149, 150, false)},
        {GreyEmblemInFrame(), EmblemInFrame(DrawEmblem(299, 300, true), QSize(137, 121))},
        {ColouredEmblemInFrame(), EmblemInFrame(DrawEmblem(149, 150, false), QSize(129, 121))}};
    for (const auto& c : cases) {
        QCOMPARE(c.compiledIn.format(), c.drawn.format());
        QCOMPARE(c.compiledIn.size(), c.drawn.size());
        QVERIFY(c.compiledIn == c.drawn);
    }
    PartFixture f;
    ParticipantPanel panel(f.State(), &f.Client());
    QCOMPARE(f.Get("Image1")->size(), QSize(137, 121));
    QCOMPARE(f.Get("Image2")->size(), QSize(129, 121));
    const QImage shown = f.Get<QLabel>("Image1")->pixmap().toImage();
    QCOMPARE(shown.constBits(), GreyEmblem().constBits());
    QCOMPARE(panel.logoPicture().constBits(), GreyEmblem().constBits());
}

// Copying the picture painted ahead into the frame gives the very pixels that painting the
// whole picture scaled into the frame gives, over an opaque background as on the screen.
void ParticipantPanelTest::emblemsPaintAsTheWholePictureScaled() {
    const struct {
        QImage picture;
        QImage inFrame;
    } emblems[] = {{GreyEmblem(), GreyEmblemInFrame()},
                   {ColouredEmblem(), ColouredEmblemInFrame()}};
    const auto paint = [](EmblemPicture& emblem, QImage::Format format) {
        QImage screen(emblem.size(), format);
        screen.fill(QColor(239, 239, 239));
        emblem.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
        return screen;
    };
    for (const auto& e : emblems) {
        EmblemPicture ahead(e.picture, e.inFrame, nullptr);
        ahead.resize(e.inFrame.size());
        EmblemPicture scaled(e.picture, QImage(), nullptr);
        scaled.resize(e.inFrame.size());
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage shown = paint(ahead, format);
            QCOMPARE(shown, paint(scaled, format));
            QCOMPARE(shown.pixelColor(60, 60).alpha(), 255);
            QVERIFY(shown.pixelColor(60, 60) != QColor(239, 239, 239));
        }
    }
}

QTEST_MAIN(ParticipantPanelTest)
#include "ParticipantPanelTest.moc"
