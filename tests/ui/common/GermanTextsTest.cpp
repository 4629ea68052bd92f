// The program speaks German even where Qt draws the texts: the buttons of the standard
// file and message dialogs, the file dialog's dates, types and headings, and dates and
// times on a system without a locale.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "ApplicationSetup.h"
#include "DateTimeText.h"
#include "QtDialogs.h"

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

    // The open dialog under LANG=C: German locale, size, date, type and headings; the
    // columns after the name and the places on the left as wide as their texts.
    void fileDialogListInGerman() {
        QTemporaryDir dir;
        QFile contest(dir.filePath(QStringLiteral("wettbewerb.dat")));
        QVERIFY(contest.open(QIODevice::WriteOnly));
        contest.write("[Teilnehmer]\r\nName=Anna\r\n");
        contest.close();
        // Dated once written, as the write would date it anew.
        QVERIFY(contest.open(QIODevice::ReadOnly));
        QVERIFY(contest.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30)),
                                    QFileDevice::FileModificationTime));
        contest.close();
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));

        QLocale locale = QLocale::c();
        QString size, date, type;
        QStringList headings, narrow;
        bool read = false;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        // Read once the folder is listed and its columns fitted, then close the dialog.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
            const QModelIndex row =
                model != nullptr ? model
                                       ->match(model->index(0, 0, list->rootIndex()),
                                               Qt::DisplayRole, QStringLiteral("wettbewerb.dat"))
                                       .value(0)
                                 : QModelIndex();
            narrow.clear();
            for (int c = 1; row.isValid() && c <= 3; ++c) {
                // The widest text of the column, as the list itself measures it.
                const QAbstractItemView* view = list;
                const int needed =
                    std::max(view->sizeHintForColumn(c), list->header()->sectionSizeHint(c));
                if (list->header()->sectionSize(c) < needed)
                    narrow << model->headerData(c, Qt::Horizontal).toString();
            }
            const auto* places = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            if (places != nullptr && places->viewport()->width() < places->sizeHintForColumn(0))
                narrow << QStringLiteral("Orte");
            if ((!row.isValid() || !narrow.isEmpty()) && waited.elapsed() < 5000)
                return;
            if (row.isValid()) {
                read = true;
                locale = dialog->locale();
                size = row.siblingAtColumn(1).data().toString();
                type = row.siblingAtColumn(2).data().toString();
                date = row.siblingAtColumn(3).data().toString();
                for (int c = 0; c <= 3; ++c)
                    headings << model->headerData(c, Qt::Horizontal).toString();
            }
            dialog->reject();
        });
        poll.start(50);
        QtDialogs dialogs;
        const std::optional<QString> chosen =
            dialogs.GetOpenFileName(nullptr, QStringLiteral("Wettbewerbsdateien (*.dat)"));
        poll.stop();
        QDir::setCurrent(before);

        QVERIFY(!chosen.has_value());
        QVERIFY2(read, "the folder was never listed");
        QCOMPARE(locale, ProgramLocale());
        QCOMPARE(date, QStringLiteral("17.12.26 09:30"));
        QCOMPARE(size, QStringLiteral("25 Bytes"));
        QCOMPARE(type, QStringLiteral("Einfaches Textdokument"));
        QCOMPARE(headings, (QStringList{"Name", "Größe", "Typ", "Änderungsdatum"}));
        QCOMPARE(narrow, QStringList());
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
