// The result list window as the callers use it: its controls as designed, the list's
// two column modes, closing, and printing through the print dialog of the seam, into a
// PDF file whose text is read back with pdftotext; the preview and the PDF file saved
// without a printer draw the same pages as the print.
#include <QDialog>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "AnswersUsed.h"
#include "DateTimeText.h"
#include "PrintJob.h"
#include "PrintLayout.h"
#include "QtDialogs.h"
#include "RankingCommands.h"
#include "ResultListPrint.h"
#include "ResultListWindow.h"
#include "ResultsFixture.h"
#include "ScriptedDialogs.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// Runs a poppler tool on file; empty when it failed.
QString RunPoppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished also returns false when the tool could not be started, for example with the
    // empty path that findExecutable gives for a tool not installed. The limit is 60 seconds.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Trims each line, reduces runs of blanks to one and drops empty lines, so "  1.  Adler   Bf 109"
// becomes "1. Adler Bf 109". The blanks pdftotext puts between columns come from positions on the
// page and need not match those of the list.
QStringList SimplifiedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return lines;
}

// Takes the number from a line such as "Pages:  2". Without such a line the result is -1, which
// equals no real page count, so a failed tool cannot pass for a match.
int PdfPages(const QString& pdf) {
    const QString info = RunPoppler(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The option -layout keeps text that stands side by side on one line, and "-" sends the result to
// standard output, where RunPoppler reads it.
QStringList PdfLines(const QString& pdf) {
    return SimplifiedLines(RunPoppler(QStandardPaths::findExecutable("pdftotext"),
                                      {"-layout", pdf, QStringLiteral("-")}));
}

// Changes the window's own printer, so the setting stays for all later prints and previews of that
// window. The fixed A4 size keeps the page independent of the machine's default.
void PrintToPdf(ResultListWindow& form, const QString& path) {
    form.printer().setOutputFormat(QPrinter::PdfFormat);
    form.printer().setOutputFileName(path);
    form.printer().setPageSize(QPageSize(QPageSize::A4));
}

}  // namespace

// Most tests drive the buttons with mouse clicks and let the scripted dialogs answer; only
// closeEndsTheModalShow uses the real ones.
class ResultWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        state_ = std::make_unique<ContestState>();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        form3_ = std::make_unique<ResultListWindow>(*state_, *dialogs_);
        // A fixed clock makes the date and time in the printed header predictable.
        form3_->setClock([] { return QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)); });
    }

    // The window goes first, as it was built on the dialogs and the state. The check of the
    // answers needs the dialogs and so stands before their reset.
    void cleanup() {
        form3_.reset();
        VerifyAnswersUsed(*dialogs_);
        dialogs_.reset();
        state_.reset();
    }

    void windowAsDesigned() {
        ResultListWindow& form = *form3_;
        QCOMPARE(form.objectName(), QStringLiteral("Form3"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Ergebnis"));
        QCOMPARE(form.pos(), QPoint(134, 90));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The mask holds three flags, and the check fails if even one of them is set.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowContextHelpButtonHint)));

        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {{"ListBox1", QRect(24, 16, 545, 385)},
                        {"Button1", QRect(176, 408, 129, 25)},
                        {"Image1", QRect(8, 360, 129, 73)}};
        for (const auto& control : controls) {
            QCOMPARE(FindChild<QWidget>(form, control.name)->geometry(), control.geometry);
        }
        QCOMPARE(FindChild<QPushButton>(form, "Button1")->text(), QStringLiteral("Drucken"));
        QCOMPARE(FindChild<QPushButton>(form, "Button2")->text(), QStringLiteral("Schliessen"));
        QCOMPARE(FindChild<QPushButton>(form, "PreviewButton")->text(), QStringLiteral("Vorschau"));
        QCOMPARE(FindChild<QPushButton>(form, "PdfButton")->text(),
                 QStringLiteral("Als PDF speichern…"));
        // One row in the order of use, within the list's width, every caption whole.
        int left = 24;  // the list's left edge
        // Each button must begin at or after the end of the one before, starting at the list's
        // left edge, so the loop checks order and overlap together.
        for (const char* name : {"PreviewButton", "Button1", "PdfButton", "Button2"}) {
            const auto* button = FindChild<QPushButton>(form, name);
            QCOMPARE(button->y(), 408);
            QVERIFY2(button->x() >= left, name);
            QVERIFY2(button->width() >= button->sizeHint().width(), name);
            // QRect::right() is x + width - 1, so + 1 gives the first free pixel: for Button1 176
            // + 129 = 305.
            left = button->geometry().right() + 1;
        }
        // The list begins at 24 and is 545 wide, which gives 569.
        QVERIFY(left <= 569);  // the list's right edge
        auto* image = FindChild<QLabel>(form, "Image1");
        QVERIFY(image->pixmap().isNull() && image->text().isEmpty());

        auto* list = FindChild<QListWidget>(form, "ListBox1");
        QCOMPARE(list->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::black));
        // QFontInfo describes the font really in use, which may differ from the one asked for. The
        // lines are aligned with blanks, so a font without fixed pitch would break the columns.
        const QFontInfo font(list->font());
        QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 13);
    }

    // The text arrives as Windows-1252 bytes and is compared as Unicode: FC becomes ü and 80
    // becomes €, a character that Latin-1 does not have at that place.
    void operationsOfTheCallers() {
        ResultListWindow& form = *form3_;
        form.setCaption("Ergebnis K\xFCr");
        form.setPosition(0, 0);
        form.appendLine("alt");
        // Drops "alt", which therefore must be absent from the two lines compared below.
        form.clearList();
        form.appendLine(" Ergebnis K\xFCr");
        form.appendLine("  1. M\xFCller \x80");
        form.setPrintPicture(RedLogo());
        QCOMPARE(form.windowTitle(), QStringLiteral("Ergebnis Kür"));
        QCOMPARE(form.pos(), QPoint(0, 0));
        QCOMPARE(ListLines(form),
                 (QStringList{QStringLiteral(" Ergebnis Kür"), QStringLiteral("  1. Müller €")}));
        QCOMPARE(form.printPicture(), RedLogo());

        // The callback's result has to come back unchanged from showModal.
        dialogs_->QueueModal([](QDialog&) { return int(QDialog::Accepted); });
        QCOMPARE(form.showModal(), int(QDialog::Accepted));
        QCOMPARE(dialogs_->Log(), QStringList{QStringLiteral("modal: Form3")});
    }

    // One column: the lines run down and continue in a further column to the right;
    // no columns: one plain list that scrolls vertically.
    void columnModes() {
        ResultListWindow& form = *form3_;
        auto* list = FindChild<QListWidget>(form, "ListBox1");
        // Sixty lines of 13-pixel type are about twice as high as the list's 385 pixels, so both
        // modes have to scroll.
        for (int i = 1; i <= 60; ++i)
            form.appendLine("Zeile " + std::to_string(i));
        form.show();
        // The item rectangles and scroll bars are only meaningful once the list has been laid out
        // in a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        form.setColumns(1);
        // Lets the event loop run, since the list may lay out its items later than the call.
        QTest::qWait(50);
        const QRect first = list->visualItemRect(list->item(0));
        const QRect second = list->visualItemRect(list->item(1));
        const QRect last = list->visualItemRect(list->item(59));
        QCOMPARE(second.x(), first.x());
        QVERIFY(second.y() > first.y());
        // A further column begins at least one viewport width to the right, so a column fills the
        // view and its lines are not cut by a neighbour.
        QVERIFY2(last.x() >= first.x() + list->viewport()->width(),
                 "the last line should lie in a further column to the right");
        QVERIFY(list->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);

        form.setColumns(0);
        QTest::qWait(50);
        // Back in one plain list, the first and the last line have the same left edge.
        QCOMPARE(list->visualItemRect(list->item(59)).x(), list->visualItemRect(list->item(0)).x());
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        form.hide();
    }

    void closeEndsTheModalShow() {
        QtDialogs realDialogs;
        // A window of its own is needed, because form3_ is tied to the scripted dialogs and would
        // not run a real modal loop.
        ResultListWindow form(*state_, realDialogs);
        // Must be set up before showModal, which blocks. The timer fires once the modal loop runs
        // and clicks the close button from inside it; without the click the test would hang.
        QTimer::singleShot(0, &form, [&form] {
            QTest::mouseClick(FindChild<QPushButton>(form, "Button2"), Qt::LeftButton);
        });
        form.showModal();  // returns only when the window has been closed
        QVERIFY(!form.isVisible());
    }

    void cancelledPrintDialogPrintsNothing() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("liste.pdf");
        PrintToPdf(*form3_, pdf);
        form3_->appendLine(" Ergebnis Bau");
        // False stands for a cancelled print dialog. The log must then hold the dialog alone, and
        // the file set as the printer's output must not come into being.
        dialogs_->QueuePrint(false);
        QTest::mouseClick(FindChild<QPushButton>(*form3_, "Button1"), Qt::LeftButton);
        QCOMPARE(dialogs_->Log(), QStringList{QStringLiteral("print")});
        QVERIFY(dialogs_->Messages().isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    // A print that cannot be made is reported, not passed over in silence.
    void failedPrintIsReported() {
        QTemporaryDir dir;
        // The folder "fehlt" is never created, so the PDF file cannot be opened although the
        // dialog is accepted.
        PrintToPdf(*form3_, dir.filePath("fehlt/liste.pdf"));
        form3_->appendLine(" Ergebnis Bau");
        dialogs_->QueuePrint(true);
        QTest::mouseClick(FindChild<QPushButton>(*form3_, "Button1"), Qt::LeftButton);
        QCOMPARE(dialogs_->Messages(), QStringList{QStringLiteral(" Fehler beim Drucken!")});
    }

    // The overall ranking, printed from the shown window into a PDF at 300 dpi: every
    // line of the list is in the PDF's text, on one page, under the header line.
    void rankingPrintedToPdf() {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("gesamt.pdf");
        PrintToPdf(*form3_, pdf);

        MakeContest(*state_, true, true, true);
        AddEntrant(*state_, {"Adler", "Bf 109", 30, 40, 20});
        AddEntrant(*state_, {"M\xFCller", "Fw 190", 10, 40, 20});
        RankingCommands commands(*state_, *form3_, *dialogs_);
        // The overall command also writes "gesamt.txt", which belongs in the temporary directory
        // too.
        commands.setOutputDirectory(dir.path());
        commands.setLogo(RedLogo());
        // Both answers are queued before the command starts, because the click on "Drucken"
        // happens inside the modal callback and the print dialog needs its answer there.
        dialogs_->QueuePrint(true);
        dialogs_->QueueModal([](QDialog& dialog) {
            QTest::mouseClick(FindChild<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        commands.showOverallRanking();
        // The print follows the modal entry because it is started from the window while that is
        // shown.
        QCOMPARE(dialogs_->Log(),
                 (QStringList{QStringLiteral("modal: Form3"), QStringLiteral("print")}));
        QVERIFY(dialogs_->Messages().isEmpty());
        QVERIFY(QFile::exists(pdf));

        const QStringList text =
            SimplifiedLines(RunPoppler(pdftotext, {"-layout", pdf, QStringLiteral("-")}));
        // Built with the program's own date function, the fixed clock's time and the system's
        // locale, so the expected text holds on machines with other date formats.
        const QString header =
            QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB ") +
            PrintDateTimeText(QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)), SystemDateLocale());
        QStringList expected{header.simplified()};
        for (const QString& line : ListLines(*form3_))
            expected.append(line.simplified());
        // The print header, the title, the column header and two participants make five. Without
        // this check an empty list and an empty print could agree.
        QCOMPARE(expected.size(), 5);
        QCOMPARE(text, expected);

        const QString info = RunPoppler(QStandardPaths::findExecutable("pdfinfo"), {pdf});
        // The page count is checked only where pdfinfo gave an answer; unlike pdftotext it is no
        // condition for this test.
        if (!info.isEmpty())
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    }

    // "Vorschau" shows the pages the print draws, item for item; "Als PDF speichern…"
    // writes them into the file chosen, with no printer set up, proposing the list's
    // title and the contest's name. A list longer than a page keeps its page count.
    void previewAndPdfDrawThePrintsPages() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils are not installed");
        ResultListWindow& form = *form3_;
        // The proposed file name takes "demo" from this path, without folder and ending, and the
        // caption up to its bracket: "demo - Gesamtergebnis.pdf".
        state_->ContestFileName = "/daten/demo.dat";
        form.setCaption("Gesamtergebnis ( Bau, Pflicht, K\xFCr )");
        form.setPrintPicture(RedLogo());
        // Eighty lines do not fit on one page, and "<&>" would come out changed if the text were
        // taken for markup on its way to the page.
        for (int i = 1; i <= 80; ++i)
            form.appendLine("Zeile " + std::to_string(i) + " M\xFCller <&>");
        QTemporaryDir dir;
        const QString saved = dir.filePath("gespeichert.pdf");

        QTest::mouseClick(FindChild<QPushButton>(form, "PreviewButton"), Qt::LeftButton);
        // Queued after the preview and before the click that asks for the file name.
        dialogs_->QueueSaveFile(saved);
        QTest::mouseClick(FindChild<QPushButton>(form, "PdfButton"), Qt::LeftButton);
        QCOMPARE(dialogs_->Log(),
                 (QStringList{"preview: Gesamtergebnis", "save: demo - Gesamtergebnis.pdf"}));
        QVERIFY(dialogs_->Messages().isEmpty());

        // The preview's pages are the print layout of the window's lines.
        QCOMPARE(dialogs_->Previews().size(), std::size_t{1});
        const std::vector<PrintPage>& preview = dialogs_->Previews()[0];
        const QSize page = PrintableDots(form.printer().pageLayout());
        // Lays out the window's lines once more from the same inputs: picture, fixed time and the
        // printable area of the window's printer. The preview must agree with this in every
        // described item.
        const std::vector<PrintPage> print = LayOutResultList(
            form.lines(), RedLogo(),
            PrintDateTimeText(QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)), SystemDateLocale()),
            page.width(), page.height());
        QCOMPARE(preview.size(), std::size_t{2});
        QCOMPARE(DescribePages(preview), DescribePages(print));
        QCOMPARE(PdfPages(saved), 2);
        QCOMPARE(PdfLines(saved), PageTexts(preview));

        // Printed on an A4 PDF printer: the same pages as its preview.
        const QString printed = dir.filePath("gedruckt.pdf");
        PrintToPdf(form, printed);
        dialogs_->QueuePrint(true);
        QTest::mouseClick(FindChild<QPushButton>(form, "Button1"), Qt::LeftButton);
        // A second preview is taken because PrintToPdf has changed the printer, and with it
        // possibly the printable area. The print is compared with the preview made under the same
        // settings.
        QTest::mouseClick(FindChild<QPushButton>(form, "PreviewButton"), Qt::LeftButton);
        QCOMPARE(dialogs_->Previews().size(), std::size_t{2});
        QCOMPARE(PdfPages(printed), int(dialogs_->Previews()[1].size()));
        QCOMPARE(PdfLines(printed), PageTexts(dialogs_->Previews()[1]));
        QVERIFY(dialogs_->Messages().isEmpty());
    }

    // A cancelled save dialog writes nothing; a file that cannot be written is reported
    // with its name; an older file is replaced.
    void pdfFileErrors() {
        // The proposed name drops the two dots at the end, and without a contest file name nothing
        // stands before the title: "Teilnehmerliste.pdf".
        form3_->setCaption("Teilnehmerliste..");
        form3_->appendLine(" Teilnehmerliste");
        QTemporaryDir dir;
        // No value means that the save dialog was cancelled.
        dialogs_->QueueSaveFile(std::nullopt);
        form3_->savePdfClicked();
        QCOMPARE(dialogs_->Log(), QStringList{"save: Teilnehmerliste.pdf"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);

        const QString missing = dir.filePath("fehlt/liste.pdf");
        dialogs_->QueueSaveFile(missing);
        form3_->savePdfClicked();
        // TakeMessages also empties the list, so the check after the next save sees only messages
        // of that save.
        QCOMPARE(dialogs_->TakeMessages(),
                 QStringList{"Die Datei " + missing +
                             " kann nicht angelegt werden (Ein-/Ausgabefehler)"});

        const QString old = dir.filePath("liste.pdf");
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("alt") == 3);
        // Closed before saving, so that "alt" is on the disk and the file is no longer held open
        // when it is replaced.
        file.close();
        dialogs_->QueueSaveFile(old);
        form3_->savePdfClicked();
        QVERIFY(dialogs_->Messages().isEmpty());
        QFile written(old);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A PDF file begins with "%PDF-", so the old content no longer stands at the start.
        QVERIFY(written.readAll().startsWith("%PDF-"));
    }

private:
    // Declared in the order of use, so even without cleanup the window would be destroyed before
    // the dialogs and the state.
    std::unique_ptr<ContestState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<ResultListWindow> form3_;
};

QTEST_MAIN(ResultWindowTest)
#include "ResultWindowTest.moc"
