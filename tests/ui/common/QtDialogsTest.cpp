// The real message box: a one-line message keeps its line, the box sized to its text.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "QtDialogs.h"

using namespace qm7;

// Shows each message through QtDialogs and measures the box while it is open: a timer started
// beforehand reads the label's and the box's sizes and clicks the button, which lets ShowMessage
// return so that the checks can run.
class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void oneLineMessageKeepsItsLine_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("table full") << QStringLiteral(
            " Es können höchstens 50 Teilnehmer erfasst werden, die "
            "Teilnehmerliste ist voll!");
        QTest::newRow("short") << QStringLiteral(" fehlerhafte Daten! (Zeile 1, PW 2)");
    }

    void oneLineMessageKeepsItsLine() {
        QFETCH(QString, text);
        // If no box or label is found, labelWidth stays -1 and the first check fails.
        QtDialogs dialogs;
        // Read while the box is up, then closed, so that a failure cannot leave it open.
        int labelWidth = -1, labelHeight = 0, boxWidth = 0, lineSpacing = 0, needed = 0;
        QTimer::singleShot(100, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            // Qt's own object name for the label that holds the message text.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                labelWidth = label->width();
                labelHeight = label->height();
                lineSpacing = label->fontMetrics().lineSpacing();
                needed = label->fontMetrics().horizontalAdvance(text);
            }
            boxWidth = box->width();
            box->buttons().constFirst()->click();
        });
        dialogs.ShowMessage(nullptr, text);
        QVERIFY2(labelWidth >= needed, qPrintable(QString::number(labelWidth)));
        // A wrapped text would take at least two line spacings.
        QVERIFY(labelHeight < 2 * lineSpacing);
        QVERIFY(boxWidth >= labelWidth);
    }
};

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
