// "Teilnehmerliste" fills the result list window and shows it; printed from there, the
// list and a certificate end up in PDF files whose pages are read back as text and as
// pictures. With QM7_PRINT_OUTPUT set to a folder, the PDFs are kept there to be looked
// at.
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "AnswersUsed.h"
#include "CertificateFixture.h"
#include "CertificateWindow.h"
#include "DateTimeText.h"
#include "ParticipantListCommand.h"
#include "PrintLayout.h"
#include "ResultListPrint.h"
#include "ResultListWindow.h"
#include "ResultsFixture.h"
#include "ScriptedDialogs.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

struct Person {
    int32_t startNumber;
    const char* name;
    const char* club;
    const char* model;
    int32_t channel;
};

// Runs a tool of poppler; its standard output, or nothing when it failed.
QByteArray RunTool(const char* tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (path.isEmpty())
        return {};
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The first page of pdf as a picture at dpi dots per inch.
QImage PageImage(const QString& pdf, int dpi) {
    const QString stem = pdf + QStringLiteral("-seite");
    RunTool("pdftoppm",
            {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

void PrintToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

void KeepForLooking(const QString& pdf) {
    const QString folder = qEnvironmentVariable("QM7_PRINT_OUTPUT");
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(QFileInfo(pdf).fileName());
    QFile::remove(target);
    QFile::copy(pdf, target);
}

}  // namespace

class ParticipantListTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        state_ = std::make_unique<ContestState>();
        AllocateParticipants(*state_);
        dialogs_ = std::make_unique<ScriptedDialogs>();
        form3_ = std::make_unique<ResultListWindow>(*state_, *dialogs_);
        form3_->setClock([] { return QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)); });
        const Person people[] = {
            {12, "Dieter Gro\xDF",
             "FG \xDC"
             "berlingen",
             "Spitfire", 40},
            {3,
             "Anna B\xE4"
             "cker",
             "MFC Adler", "Piper J-3 Cub", 35},
            {-1, "Ohne Nummer", "Modellflugclub Ost", "Fieseler Storch 2", 7},
            {0, "Null", "", "", 0},
        };
        for (const Person& person : people) {
            TParticipant& p = state_->Participants[++state_->ParticipantCount];
            p.StartNumber = person.startNumber;
            p.Name = person.name;
            p.Club = person.club;
            p.Model = person.model;
            p.Channel = person.channel;
        }
    }

    void cleanup() {
        form3_.reset();
        VerifyAnswersUsed(*dialogs_);
        dialogs_.reset();
        state_.reset();
    }

    void listShownInTheResultWindow() {
        form3_->setCaption("Ergebnis Bau");
        form3_->setColumns(1);
        form3_->appendLine("alt");
        form3_->move(300, 200);
        QString caption;
        QPoint position;
        int columns = -1;
        QStringList lines;
        dialogs_->QueueModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            position = dialog.pos();
            columns = form3_->columns();
            lines = ListLines(dialog);
            return 0;
        });
        ShowParticipantList(*state_, *form3_, RedLogo());
        QCOMPARE(dialogs_->Log(), QStringList{QStringLiteral("modal: Form3")});
        QCOMPARE(caption, QStringLiteral("Teilnehmerliste.."));
        QCOMPARE(position, QPoint(0, 0));
        QCOMPARE(columns, 0);
        QCOMPARE(form3_->printPicture(), RedLogo());
        QCOMPARE(lines, (QStringList{
                            " Teilnehmerliste",
                            " ",
                            " St.Nr.     Name            Verein          Modell           Kanal",
                            "------------------------------------------------------------------",
                            " -1   Ohne Nummer          Modellflugclub  Fieseler Storch   7",
                            "  0   Null                                                   0",
                            "  3   Anna Bäcker          MFC Adler       Piper J-3 Cub    35",
                            " 12   Dieter Groß          FG Überlingen   Spitfire         40",
                        }));
    }

    // A full table of 50 participants prints on one A4 page, the last line 50 dots below
    // the one before it.
    void fullTableFitsOnOnePage() {
        auto full = std::make_unique<ContestState>();
        for (int k = 1; k <= MaxParticipants; ++k) {
            full->Participants[k].StartNumber = k;
            full->Participants[k].Name = "Teilnehmer " + std::to_string(k);
        }
        full->ParticipantCount = MaxParticipants;
        dialogs_->QueueModal([](QDialog&) { return 0; });
        ShowParticipantList(*full, *form3_, RedLogo());
        form3_->printer().setPageSize(QPageSize(QPageSize::A4));
        const QRect page = form3_->printer().pageLayout().paintRectPixels(PrinterDotsPerInch);
        const std::vector<PrintPage> pages = LayOutResultList(
            form3_->lines(), RedLogo(), "8.6.24 14:05:09", page.width(), page.height());
        QCOMPARE(pages.size(), std::size_t{1});
        const auto* last = std::get_if<PrintText>(&pages[0].items.back());
        QVERIFY(last != nullptr);
        QVERIFY2(last->text.startsWith(" 50   Teilnehmer 50 "), qPrintable(last->text));
        QCOMPARE(last->y, 482 + 52 * 50);
    }

    // The participant list printed from the result window and a certificate printed from
    // its window: the list's lines are the PDF's text under the header, and both pages
    // show what they should where they should.
    void listAndCertificatePrintedToPdf() {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler's tools are not installed");
        QTemporaryDir dir;
        const QString listPdf = dir.filePath("teilnehmerliste.pdf");
        PrintToPdf(form3_->printer(), listPdf);
        dialogs_->QueuePrint(true);
        dialogs_->QueueModal([](QDialog& dialog) {
            QTest::mouseClick(FindChild<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            return 0;
        });
        ShowParticipantList(*state_, *form3_, RedLogo());
        QVERIFY(dialogs_->Messages().isEmpty());
        KeepForLooking(listPdf);

        QStringList text;
        for (const QString& line :
             QString::fromUtf8(RunTool("pdftotext", {"-layout", listPdf, "-"})).split(u'\n')) {
            if (!line.simplified().isEmpty())
                text.append(line.simplified());
        }
        QStringList expected{
            QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB ") +
            PrintDateTimeText(QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)), SystemDateLocale())
                .simplified()};
        for (const QString& line : form3_->lines()) {
            if (!line.simplified().isEmpty())
                expected.append(line.simplified());
        }
        QCOMPARE(text, expected);
        // The red logo sits at the top right, the lines at the left.
        const QImage listPage = PageImage(listPdf, 50);
        QVERIFY(!listPage.isNull());
        const QRect logo = DarkBox(listPage, 0, listPage.height() / 4);
        QVERIFY(!logo.isEmpty());
        QVERIFY(logo.right() > listPage.width() * 3 / 4);

        // A certificate on the demo template, stretched over the page less its margins.
        TemplateFolder folder;
        QVERIFY(folder.CopyDemoTemplate());
        CertificateWindow window(*state_, *dialogs_);
        window.setTemplateDirectory(folder.Path());
        const QString certificatePdf = dir.filePath("urkunde.pdf");
        PrintToPdf(window.printer(), certificatePdf);
        state_->Participants[2].OverallPlace = 2;
        dialogs_->QueuePrint(true);
        dialogs_->QueueModal([](QDialog& dialog) {
            FindChild<QAction>(dialog, "EinzelnenTeilnehmer1")->trigger();
            return 0;
        });
        window.openCertificate(state_->Participants[2], 2);
        QVERIFY(dialogs_->Messages().isEmpty());
        KeepForLooking(certificatePdf);

        const QImage page = PageImage(certificatePdf, 100);
        QVERIFY(!page.isNull());
        // The page's corners stay white; the name and placing lie in the middle, at 870
        // and 920 of the picture's 1200 rows.
        QCOMPARE(page.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(page.pixel(page.width() - 2, page.height() - 2), qRgb(255, 255, 255));
        const QRect texts = DarkBox(page, page.height() * 860 / 1200, page.height() * 985 / 1200,
                                    page.width() / 8, page.width() * 7 / 8);
        QVERIFY(!texts.isEmpty());
        QVERIFY(qAbs(texts.center().x() - page.width() / 2) < page.width() / 50);
    }

private:
    std::unique_ptr<ContestState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<ResultListWindow> form3_;
};

QTEST_MAIN(ParticipantListTest)
#include "ParticipantListTest.moc"
