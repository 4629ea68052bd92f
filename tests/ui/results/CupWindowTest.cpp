// The cup's window on the season of three contests of qm7-cli's tests (tests/fixtures/
// cli/cup): contests chosen through the file dialog, the rule typed or loaded, the
// look-alike pilot offered for an alias, the table shown in the result list window and
// saved as CSV; bad input gives a message and no table.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ContestModel.h"
#include "CupWindow.h"
#include "ResultListWindow.h"
#include "ScriptedDialogs.h"

using namespace qm7;

namespace {

const QStringList Season = {"mai/club.dat", "juni/panel.dat", "juli/example.dat"};

bool CopyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return false;
    for (const QString& file : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(from + "/" + file, to + "/" + file))
            return false;
    }
    return true;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class CupWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ContestState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<ResultListWindow> list_;
    std::unique_ptr<CupWindow> window_;

    QString path(const QString& name) const { return dir_->filePath(name); }
    template <typename T>
    T* get(const char* name) {
        T* widget = window_->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void addSeason() {
        for (const QString& contest : Season) {
            dialogs_->QueueOpenFile(path(contest));
            get<QPushButton>("CupHinzufuegen")->click();
        }
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        const QString fixture = QStringLiteral(QM7_FIXTURES "/cli/cup");
        for (const QString folder : {"mai", "juni", "juli"})
            QVERIFY(CopyFolder(fixture + "/" + folder, path(folder)));
        QVERIFY(QFile::copy(fixture + "/cup.ini", path("cup.ini")));
        state_ = std::make_unique<ContestState>();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        list_ = std::make_unique<ResultListWindow>(*state_, *dialogs_);
        window_ = std::make_unique<CupWindow>(*dialogs_,
                                              [this]() -> ResultListWindow& { return *list_; });
    }
    void cleanup() {
        QCOMPARE(dialogs_->UnusedAnswers(), QStringList());
        window_.reset();
        list_.reset();
    }

    // The rule typed into the window; Carla's second spelling is offered and taken as
    // the same pilot: the table of qm7-cli cup --rule cup.ini.
    void makesTheSeasonTableWithTheAliasTaken() {
        addSeason();
        QCOMPARE(get<QListWidget>("CupWettbewerbe")->count(), 3);
        get<QLineEdit>("CupTitel")->setText(QStringLiteral("Vereinscup 2026"));
        get<QLineEdit>("CupPunkte")->setText(QStringLiteral("10, 8, 6, 5"));
        get<QSpinBox>("CupBeste")->setValue(2);
        dialogs_->QueueYesNo(true);
        get<QPushButton>("CupErstellen")->click();

        QCOMPARE(dialogs_->Messages(),
                 QStringList{QStringLiteral("„Carla Schäffer“ und „Carla Schäfer“ (MFC Adler) "
                                            "sehen nach demselben Piloten aus.\n"
                                            "Als „Carla Schäfer“ werten?")});
        QVERIFY(dialogs_->Log().contains(QStringLiteral("modal: ") + list_->objectName()));
        QCOMPARE(list_->lines(),
                 (QStringList{
                     "Vereinscup 2026",
                     "Platz Name             Verein              1.    2.    3.  Gesamt",
                     "   1. Dieter Groß      FG Überlingen       10   (5)    10      20",
                     "   2. Anna Bäcker      MFC Adler            8    10     –      18",
                     "   3. Bernd Müller     LSV Möwe             8     8     –      16",
                     "   4. Carla Schäfer    MFC Adler            5     6     –      11",
                     "",
                     "   1. mai/club.dat",
                     "   2. juni/panel.dat",
                     "   3. juli/example.dat",
                 }));
        QCOMPARE(window_->rule().aliases.size(), std::size_t(1));
        QVERIFY(get<QLabel>("CupAliase")->text().contains(QStringLiteral("Carla Schäffer")));

        dialogs_->QueueSaveFile(path("cup.csv"));
        get<QPushButton>("CupCsv")->click();
        QCOMPARE(FileBytes(path("cup.csv")),
                 QByteArray("\xEF\xBB\xBFPlatz;Name;Verein;mai/club.dat;juni/panel.dat;"
                            "juli/example.dat;Gesamt\r\n"
                            "1;Dieter Groß;FG Überlingen;10;(5);10;20\r\n"
                            "2;Anna Bäcker;MFC Adler;8;10;;18\r\n"
                            "3;Bernd Müller;LSV Möwe;8;8;;16\r\n"
                            "4;Carla Schäfer;MFC Adler;5;6;;11\r\n"));
    }

    // A look-alike pair answered "Nein" stays two pilots and is not asked again.
    void declinedLookAlikeIsNotAskedAgain() {
        addSeason();
        dialogs_->QueueYesNo(false);
        get<QPushButton>("CupErstellen")->click();
        get<QPushButton>("CupErstellen")->click();
        QCOMPARE(dialogs_->Messages().size(), 1);
        QVERIFY(window_->rule().aliases.empty());
        QCOMPARE(window_->table()->rows.size(), std::size_t(5));
    }

    // The rule loaded from cup.ini shows in the fields; saved again it reads back the same.
    void loadsAndSavesTheRule() {
        dialogs_->QueueOpenFile(path("cup.ini"));
        get<QPushButton>("CupRegelLaden")->click();
        QCOMPARE(get<QLineEdit>("CupTitel")->text(), QStringLiteral("Vereinscup 2026"));
        QCOMPARE(get<QLineEdit>("CupPunkte")->text(), QStringLiteral("10 8 6 5"));
        QCOMPARE(get<QSpinBox>("CupBeste")->value(), 2);
        QCOMPARE(get<QLabel>("CupAliase")->text(),
                 QStringLiteral("Carla Schäffer → Carla Schäfer"));

        dialogs_->QueueSaveFile(path("neu.ini"));
        get<QPushButton>("CupRegelSpeichern")->click();
        QCOMPARE(FileBytes(path("neu.ini")), FileBytes(path("cup.ini")));
        QCOMPARE(dialogs_->Messages(), QStringList());
    }

    // Bad points, no contests or a contest that cannot be read: a message and no table.
    void badInputGivesAMessageAndNoTable() {
        get<QLineEdit>("CupPunkte")->setText(QStringLiteral("25 zwanzig"));
        get<QPushButton>("CupErstellen")->click();
        get<QLineEdit>("CupPunkte")->setText(QStringLiteral("25 20"));
        get<QPushButton>("CupErstellen")->click();
        dialogs_->QueueOpenFile(path("mai/club.dat"));
        get<QPushButton>("CupHinzufuegen")->click();
        dialogs_->QueueOpenFile(path("fehlt.dat"));
        get<QPushButton>("CupHinzufuegen")->click();
        get<QPushButton>("CupErstellen")->click();
        get<QPushButton>("CupHtml")->click();

        const QStringList messages = dialogs_->Messages();
        QCOMPARE(messages.size(), 4);
        QCOMPARE(
            messages[0],
            QStringLiteral(" Punkte brauchen ganze Zahlen von 0 bis 100000, etwa 25 20 16 13."));
        QCOMPARE(messages[1],
                 QStringLiteral(" Bitte zuerst die Wettbewerbe der Saison hinzufügen."));
        QVERIFY2(messages[2].endsWith(QStringLiteral("fehlt.dat konnte nicht gelesen werden.")),
                 qPrintable(messages[2]));
        QCOMPARE(messages[3], QStringLiteral(" Bitte zuerst die Tabelle erstellen."));
        QVERIFY(!window_->table());
        QVERIFY(!dialogs_->Log().contains(QStringLiteral("modal: ") + list_->objectName()));
    }
};

QTEST_MAIN(CupWindowTest)
#include "CupWindowTest.moc"
