// The print of the result list as laid-out pages (exact positions in printer dots) and
// the renderer drawing pages into images and a PDF file.
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "PrintLayout.h"
#include "PrintRenderer.h"
#include "ResultListPrint.h"
#include "ResultsFixture.h"

using namespace qm7;

namespace {

const QString Stamp = QStringLiteral("08.06.24 14:05:09");
const PrintFont Courier12{QStringLiteral("courier new"), 12};

// The printable height of an A4 page at 300 dpi without margins.
int A4Height() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
        .paintRectPixels(PrinterDotsPerInch)
        .height();
}

QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Zeile %1").arg(i));
    return lines;
}

// The text items of a page after the header line.
std::vector<PrintText> ListTexts(const PrintPage& page, bool skipHeader) {
    std::vector<PrintText> texts;
    for (const PrintItem& item : page.items) {
        if (const auto* text = std::get_if<PrintText>(&item))
            texts.push_back(*text);
    }
    if (skipHeader && !texts.empty())
        texts.erase(texts.begin());
    return texts;
}

QImage WhitePage(int width, int height, int dpi) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// The first and last rows holding a dark pixel between columns x0 and x1; -1 if none.
std::pair<int, int> DarkRows(const QImage& image, int x0, int x1) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

}  // namespace

class PrintLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void headerWithPictureAndDate() {
        const QImage logo = qm7::testing::RedLogo();
        const auto pages =
            LayOutResultList({" Ergebnis Bau", "Platz Name"}, logo, Stamp, 2400, A4Height());
        QCOMPARE(pages.size(), std::size_t(1));
        const auto& items = pages[0].items;
        QCOMPARE(items.size(), std::size_t(4));
        const auto* picture = std::get_if<PrintPicture>(&items[0]);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->target, (DeviceRect{1800, 50, 2200, 450}));
        QCOMPARE(picture->target.Width(), 400);
        QCOMPARE(picture->picture, logo);
        const auto* header = std::get_if<PrintText>(&items[1]);
        QVERIFY(header != nullptr);
        QCOMPARE(header->text,
                 QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB 08.06.24 14:05:09"));
        QCOMPARE(QPoint(header->x, header->y), QPoint(100, 100));
        QCOMPARE(header->font, Courier12);
        QCOMPARE(header->font.HeightInDots(), 50);
    }

    // However long the date text, the header line ends before the picture, measured with
    // the font it is printed in.
    void headerStaysClearOfThePicture() {
        const QString longDate = QStringLiteral("Mittwoch, 16. Dezember 2026 16:31:21 MEZ");
        const auto pages =
            LayOutResultList({"x"}, qm7::testing::RedLogo(), longDate, 2400, A4Height());
        const auto* header = std::get_if<PrintText>(&pages[0].items[1]);
        QVERIFY(header != nullptr);
        QVERIFY(header->text.startsWith(
            QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB Mittwoch, 16.")));
        QImage page = WhitePage(2400, 600, PrinterDotsPerInch);
        QFont font(header->font.family);
        font.setPointSize(header->font.pointSize);
        const qreal width = QFontMetricsF(font, &page).horizontalAdvance(header->text);
        QVERIFY2(header->x + width < ListingPictureRect.left,
                 qPrintable(QString::number(header->x + width)));
        // The German date of a system without a locale fits whole.
        const auto german = LayOutResultList({"x"}, qm7::testing::RedLogo(),
                                             QStringLiteral("16.12.26 16:31:21"), 2400, A4Height());
        QCOMPARE(std::get<PrintText>(german[0].items[1]).text,
                 QStringLiteral("Semi Scale Wettbewerb QM7-B der HVRB 16.12.26 16:31:21"));
    }

    void withoutPictureNothingIsStretched() {
        const auto pages = LayOutResultList({"a", "b"}, QImage(), Stamp, 2400, A4Height());
        for (const PrintItem& item : pages[0].items)
            QVERIFY(!std::holds_alternative<PrintPicture>(item));
    }

    // The title at 232, the second line at 482, then every 50 dots; 52 lines (a ranking
    // of 50 participants) stay on one page, the last at 482 + 50 x 50.
    void linePositions_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("empty ranking: two lines") << 2;
        QTest::newRow("fifty participants: 52 lines") << 52;
    }

    void linePositions() {
        QFETCH(int, count);
        const QStringList lines = NumberedLines(count);
        const auto pages = LayOutResultList(lines, QImage(), Stamp, 2400, A4Height());
        QCOMPARE(pages.size(), std::size_t(1));
        const std::vector<PrintText> texts = ListTexts(pages[0], true);
        QCOMPARE(int(texts.size()), count);
        for (int i = 0; i < count; ++i) {
            const int expectedY = i == 0 ? 232 : 482 + 50 * (i - 1);
            QCOMPARE(texts[i].text, lines[i]);
            QCOMPARE(QPoint(texts[i].x, texts[i].y), QPoint(100, expectedY));
            QCOMPARE(texts[i].font, Courier12);
        }
        QCOMPARE(texts.back().y, count == 52 ? 2982 : 482);
    }

    // A listing longer than the page (a participant's score report) goes on at the top
    // of further pages instead of running off the paper.
    void longListContinuesOnNextPage() {
        const QStringList lines = NumberedLines(150);
        const int height = A4Height();
        const auto pages = LayOutResultList(lines, QImage(), Stamp, 2400, height);
        QVERIFY(pages.size() >= 2);
        QStringList printed;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<PrintText> texts = ListTexts(pages[p], p == 0);
            QVERIFY(!texts.empty());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                QVERIFY(texts[i].y + 50 <= height);
                if (p > 0)
                    QCOMPARE(texts[i].y, 100 + 50 * int(i));
                printed.append(texts[i].text);
            }
        }
        QCOMPARE(printed, lines);
    }

    void dateAndTimeOfTheHeader_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "de_DE"
                                << "08.06.24 14:05:09";
        QTest::newRow("US English") << "en_US"
                                    << "6/8/24 2:05:09 PM";
    }

    void dateAndTimeOfTheHeader() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(PrintDateTimeText(QDateTime(QDate(2024, 6, 8), QTime(14, 5, 9)), QLocale(locale)),
                 expected);
    }

    // The item's point is the text's top-left corner: capitals begin a little below y
    // and stand on a baseline within the font's height, never above y.
    void textIsDrawnBelowItsPoint() {
        QImage image = WhitePage(1200, 400, PrinterDotsPerInch);
        PrintPage page;
        page.items.push_back(PrintText{100, 150, Courier12, QStringLiteral("HHHH")});
        QPainter painter(&image);
        RenderPage(page, painter);
        painter.end();
        const auto [top, bottom] = DarkRows(image, 100, 400);
        QVERIFY2(top >= 150 && top <= 165, qPrintable(QString::number(top)));
        QVERIFY2(bottom >= 180 && bottom < 200, qPrintable(QString::number(bottom)));
        // Twelve points at 300 dpi: the four capitals of a fixed-pitch face take
        // 4 x 0.6 x 50 = 120 dots.
        int right = 0;
        for (int x = 100; x < image.width(); ++x) {
            for (int y = 150; y < 200; ++y) {
                if (qGray(image.pixel(x, y)) < 128)
                    right = x;
            }
        }
        QVERIFY2(right > 200 && right < 230, qPrintable(QString::number(right)));
    }

    // Pictures and rectangles fill exactly their rectangle (right and bottom outside),
    // also on a device of another resolution.
    void picturesAndRectangles_data() {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("150 dpi: half the pixels") << 150;
    }

    void picturesAndRectangles() {
        QFETCH(int, dpi);
        QImage twoColours(2, 1, QImage::Format_RGB32);
        twoColours.setPixel(0, 0, qRgb(0, 255, 0));
        twoColours.setPixel(1, 0, qRgb(0, 0, 255));
        PrintPage page;
        page.items.push_back(PrintPicture{{200, 100, 400, 300}, qm7::testing::RedLogo()});
        page.items.push_back(PrintFilledRect{{600, 100, 800, 300}, QColor(0, 0, 0)});
        page.items.push_back(PrintImageCopy{{200, 400, 400, 600}, twoColours, {1, 0, 2, 1}});

        QImage image = WhitePage(1000 * dpi / 300, 700 * dpi / 300, dpi);
        QPainter painter(&image);
        painter.scale(dpi / 300.0, dpi / 300.0);
        RenderPage(page, painter);
        painter.end();

        const auto at = [&](int x, int y) {
            return QColor(image.pixel(x * dpi / 300, y * dpi / 300));
        };
        QCOMPARE(at(204, 104), QColor(Qt::red));
        QCOMPARE(at(396, 296), QColor(Qt::red));
        QCOMPARE(at(196, 200), QColor(Qt::white));
        QCOMPARE(at(404, 200), QColor(Qt::white));
        QCOMPARE(at(700, 200), QColor(Qt::black));
        QCOMPARE(at(804, 200), QColor(Qt::white));
        QCOMPARE(at(210, 410), QColor(Qt::blue));
        QCOMPARE(at(390, 590), QColor(Qt::blue));
    }

    // RenderPages scales from 300 dpi to the device itself.
    void renderPagesScalesToTheDevice() {
        PrintCanvas canvas(2400, 3400);
        canvas.FillRect({600, 600, 900, 900}, Qt::black);
        QImage image = WhitePage(500, 500, 150);
        QVERIFY(RenderPages(canvas.TakePages(), image));
        QCOMPARE(QColor(image.pixel(305, 305)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(445, 445)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(295, 305)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(455, 445)), QColor(Qt::white));
    }

    // Every page becomes a page of the document, an empty last page too.
    void pagesOfAPdf() {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        PrintCanvas canvas(2400, 3400);
        canvas.SetFont(QStringLiteral("courier new"), 12);
        canvas.TextOut(100, 100, QStringLiteral("Seite eins"));
        canvas.NewPage();
        canvas.TextOut(100, 100, QStringLiteral("Seite zwei"));
        canvas.NewPage();

        QTemporaryDir dir;
        const QString path = dir.filePath("seiten.pdf");
        {
            QPdfWriter writer(path);
            writer.setResolution(PrinterDotsPerInch);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QVERIFY(RenderPages(canvas.TakePages(), writer));
        }
        QProcess process;
        process.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(60000));
        const QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
        // pdftotext ends every page with a form feed.
        QCOMPARE(pages.size(), 4);
        QCOMPARE(pages[0].trimmed(), QStringLiteral("Seite eins"));
        QCOMPARE(pages[1].trimmed(), QStringLiteral("Seite zwei"));
        QCOMPARE(pages[2].trimmed(), QString());
    }
};

QTEST_MAIN(PrintLayoutTest)
#include "PrintLayoutTest.moc"
