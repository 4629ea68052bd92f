// The program speaks German even where Qt draws the texts: the buttons of the standard
// file and message dialogs, and dates and times on a system without a locale.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "ApplicationSetup.h"
#include "DateTimeText.h"

using namespace qm7;

class GermanTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void fileDialogButtons() {
        QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("*.dat"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(box != nullptr);
        QCOMPARE(box->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Öffnen"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(box->button(QDialogButtonBox::Save)->text(), QStringLiteral("S&peichern"));
    }

    void messageBoxButtons() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("QM7"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    // This test program runs with LC_ALL=C: no locale set.
    void dateAndTimeWithoutASystemLocale() {
        QCOMPARE(QLocale::system().language(), QLocale::C);
        const QDateTime when(QDate(2026, 12, 16), QTime(16, 31, 21));
        QCOMPARE(DateTimeText(when, SystemDateLocale()), QStringLiteral("16.12.26 16:31:21"));
        // A locale the system has set is followed as it is.
        QCOMPARE(
            DateTimeText(when, DateLocaleFor(QLocale(QLocale::English, QLocale::UnitedStates))),
            QLocale(QLocale::English, QLocale::UnitedStates)
                    .toString(when.date(), QLocale::ShortFormat) +
                QStringLiteral(" 4:31:21 PM"));
    }
};

QTEST_MAIN(GermanTextsTest)
#include "GermanTextsTest.moc"
