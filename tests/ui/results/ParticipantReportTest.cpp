// The score report commands: "Einzelner Teilnehmer" in the result list window, the
// printed pages of "Alle Teiln. einzeln" (exact positions in printer dots, one report a
// page, long reports continued) and all reports printed into a PDF file.
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "AnswersUsed.h"
#include "ParticipantReport.h"
#include "ParticipantReportCommand.h"
#include "ParticipantReportPrint.h"
#include "PrintRenderer.h"
#include "ResultListWindow.h"
#include "ResultsFixture.h"
#include "ScoreComputation.h"
#include "ScriptedDialogs.h"
#include "Windows1252.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

const QString Stamp = QStringLiteral("08.06.24 14:05:09");

// The printable height of an A4 page at 300 dpi without margins.
QRect A4Page() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
        .paintRectPixels(PrinterDotsPerInch);
}

std::vector<PrintText> Texts(const PrintPage& page) {
    std::vector<PrintText> texts;
    for (const PrintItem& item : page.items) {
        if (const auto* text = std::get_if<PrintText>(&item))
            texts.push_back(*text);
    }
    return texts;
}

QStringList Converted(const std::vector<std::string>& lines) {
    QStringList converted;
    for (const std::string& line : lines)
        converted.append(FromWindows1252(line));
    return converted;
}

// Three entrants with all sections and their totals and placings computed.
void MakeThreeEntrants(ContestState& state) {
    MakeContest(state, true, true, true);
    AddEntrant(state, {"Anna", "Cub", 10, 20, 30});
    AddEntrant(state, {"Bernd", "Storch", 11, 21, 31});
    AddEntrant(state, {"Carla M\xFCller", "Spitfire", 12, 22, 32});
    RecomputeAllParticipants(state);
}

QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class ParticipantReportTest : public QObject {
    Q_OBJECT

private slots:
    // The working copy's report as it is, also with a name not yet saved.
    void singleReportShowsTheWorkingCopyInTheResultWindow() {
        auto state = std::make_unique<ContestState>();
        MakeThreeEntrants(*state);
        state->CurrentNumber = 2;
        LoadCurrentParticipant(*state);
        state->CurrentParticipant.Name = "Bernd Neu";
        ScriptedDialogs dialogs;
        ResultListWindow form3(*state, dialogs);
        form3.setColumns(1);

        QString caption;
        QPoint position;
        QStringList lines;
        int columns = -1;
        dialogs.QueueModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            position = dialog.pos();
            lines = form3.lines();
            columns = form3.columns();
            return 0;
        });
        ShowParticipantReport(*state, form3, RedLogo(), dialogs);
        QCOMPARE(caption, QStringLiteral("Ergebnis von Bernd Neu..."));
        QCOMPARE(position, QPoint(0, 0));
        QCOMPARE(columns, 0);
        QCOMPARE(lines, Converted(ParticipantReportLines(*state, state->CurrentParticipant)));
        QCOMPARE(lines.first(), QStringLiteral("Name    : Bernd Neu"));
        QCOMPARE(form3.printPicture(), RedLogo());
        QCOMPARE(state->Participants[2].Name, std::string("Bernd"));
        VerifyAnswersUsed(dialogs);
    }

    // Header picture and line as in every listing; the identity starts at Y = 172 and
    // each row lies 48 dots below the one before, empty rows leaving their gap.
    void reportPageCoordinates() {
        ContestState state;
        MakeThreeEntrants(state);
        const std::vector<std::string> rows = PrintedReportRows(state, state.Participants[1]);
        const std::vector<PrintPage> pages = LayOutParticipantReport(
            rows, "Anna", RedLogo(), Stamp, A4Page().width(), A4Page().height());
        QCOMPARE(pages.size(), std::size_t(1));
        const auto* picture = std::get_if<PrintPicture>(&pages[0].items.front());
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->target, (DeviceRect{1800, 50, 2200, 450}));

        const std::vector<PrintText> texts = Texts(pages[0]);
        QCOMPARE(texts[0].x, 100);
        QCOMPARE(texts[0].y, 100);
        QCOMPARE(texts[0].text, QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB ") + Stamp);
        QCOMPARE(texts[1].y, 172);
        QCOMPARE(texts[1].text, QStringLiteral("Name    : Anna"));
        QCOMPARE(texts[2].y, 220);
        QCOMPARE(texts[2].text, QStringLiteral("Verein  : "));
        std::size_t t = 1;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].empty())
                continue;
            QVERIFY(t < texts.size());
            QCOMPARE(texts[t].x, 100);
            QCOMPARE(texts[t].y, 172 + 48 * int(k));
            QCOMPARE(texts[t].font, (PrintFont{QStringLiteral("courier new"), 12}));
            QCOMPARE(texts[t].text, FromWindows1252(rows[k]));
            ++t;
        }
        QCOMPARE(t, texts.size());
    }

    // One page per participant and none more; an empty table gives no page.
    void everyParticipantOnAPageOfItsOwn() {
        ContestState state;
        MakeThreeEntrants(state);
        const std::vector<PrintPage> pages = LayOutAllParticipantReports(
            state, RedLogo(), Stamp, A4Page().width(), A4Page().height());
        QCOMPARE(pages.size(), std::size_t(3));
        const QString names[] = {"Anna", "Bernd", "Carla M\u00fcller"};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(Texts(pages[k])[1].text, QStringLiteral("Name    : ") + names[k]);

        state.ParticipantCount = 0;
        QVERIFY(LayOutAllParticipantReports(state, RedLogo(), Stamp, 2400, 3400).empty());
    }

    // 15 items, 5 judges, 3 compulsory and 3 free rounds run past an A4 page: the report goes on
    // under "<name> (Fortsetzung)", no row lost, none below the page's end.
    void longReportContinuesOnTheNextPage() {
        ContestState state;
        MakeContest(state, false, true, true);
        for (TSectionConfig* s : {&state.Config.Compulsory, &state.Config.Free}) {
            s->Rounds = 3, s->Items = 15, s->Judges = 5;
        }
        state.SheetInput.CompulsoryRoundsFlown = state.SheetInput.FreeRoundsFlown = 3;
        AddEntrant(state, {"Dieter", "Storch", 0, 5, 5});
        const TParticipant& p = state.Participants[1];
        const std::vector<std::string> rows = PrintedReportRows(state, p);
        const int height = A4Page().height();
        const std::vector<PrintPage> pages =
            LayOutParticipantReport(rows, p.Name, RedLogo(), Stamp, A4Page().width(), height);
        QCOMPARE(pages.size(), std::size_t(2));

        QStringList printed;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            std::vector<PrintText> texts = Texts(pages[n]);
            QCOMPARE(texts[0].y, 100);
            QCOMPARE(texts[0].text,
                     n == 0 ? QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB ") + Stamp
                            : QStringLiteral("Dieter (Fortsetzung)"));
            if (n > 0)
                QCOMPARE(texts[1].y, 196);
            for (std::size_t t = 1; t < texts.size(); ++t) {
                QVERIFY(texts[t].y + texts[t].font.HeightInDots() <= height);
                printed.append(texts[t].text);
            }
        }
        // QM7_KEEP_PDF=file: the pages are also written there, to be looked at.
        if (!qEnvironmentVariableIsEmpty("QM7_KEEP_PDF")) {
            QPdfWriter writer(qEnvironmentVariable("QM7_KEEP_PDF") + QStringLiteral(".lang.pdf"));
            writer.setResolution(PrinterDotsPerInch);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF());
            QVERIFY(RenderPages(pages, writer));
        }
        QStringList expected;
        for (const std::string& row : rows) {
            if (!row.empty())
                expected.append(FromWindows1252(row));
        }
        QCOMPARE(printed, expected);
    }

    // "Einzelner Teilnehmer" of a report longer than a page: the window's printout goes on
    // under "<name> (Fortsetzung)", two lines above the next row, no line lost, none past
    // the page's end. A list shown afterwards in the same window continues without it.
    void singleLongReportContinuesUnderTheName() {
        auto state = std::make_unique<ContestState>();
        MakeContest(*state, false, true, true);
        for (TSectionConfig* s : {&state->Config.Compulsory, &state->Config.Free}) {
            s->Rounds = 3, s->Items = 15, s->Judges = 5;
        }
        state->SheetInput.CompulsoryRoundsFlown = state->SheetInput.FreeRoundsFlown = 3;
        AddEntrant(*state, {"J\xFCrgen", "Storch", 0, 5, 5});
        state->CurrentNumber = 1;
        LoadCurrentParticipant(*state);
        ScriptedDialogs dialogs;
        ResultListWindow form3(*state, dialogs);
        form3.setClock([] { return QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)); });
        const QRect a4 = A4Page();
        std::vector<PrintPage> pages;
        QStringList lines;
        dialogs.QueueModal([&](QDialog&) {
            pages = form3.listPrintJob().PagesFor(a4.width(), a4.height());
            lines = form3.lines();
            return 0;
        });
        ShowParticipantReport(*state, form3, RedLogo(), dialogs);
        QVERIFY(pages.size() >= 2);

        QStringList printed;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const std::vector<PrintText> texts = Texts(pages[n]);
            // The listing header on the first page, the head of the report on the others.
            if (n > 0) {
                QCOMPARE(texts[0].text, QStringLiteral("J\u00fcrgen (Fortsetzung)"));
                QCOMPARE(QPoint(texts[0].x, texts[0].y), QPoint(100, 100));
                QCOMPARE(texts[0].font, (PrintFont{QStringLiteral("courier new"), 12}));
                QCOMPARE(texts[1].y, 200);
            }
            for (std::size_t t = 1; t < texts.size(); ++t) {
                QVERIFY(texts[t].y + texts[t].font.HeightInDots() <= a4.height());
                printed.append(texts[t].text);
            }
        }
        QCOMPARE(printed, lines);

        // A ranking list shown next in the window has no such head.
        form3.setLines({"Gesamtergebnis", "Platz Name"});
        QVERIFY(form3.continuedHeading().isEmpty());
        VerifyAnswersUsed(dialogs);
    }

    // "Alle Teiln. einzeln" through the print dialog into a PDF file: a page per
    // participant with his name and overall total; the working copy stays as it was.
    // A cancelled dialog or an empty table prints nothing.
    void allReportsPrintedToPdf() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils are not installed");
        auto state = std::make_unique<ContestState>();
        MakeThreeEntrants(*state);
        state->CurrentNumber = 2;
        LoadCurrentParticipant(*state);
        state->CurrentParticipant.Compulsory[1].Points[1][1] = 9;  // not yet saved
        const TParticipant workingCopy = state->CurrentParticipant;

        ScriptedDialogs dialogs;
        ParticipantReportPrinter printer(*state, dialogs);
        printer.setLogo(RedLogo());
        printer.setClock([] { return QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)); });
        QTemporaryDir dir;
        const QString pdf = dir.filePath("berichte.pdf");
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(pdf);
        printer.printer().setPageSize(QPageSize(QPageSize::A4));

        dialogs.QueuePrint(false);
        printer.printAll();
        QVERIFY(!QFile::exists(pdf));

        dialogs.QueuePrint(true);
        printer.printAll();
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(dialogs.Messages(), QStringList());
        QVERIFY(state->CurrentParticipant == workingCopy);

        QVERIFY(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
        QStringList pages = RunTool("pdftotext", {"-layout", pdf, "-"}).split(u'\f');
        for (QString& page : pages)
            page = page.simplified();
        const QString names[] = {"Anna", "Bernd", "Carla M\u00fcller"};
        for (int k = 0; k < 3; ++k) {
            const TParticipant& p = state->Participants[k + 1];
            QVERIFY2(p.OverallTotal > 0, "totals computed");
            // pdftotext spaces the columns its own way: blanks are compared as one.
            const QString total =
                QStringLiteral("Summe Geamtpunkte: ") + QString::number(p.OverallTotal, 'f', 1);
            QVERIFY2(pages[k].contains(QStringLiteral("Name : ") + names[k]), qPrintable(pages[k]));
            QVERIFY2(pages[k].contains(total), qPrintable(pages[k]));
        }
        if (!qEnvironmentVariableIsEmpty("QM7_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("QM7_KEEP_PDF"));

        // An empty table prints no sheet.
        QVERIFY(QFile::remove(pdf));
        state->ParticipantCount = 0;
        dialogs.QueuePrint(true);
        printer.printAll();
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(dialogs.Messages(), QStringList());
        VerifyAnswersUsed(dialogs);
    }
};

QTEST_MAIN(ParticipantReportTest)
#include "ParticipantReportTest.moc"
