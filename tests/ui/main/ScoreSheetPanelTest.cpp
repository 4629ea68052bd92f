// The score sheet on its own: its layout follows the section and goes back again, it
// shows and reads the working copy, computes, undoes and saves, and refuses without a
// participant or with a faulty field.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "ButtonIcons.h"
#include "PartsFixture.h"
#include "ScoreComputation.h"
#include "ScoreSheetPanel.h"
#include "SheetGeometry.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// The points field of row i, judge j.
QString PointField(int row, int judge) {
    return QStringLiteral("Edit%1").arg(15 + row + 15 * (judge - 1));
}

}  // namespace

class ScoreSheetPanelTest : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsTheSectionBothWays_data();
    void layoutFollowsTheSectionBothWays();
    void showsComputesUndoesAndSaves();
    void refusesWithoutParticipantOrWithFaultyField();
    void buttonsShowTheirPictures();
    void buttonPicturesAreDrawnAtTheScaleAsked();
};

void ScoreSheetPanelTest::layoutFollowsTheSectionBothWays_data() {
    QTest::addColumn<QList<int>>("sections");
    // Build (3 items, 5 judges, bonus, extras) and free (2 items, 4 judges, neither), in
    // both orders and back, so that rows and columns shown before are hidden and
    // hidden ones shown again.
    QTest::newRow("build, free, build") << QList<int>{SectionBuild, SectionFree, SectionBuild};
    QTest::newRow("free, build, free") << QList<int>{SectionFree, SectionBuild, SectionFree};
    QTest::newRow("free, compulsory") << QList<int>{SectionFree, SectionCompulsory};
}

void ScoreSheetPanelTest::layoutFollowsTheSectionBothWays() {
    QFETCH(QList<int>, sections);
    PartFixture f;
    ScoreSheetPanel sheet(f.State(), f.Dialogs(), &f.Client());
    for (const int section : sections) {
        f.Choose(section);
        sheet.layOut();
        const TSectionConfig& config = f.State().Config.Section(section);
        const int items = config.ItemCount();
        const int judges = config.JudgeCount();
        for (int i = 1; i <= MaxItems; ++i) {
            QCOMPARE(f.Shown(QStringLiteral("Edit%1").arg(i)), i <= items);
            for (int j = 1; j <= MaxJudges; ++j)
                QCOMPARE(f.Shown(PointField(i, j)), i <= items && j <= judges);
        }
        for (int j = 1; j <= MaxJudges; ++j) {
            QCOMPARE(f.Shown(QStringLiteral("Punkt_W%1").arg(j)), j <= judges);
            QCOMPARE(f.Shown(QStringLiteral("Label%1").arg(41 + j)), j <= judges);
        }
        const bool bonus = section != SectionFree;
        QCOMPARE(f.Shown("CheckBox1"), bonus);
        QCOMPARE(f.Shown("Edit91"), bonus);  // extra points go with the bonus here
        // The totals sit below the rows, one line lower for each of bonus and extras.
        const int lines = 2 + (bonus ? 2 : 0);
        QCOMPARE(f.Get("Gesamtsumme_t")->y(), SheetRowTop(items) + 24 * lines);
        QCOMPARE(f.Get<QLabel>("Label1")->text().isEmpty(), false);
    }
}

void ScoreSheetPanelTest::showsComputesUndoesAndSaves() {
    PartFixture f;
    f.SelectAnna();
    f.State().ContestFileName = QFile::encodeName(f.Dir().filePath("test.dat")).toStdString();
    f.State().ContestFileOpen = true;
    ScoreSheetPanel sheet(f.State(), f.Dialogs(), &f.Client());
    QSignalSpy totals(&sheet, &ScoreSheetPanel::totalsShown);
    f.Choose(SectionBuild);
    sheet.layOut();
    sheet.showItemRows();
    ComputeScores(f.State());
    sheet.showRound(SectionBuild, 1);
    // Anna's build points are j for judge j: judge 1 lowest, judge 5 highest, both dropped.
    QCOMPARE(f.Get<QLineEdit>(PointField(1, 1))->text(), QStringLiteral("1.0"));
    QCOMPARE(f.Get<QLineEdit>(PointField(3, 5))->text(), QStringLiteral("5.0"));
    const auto shade = [&](int judge) {
        return f.Get<QLabel>(QStringLiteral("Label%1").arg(41 + judge))
            ->palette()
            .color(QPalette::Window);
    };
    QCOMPARE(shade(1), f.Client().palette().color(QPalette::Dark));
    QCOMPARE(shade(3), f.Client().palette().color(QPalette::Button));
    QCOMPARE(shade(5), f.Client().palette().color(QPalette::Dark));
    QVERIFY(!sheet.hasUnsavedPoints());

    // Judge 1 now gives far the most on row 1: judge 2 is the lowest, judge 1 the highest.
    f.Get<QLineEdit>(PointField(1, 1))->setText(QStringLiteral("20"));
    QVERIFY(sheet.hasUnsavedPoints());
    sheet.computeClicked();
    QCOMPARE(totals.count(), 1);
    QVERIFY(sheet.calculationPending());
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 20.0);
    QCOMPARE(f.State().CurrentParticipant.ShownHighJudge, 1);
    QCOMPARE(f.State().CurrentParticipant.ShownLowJudge, 2);
    QCOMPARE(shade(1), f.Client().palette().color(QPalette::Dark));
    QCOMPARE(shade(2), f.Client().palette().color(QPalette::Dark));
    QCOMPARE(shade(5), f.Client().palette().color(QPalette::Button));

    sheet.undoCompute();
    QCOMPARE(f.State().CurrentParticipant.Build.Points[1][1], 1.0);
    QCOMPARE(f.Get<QLineEdit>(PointField(1, 1))->text(), QStringLiteral("1.0"));
    QVERIFY(!sheet.hasUnsavedPoints());

    f.Get<QLineEdit>(PointField(2, 3))->setText(QStringLiteral("4.5"));
    QCOMPARE(sheet.saveSheet(), SheetSave::Saved);
    QVERIFY(!sheet.calculationPending());
    QCOMPARE(f.State().Participants[1].Build.Points[2][3], 4.5);
    QVERIFY(QFile::exists(f.Dir().filePath("test.dat")));
    QVERIFY(!sheet.hasUnsavedPoints());
    QCOMPARE(f.Dialogs().Messages(), QStringList());
}

void ScoreSheetPanelTest::refusesWithoutParticipantOrWithFaultyField() {
    PartFixture f;
    ScoreSheetPanel sheet(f.State(), f.Dialogs(), &f.Client());
    f.Choose(SectionCompulsory, 1);
    sheet.layOut();
    sheet.computeClicked();
    QCOMPARE(sheet.saveSheet(), SheetSave::NoParticipant);
    QCOMPARE(f.Dialogs().TakeMessages(),
             QStringList({QStringLiteral(" kein Teilnehmer ausgewaehlt!"),
                          QStringLiteral(" bitbtn2 kein Teilnehmer ausgewaehlt!")}));

    f.SelectAnna();
    sheet.showItemRows();
    sheet.showRound(SectionCompulsory, 1);
    f.Get<QLineEdit>(PointField(2, 4))->setText(QStringLiteral("7,x"));
    QCOMPARE(sheet.saveSheet(), SheetSave::FaultyData);
    QCOMPARE(f.Dialogs().TakeMessages(),
             QStringList(QStringLiteral(" fehlerhafte Daten! (Zeile 2, PW 4)")));
    // The working copy and the table keep what they held.
    QCOMPARE(f.State().CurrentParticipant.Compulsory[1].Points[2][4], 7.0);
    QCOMPARE(f.State().Participants[1].Compulsory[1].Points[2][4], 7.0);
    QVERIFY(sheet.hasUnsavedPoints());
}

// The sheet's buttons by their object names, with their pictures.
const struct {
    const char* button;
    ButtonPicture picture;
} SheetButtons[] = {{"BitBtn2", ButtonPicture::Save},
                    {"BitBtn4", ButtonPicture::Compute},
                    {"BitBtn1", ButtonPicture::Clear},
                    {"BitBtn3", ButtonPicture::Abort}};

// Each button shows its picture as DrawButtonPicture draws it; no two buttons share a
// picture.
void ScoreSheetPanelTest::buttonsShowTheirPictures() {
    PartFixture f;
    ScoreSheetPanel sheet(f.State(), f.Dialogs(), &f.Client());
    QList<QImage> shown;
    for (const auto& b : SheetButtons) {
        const QImage drawn = DrawButtonPicture(b.picture);
        const QImage icon =
            f.Get<QPushButton>(QString::fromLatin1(b.button))->icon().pixmap(16, 16).toImage();
        QCOMPARE(icon.convertToFormat(drawn.format()), drawn);
        QVERIFY(!shown.contains(drawn));
        shown.append(drawn);
    }
}

// At twice the screen scale a button's picture has twice the pixels each way, drawn at
// that size, not the picture of single scale enlarged.
void ScoreSheetPanelTest::buttonPicturesAreDrawnAtTheScaleAsked() {
    PartFixture f;
    ScoreSheetPanel sheet(f.State(), f.Dialogs(), &f.Client());
    for (const auto& b : SheetButtons) {
        const QIcon icon = f.Get<QPushButton>(QString::fromLatin1(b.button))->icon();
        const QPixmap shown = icon.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage drawn = DrawButtonPicture(b.picture, QSize(32, 32));
        QImage image = shown.toImage().convertToFormat(drawn.format());
        image.setDevicePixelRatio(1);
        QCOMPARE(image, drawn);
        QVERIFY(drawn != DrawButtonPicture(b.picture).scaled(32, 32));
        QVERIFY(drawn != DrawButtonPicture(b.picture).scaled(32, 32, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation));
    }
}

QTEST_MAIN(ScoreSheetPanelTest)
#include "ScoreSheetPanelTest.moc"
