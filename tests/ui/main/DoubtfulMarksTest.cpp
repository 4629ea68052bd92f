// Points far from the other judges of their item are marked on the sheet as they are typed
// and when a participant is shown: a coloured frame and a tooltip with the deviation; the
// point is still taken. "Einstellungen → Abweichung markieren ab…" sets the distance for
// the user (0: nothing marked), remembered across a restart.
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>

#include "MainWindowFixture.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// Anna as in ThreeParticipants; Bernd's first build item has 7, 7, 7, 7 and 1.5.
void ThreeWithAFarPoint(ContestState& state) {
    ThreeParticipants(state);
    for (int j = 1; j <= 5; ++j)
        state.Participants[2].Build.Points[1][j] = j == 5 ? 1.5 : 7.0;
}

void OpenThree(MainWindowFixture& f) {
    WriteContestSetup(f.Dir());
    WriteContest(f.StartPath(), f.Path("verein.dat"), ThreeWithAFarPoint);
    f.Dir().writeLines("qm7save.txt", "   1   1   1   0   1\n");
    f.Start();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
}

// The points field of the build judging's row, judge.
QString Field(int row, int judge) {
    return QStringLiteral("Edit%1").arg(15 + row + 15 * (judge - 1));
}

// The tooltips of row 1's five fields; a marked field has a frame, an unmarked none.
QStringList RowMarks(MainWindowFixture& f, int row = 1) {
    QStringList marks;
    for (int j = 1; j <= 5; ++j) {
        auto* field = f.Get<QLineEdit>(Field(row, j));
        if (field->toolTip().isEmpty() != field->styleSheet().isEmpty())
            qFatal("field %s has a frame without tooltip or one without frame",
                   qPrintable(Field(row, j)));
        marks << field->toolTip();
    }
    return marks;
}

const QStringList None = {"", "", "", "", ""};

void SetDistance(MainWindowFixture& f, const QString& typed) {
    f.Dialogs().QueueModal([typed](QDialog& dialog) {
        auto* box = dialog.findChild<QDoubleSpinBox*>("Abweichung");
        if (box == nullptr)
            qFatal("no distance box");
        box->selectAll();
        QTest::keyClicks(box, typed);
        dialog.findChild<QPushButton*>("OK")->click();
        return dialog.result();
    });
    f.Trigger("AbweichungMarkieren1");
}

}  // namespace

class DoubtfulMarksTest : public QObject {
    Q_OBJECT
private slots:
    void farPointMarkedAsTypedAndUnmarkedWhenCorrected();
    void shownParticipantsPointsAreMarked();
    void distanceIsSetAndRemembered();
};

// A row of five judges with one far value: that field alone is marked, with the
// deviation from the median of the others; the point is taken as typed; corrected, the
// mark goes.
void DoubtfulMarksTest::farPointMarkedAsTypedAndUnmarkedWhenCorrected() {
    MainWindowFixture f;
    OpenThree(f);
    QCOMPARE(RowMarks(f), None);  // Anna's 1..5 lie within 3 of the others' median
    for (int j = 1; j <= 4; ++j)
        f.Type(Field(1, j), "8");
    f.Type(Field(1, 5), "4.5");
    QCOMPARE(RowMarks(f),
             (QStringList{"", "", "", "", "weicht um 3.5 vom Mittel der anderen Punktwerter ab"}));
    QCOMPARE(RowMarks(f, 2), None);  // the other rows are left alone
    f.Click("BitBtn2");
    QCOMPARE(f.Dialogs().Messages(), QStringList());
    QCOMPARE(ReadBack(f)->Participants[1].Build.Points[1][5], 4.5);
    QCOMPARE(RowMarks(f)[4], QStringLiteral("weicht um 3.5 vom Mittel der anderen Punktwerter ab"));

    f.Type(Field(1, 5), "7.5");
    QCOMPARE(RowMarks(f), None);
    // Exactly the distance is not beyond it; an empty field is no point and marks nothing.
    f.Type(Field(1, 5), "5");
    QCOMPARE(RowMarks(f), None);
    f.Type(Field(1, 5), "");
    QCOMPARE(RowMarks(f), None);
}

// The marks follow the participant and section shown: Bernd's far point is marked when he
// is picked, and no mark stays behind for Anna or on a section without it.
void DoubtfulMarksTest::shownParticipantsPointsAreMarked() {
    MainWindowFixture f;
    OpenThree(f);
    f.Pick(1);
    QCOMPARE(RowMarks(f),
             (QStringList{"", "", "", "", "weicht um 5.5 vom Mittel der anderen Punktwerter ab"}));
    f.Click("Button_pflicht1");
    QCOMPARE(RowMarks(f), None);
    f.Click("Button_Bau");
    QCOMPARE(RowMarks(f)[4], QStringLiteral("weicht um 5.5 vom Mittel der anderen Punktwerter ab"));
    f.Pick(0);
    QCOMPARE(RowMarks(f), None);
}

// Distance 0 marks nothing, a larger one fewer; the choice is kept in the user's settings
// and holds after a restart.
void DoubtfulMarksTest::distanceIsSetAndRemembered() {
    MainWindowFixture f;
    OpenThree(f);
    f.Pick(1);
    QCOMPARE(RowMarks(f)[4], QStringLiteral("weicht um 5.5 vom Mittel der anderen Punktwerter ab"));
    SetDistance(f, "0");
    QCOMPARE(RowMarks(f), None);
    f.Type(Field(1, 5), "0");
    QCOMPARE(RowMarks(f), None);
    QCOMPARE(QSettings("QM7", "QM7").value("Eingabe/Abweichung").toDouble(), 0.0);

    SetDistance(f, "6");
    QCOMPARE(RowMarks(f)[4], QStringLiteral("weicht um 7.0 vom Mittel der anderen Punktwerter ab"));
    f.Type(Field(1, 5), "1.5");
    QCOMPARE(RowMarks(f), None);

    f.Restart();
    f.OpenContest(f.Path("verein.dat"));
    f.Form().refreshTick();
    f.Pick(1);
    QCOMPARE(RowMarks(f), None);  // 5.5 is within 6
    f.Type(Field(1, 5), "0.5");
    QCOMPARE(RowMarks(f)[4], QStringLiteral("weicht um 6.5 vom Mittel der anderen Punktwerter ab"));
}

QTEST_MAIN(DoubtfulMarksTest)
#include "DoubtfulMarksTest.moc"
