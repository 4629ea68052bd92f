// "Teilnehmer importieren…" through its preview, and "Teilnehmerliste exportieren…": what
// the preview shows, what the import does to the table, the list and the contest file,
// and what the export writes.
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

#include "ImportDialog.h"
#include "ParticipantDialogFixture.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// A registration list as a spreadsheet writes it: UTF-8, ";", CR LF, a header whose
// "Nr." and "Flugzeug" name no field.
const char* const Registrations =
    "Nr.;Pilot;Verein;Flugzeug\r\n"
    "7;Jürgen Groß;MFG Süd;Piper J-3\r\n"
    "2;Anna Alt;LSV Nord;Cub\r\n"
    "5;Bernd;NN;Ka 8\r\n";

template <typename T>
T* In(QDialog& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no control %s in the import preview", name);
    return widget;
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {},
                      qobject_cast<QRadioButton*>(button) != nullptr
                          ? QPoint(6, button->height() / 2)
                          : button->rect().center());
}

// The user picks a field for a column of the list.
void Choose(QDialog& dialog, int column, const QString& field) {
    auto* box = In<QComboBox>(dialog, qPrintable(QStringLiteral("ImportColumn%1").arg(column)));
    const int index = box->findText(field);
    if (index < 0)
        qFatal("no field %s", qPrintable(field));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// One row of the preview: every cell's text, "|"-separated.
QString Row(QDialog& dialog, int row) {
    auto* table = In<QTableWidget>(dialog, "ImportRows");
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << table->item(row, c)->text();
    return cells.join('|');
}

QStringList Choices(QDialog& dialog, int columns) {
    QStringList choices;
    for (int c = 1; c <= columns; ++c)
        choices << In<QComboBox>(dialog, qPrintable(QStringLiteral("ImportColumn%1").arg(c)))
                       ->currentText();
    return choices;
}

// What the user does in the preview; the preview answers as its buttons left it
// (rejected while still open).
ScriptedDialogs::ModalAction InPreview(std::function<void(QDialog&)> body) {
    return [body = std::move(body)](QDialog& dialog) {
        dialog.show();
        body(dialog);
        dialog.hide();
        return dialog.result();
    };
}

}  // namespace

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    // The preview shows the rows as the guessed columns take them; the user assigns
    // the start number column, imports, and finds everyone in start-number order in the
    // list and in the file.
    void importThroughThePreview() {
        ParticipantDialogFixture d({{"Bernd", 5}, {"Carla", 9}});
        d.f.Dir().writeBytes("anmeldungen.csv", Registrations);
        d.Dialogs().QueueOpenFile(d.f.Path("anmeldungen.csv"));
        d.Dialogs().QueueModal(InPreview([&](QDialog& dialog) {
            QCOMPARE(In<QLabel>(dialog, "ImportFileLabel")->text(),
                     QStringLiteral("Datei: anmeldungen.csv  (Trennzeichen Semikolon, UTF-8, mit "
                                    "Kopfzeile)"));
            QCOMPARE(Choices(dialog, 4),
                     (QStringList{"nicht verwenden", "Name", "Verein", "nicht verwenden"}));
            // Bernd repeats a participant of the contest by name and club.
            QCOMPARE(Row(dialog, 2), QStringLiteral("überspringen|schon im Wettbewerb (Startnr. 5)|"
                                                    "5|Bernd|NN|Ka 8"));
            Choose(dialog, 1, "Startnr.");
            Choose(dialog, 4, "Modell");
            QCOMPARE(Choices(dialog, 4), (QStringList{"Startnr.", "Name", "Verein", "Modell"}));
            QCOMPARE(Row(dialog, 0), QStringLiteral("neu||7|Jürgen Groß|MFG Süd|Piper J-3"));
            QCOMPARE(Row(dialog, 1), QStringLiteral("neu||2|Anna Alt|LSV Nord|Cub"));
            // The rows are named by their lines in the file.
            auto* table = In<QTableWidget>(dialog, "ImportRows");
            QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("2"));
            QCOMPARE(In<QLabel>(dialog, "ImportSummary")->text(),
                     QStringLiteral("2 neu, 1 überspringen"));
            Click(In<QPushButton>(dialog, "ImportButton"));
        }));
        d.f.Trigger("TeilnehmerImportieren1");
        QCOMPARE(d.Dialogs().Messages(), QStringList());
        const QStringList order{"Anna Alt/2", "Bernd/5", "Jürgen Groß/7", "Carla/9"};
        QCOMPARE(d.Table(), order);
        QCOMPARE(d.FileTable(), order);
        QCOMPARE(d.ListEntries(), (QStringList{"Anna Alt", "Bernd", "Jürgen Groß", "Carla"}));
        const TParticipant& juergen = d.State().Participants[3];
        QCOMPARE(juergen.Club, std::string("MFG S\xFC"
                                           "d"));
        QCOMPARE(juergen.Model, std::string("Piper J-3"));
        // The participant selected before stays selected, in his new place.
        QCOMPARE(d.State().CurrentNumber, 2);
        QCOMPARE(d.List()->currentIndex(), 1);
        d.Tick();
        QCOMPARE(d.MainText("Edit142"), QStringLiteral("Bernd"));
    }

    // "Abbrechen" in the preview, or no file chosen: nothing changes, not one byte.
    void cancelChangesNothing() {
        for (const bool chooseFile : {true, false}) {
            ParticipantDialogFixture d({{"Bernd", 5}, {"Carla", 9}});
            d.f.Dir().writeBytes("anmeldungen.csv", Registrations);
            const std::string before = ReadBytes(d.ContestPath());
            if (chooseFile) {
                d.Dialogs().QueueOpenFile(d.f.Path("anmeldungen.csv"));
                d.Dialogs().QueueModal(InPreview([&](QDialog& dialog) {
                    Click(In<QPushButton>(dialog, "ImportCancelButton"));
                }));
            } else {
                d.Dialogs().QueueOpenFile(std::nullopt);
            }
            d.f.Trigger("TeilnehmerImportieren1");
            QCOMPARE(ReadBytes(d.ContestPath()), before);
            QCOMPARE(d.Table(), (QStringList{"Bernd/5", "Carla/9"}));
            QCOMPARE(d.ListEntries(), (QStringList{"Bernd", "Carla"}));
            QCOMPARE(d.Dialogs().Messages(), QStringList());
        }
    }

    // Rows with a problem are marked with their problem; the choice for participants
    // already there turns skipping into updating; with nothing to add or update the
    // import cannot be pressed.
    void previewMarksProblemsAndFollowsTheChoice() {
        ParticipantDialogFixture d({{"Bernd", 5}});
        d.f.Dir().writeBytes("liste.txt",
                             "Name,Start-Nr,Kanal\n"
                             "Bernd,5,35\n"
                             "Dora,4a,40\n"
                             ",6,\n");
        d.Dialogs().QueueOpenFile(d.f.Path("liste.txt"));
        d.Dialogs().QueueModal(InPreview([&](QDialog& dialog) {
            auto* table = In<QTableWidget>(dialog, "ImportRows");
            auto* import = In<QPushButton>(dialog, "ImportButton");
            QCOMPARE(Row(dialog, 1),
                     QStringLiteral("abgewiesen|Startnr. „4a“ ist keine ganze Zahl|Dora|4a|40"));
            QCOMPARE(Row(dialog, 2), QStringLiteral("abgewiesen|Name fehlt||6|"));
            QCOMPARE(table->item(1, 2)->toolTip(),
                     QStringLiteral("Startnr. „4a“ ist keine ganze Zahl"));
            QVERIFY(table->item(1, 2)->background() != table->item(0, 2)->background());
            QVERIFY(table->item(1, 2)->background().style() != Qt::NoBrush);
            QCOMPARE(In<QLabel>(dialog, "ImportSummary")->text(),
                     QStringLiteral("1 überspringen, 2 abgewiesen"));
            QVERIFY(!import->isEnabled());

            Click(In<QRadioButton>(dialog, "ImportUpdateKnown"));
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("aktualisieren"));
            QCOMPARE(In<QLabel>(dialog, "ImportSummary")->text(),
                     QStringLiteral("1 aktualisieren, 2 abgewiesen"));
            QVERIFY(import->isEnabled());
            Click(In<QRadioButton>(dialog, "ImportSkipKnown"));
            QVERIFY(!import->isEnabled());
            Click(In<QPushButton>(dialog, "ImportCancelButton"));
        }));
        d.f.Trigger("TeilnehmerImportieren1");
        QCOMPARE(d.Table(), QStringList{"Bernd/5"});
    }

    // Each field fills one column: choosing it for another column frees the first.
    void aFieldChosenTwiceMovesToItsNewColumn() {
        ParticipantDialogFixture d({});
        d.f.Dir().writeBytes("liste.csv", "Name;Verein\nAnna;LSV\n");
        d.Dialogs().QueueOpenFile(d.f.Path("liste.csv"));
        d.Dialogs().QueueModal(InPreview([&](QDialog& dialog) {
            Choose(dialog, 2, "Name");
            QCOMPARE(Choices(dialog, 2), (QStringList{"nicht verwenden", "Name"}));
            QCOMPARE(Row(dialog, 0), QStringLiteral("neu||Anna|LSV"));
            Click(In<QPushButton>(dialog, "ImportCancelButton"));
        }));
        d.f.Trigger("TeilnehmerImportieren1");
    }

    // The import refuses without a contest file, tells why a list cannot be read, and
    // shows its preview at the main window's zoom.
    void refusalsAndZoom() {
        {
            ParticipantDialogFixture d({}, false);
            d.f.Trigger("TeilnehmerImportieren1");
            QCOMPARE(d.Dialogs().Messages(), QStringList{" Bitte Datei auswaehlen!"});
            QCOMPARE(d.Dialogs().OpenDialogsShown(), 0);
        }
        {
            ParticipantDialogFixture d({{"Bernd", 5}});
            d.Dialogs().QueueOpenFile(d.f.Path("fehlt.csv"));
            d.f.Trigger("TeilnehmerImportieren1");
            QCOMPARE(d.Dialogs().Messages(),
                     QStringList{" Datei " + d.f.Path("fehlt.csv") + " nicht gefunden!"});
            QVERIFY(!d.Dialogs().Log().contains("modal: ImportDialog"));
        }
        {
            ParticipantDialogFixture d({{"Bernd", 5}});
            d.f.Dir().writeBytes("liste.csv", "Name;Verein\nAnna;LSV\n");
            d.f.Trigger("Groesser1");
            d.f.Trigger("Groesser1");
            d.Dialogs().QueueOpenFile(d.f.Path("liste.csv"));
            d.Dialogs().QueueModal(InPreview([&](QDialog& dialog) {
                QCOMPARE(dialog.font().pixelSize(), 20);  // 13 at 150 %
                QCOMPARE(In<QComboBox>(dialog, "ImportColumn1")->font().pixelSize(), 20);
            }));
            d.f.Trigger("TeilnehmerImportieren1");
        }
    }

    // The participant list goes where the user says, proposed under the contest's name.
    void participantListExport() {
        ParticipantDialogFixture d({{"Bernd", 5}, {"J\xFCrgen", 9}});
        const QString path = d.f.Path("liste.csv");
        d.Dialogs().QueueSaveFile(path);
        d.f.Trigger("TeilnehmerlisteExportieren1");
        QVERIFY(d.Dialogs().Log().contains("save: wettbewerb - Teilnehmerliste.csv"));
        QCOMPARE(d.Dialogs().Messages(),
                 QStringList{" Teilnehmerliste exportiert nach " + QDir::toNativeSeparators(path)});
        QCOMPARE(ReadBytes(path), std::string("\xEF\xBB\xBFName;Verein;Startnr.;Modell;Kanal;"
                                              "Ger\xC3\xA4usch\r\n"
                                              "Bernd;NN;5;NN;0;0\r\n"
                                              "J\xC3\xBCrgen;NN;9;NN;0;0\r\n"));

        // A file that cannot be written is told, and a cancelled dialog writes nothing.
        d.Dialogs().TakeMessages();
        QVERIFY(QDir().mkdir(d.f.Path("ordner.csv")));
        d.Dialogs().QueueSaveFile(d.f.Path("ordner.csv"));
        d.f.Trigger("TeilnehmerlisteExportieren1");
        QCOMPARE(d.Dialogs().Messages().size(), 1);
        QVERIFY(!d.Dialogs().Messages().front().contains("exportiert"));
        d.Dialogs().TakeMessages();
        d.Dialogs().QueueSaveFile(std::nullopt);
        d.f.Trigger("TeilnehmerlisteExportieren1");
        QCOMPARE(d.Dialogs().Messages(), QStringList());
    }
};

QTEST_MAIN(ImportTest)
#include "ImportTest.moc"
