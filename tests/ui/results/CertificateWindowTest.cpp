// The certificate window driven through its controls: the window as designed, opening
// from "Urkunde" with or without a selection, the template read anew each time (or the
// blank framed one with a message), name and placing on the picture, stepping with
// wrap-around, and printing one certificate or all of them into PDF files; their
// preview and the PDF files saved without a printer draw the pages of the print.
#include <QAction>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>
#include <functional>
#include <memory>

#include "AnswersUsed.h"
#include "CertificateCommand.h"
#include "CertificateFixture.h"
#include "CertificatePicture.h"
#include "CertificatePrint.h"
#include "CertificateTemplate.h"
#include "CertificateWindow.h"
#include "PrintJob.h"
#include "ResultsFixture.h"
#include "ScoreComputation.h"
#include "ScriptedDialogs.h"

using namespace qm7;
using namespace qm7::testing;

namespace {

// Runs a CertificateWindow against scripted dialogs, so no test waits for a user. A test saves a
// template bitmap or leaves the folder empty, queues a function to stand for the modal loop, opens
// the window and lets that function click, trigger actions or take a snapshot while the window is
// open. Checks mostly follow after the opening returns, on values copied out of that function, on
// the messages and log of the dialogs, and on the picture the window still holds. State, dialogs,
// window and folder are built anew for each test, and an answer must be queued before the call
// that uses it.
struct Shown {
    QString name;
    QString placing;
    QString number;
    QImage picture;
    QPoint position;
};

// What the window shows while it is open.
Shown Read(CertificateWindow& window) {
    // The values are copied out, so they can be compared after the window has closed or has moved
    // on to another participant. The braces fill Shown in the order of its fields, so both must be
    // changed together.
    return {FindChild<QLineEdit>(window, "Edit1")->text(),
            FindChild<QLineEdit>(window, "Edit2")->text(),
            FindChild<QLineEdit>(window, "Edit3")->text(), window.picture(), window.pos()};
}

// Gets the page count by running pdfinfo and picking the number out of its output, so "Pages:
// 4" gives 4. A timeout after 60 seconds, a failing exit code or output without that line gives
// -1, which no expected count equals. Callers skip their test first when pdfinfo is not installed,
// because the program path would then be empty.
int PdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression("Pages:\\s+(\\d+)").match(process.readAllStandardOutput());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Turns the window's own printer into a PDF writer, so an accepted print dialog leaves a file
// whose pages can be counted and no real printer is needed. It has to run before the print is
// triggered.
void PrintToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

}  // namespace

class CertificateWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The window gets references to the state and
    // the dialogs, so both must exist before it, and the folder is set before anything is opened,
    // so the template comes from the temporary folder. That folder starts empty: a test that saves
    // no bitmap gets the blank template and its message.
    void init() {
        state_ = std::make_unique<ContestState>();
        AllocateParticipants(*state_);
        dialogs_ = std::make_unique<ScriptedDialogs>();
        window_ = std::make_unique<CertificateWindow>(*state_, *dialogs_);
        folder_ = std::make_unique<TemplateFolder>();
        window_->setTemplateDirectory(folder_->Path());
    }

    // Runs after each test function, also after a failed one. The window goes first because it
    // works on the state and the dialogs by reference. The check for unused answers needs the
    // dialogs alive, so it stands before their reset.
    void cleanup() {
        window_.reset();
        VerifyAnswersUsed(*dialogs_);
        dialogs_.reset();
        state_.reset();
        folder_.reset();
    }

    void windowAsDesigned() {
        CertificateWindow& window = *window_;
        QCOMPARE(window.objectName(), QStringLiteral("Form4"));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Urkunde Semi-Scale Wettbewerb QM7-B der HVRB"));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        // Position and size in pixels as x, y, width, height. All five controls lie in one row
        // above the picture, which starts at y = 75.
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {{"Edit1", QRect(24, 24, 161, 24)},
                        {"Edit2", QRect(192, 24, 81, 24)},
                        {"Edit3", QRect(280, 24, 73, 24)},
                        {"Button1", QRect(360, 24, 81, 25)},
                        {"Button2", QRect(448, 24, 81, 25)}};
        for (const auto& control : controls)
            QCOMPARE(FindChild<QWidget>(window, control.name)->geometry(), control.geometry);
        for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
            auto* edit = FindChild<QLineEdit>(window, name);
            QVERIFY(edit->isReadOnly());
            // With the button colour as their ground, the read-only fields look like part of the
            // window and not like something to type into.
            QCOMPARE(edit->palette().color(QPalette::Base),
                     edit->palette().color(QPalette::Button));
        }
        QCOMPARE(FindChild<QPushButton>(window, "Button1")->text(), QStringLiteral("nächster"));
        QCOMPARE(FindChild<QPushButton>(window, "Button2")->text(), QStringLiteral("vorheriger"));

        auto* print = FindChild<QMenu>(window, "Drucken1");
        QCOMPARE(print->title(), QStringLiteral("Drucken"));
        QCOMPARE(FindChild<QAction>(window, "EinzelnenTeilnehmer1")->text(),
                 QStringLiteral("Einzelnen Teilnehmer"));
        QCOMPARE(FindChild<QAction>(window, "Alle1")->text(), QStringLiteral("Alle"));

        // Tab order: the two buttons, then the three fields.
        QWidget* widget = FindChild<QWidget>(window, "Button1");
        QStringList order;
        // The focus chain is a ring through all widgets of the window, including ones the Tab key
        // passes over, so those without a focus policy are skipped. Five steps are enough for the
        // five controls, and the inner loop ends at the latest when it comes round to a button
        // again.
        for (int i = 0; i < 5; ++i) {
            order.append(widget->objectName());
            widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus)
                widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, (QStringList{"Button1", "Button2", "Edit1", "Edit2", "Edit3"}));
    }

    // "Urkunde" shows the selected participant's working copy with the placing of the
    // totals just computed; without a selection participant 1, with an empty table only
    // the message.
    void openedFromTheMenu() {
        // The placings are not computed here with PlaceTable, so opening through the command has
        // to do it. Totals of 80, 90 and 70 give Berger place 1, Adler place 2 and Caspar place 3.
        QVERIFY(folder_->CopyDemoTemplate());
        AddNamed("Adler", 80);
        AddNamed("Berger", 90);
        AddNamed("Caspar", 70);
        struct Case {
            int current;
            QString name;
            QString placing;
            QString number;
        } cases[] = {
            {1, "Adler", "2. Platz", "Nr.1"},
            {3, "Caspar", "3. Platz", "Nr.3"},
            {0, "Adler", "2. Platz", "Nr.1"},
        };
        for (const Case& c : cases) {
            state_->CurrentNumber = c.current;
            // The copy is taken as the menu would find it. In the first case no placing has been
            // computed yet, so "2. Platz" cannot come from a value already in the copy. In the
            // last case nothing is copied, and the working copy still stems from the case with
            // Caspar; expecting Adler shows that number 0 leads to the table's first record and
            // not to that leftover.
            if (c.current > 0)
                state_->CurrentParticipant = state_->Participants[c.current];
            Shown shown;
            dialogs_->QueueModal([&](QDialog&) {
                shown = Read(*window_);
                return 0;
            });
            // Moves the window away first, so that finding it at 0, 0 proves that opening puts it
            // there.
            window_->move(200, 100);
            OpenCertificateWindow(*state_, *window_, *dialogs_);
            QCOMPARE(shown.name, c.name);
            QCOMPARE(shown.placing, c.placing);
            QCOMPARE(shown.number, c.number);
            QCOMPARE(shown.position, QPoint(0, 0));
            QCOMPARE(shown.picture.size(), QSize(790, 1200));
        }
        // The blank template has the same 790 x 1200 size as the one expected above, so only the
        // lack of a message shows that the demo bitmap was really read.
        QVERIFY(dialogs_->Messages().isEmpty());

        state_->ParticipantCount = 0;
        state_->CurrentNumber = 0;
        OpenCertificateWindow(*state_, *window_, *dialogs_);
        QCOMPARE(dialogs_->Messages(),
                 QStringList{QStringLiteral(" kein Teilnehmer ausgewaehlt!")});
        // Three openings are logged for the three cases, so the call with the empty table stopped
        // at its message and showed no window.
        QCOMPARE(dialogs_->Log().filter("modal").size(), 3);
    }

    // Stepping takes the table's records and wraps around at both ends.
    void steppingWrapsAround() {
        AddNamed("Adler", 80);
        AddNamed("Berger", 90);
        AddNamed("Caspar", 70);
        // Opening through openCertificate shows the placing stored in the record, so the placings
        // must be computed beforehand, unlike with the menu command.
        PlaceTable();
        QStringList seen;
        dialogs_->QueueModal([&](QDialog& dialog) {
            auto* next = FindChild<QPushButton>(dialog, "Button1");
            auto* previous = FindChild<QPushButton>(dialog, "Button2");
            // Collects one line for each position instead of comparing on the spot: the check
            // macros leave a function with a plain return, which does not fit a lambda that
            // returns a result.
            const auto note = [&] {
                const Shown s = Read(*window_);
                seen.append(s.number + " " + s.name + " " + s.placing);
            };
            note();
            QTest::mouseClick(next, Qt::LeftButton);  // from the last to the first
            note();
            QTest::mouseClick(previous, Qt::LeftButton);  // from the first to the last
            note();
            QTest::mouseClick(previous, Qt::LeftButton);
            note();
            return 0;
        });
        // Starts at the last record, so the first click already crosses the end of the table. The
        // numbers run 3, 1, 3, 2.
        window_->openCertificate(state_->Participants[3], 3);
        QCOMPARE(seen, (QStringList{"Nr.3 Caspar 3. Platz", "Nr.1 Adler 2. Platz",
                                    "Nr.3 Caspar 3. Platz", "Nr.2 Berger 1. Platz"}));

        // With an empty table the buttons change nothing.
        state_->ParticipantCount = 0;
        // The slots are called directly, with no window open. Number 2 is where the last click
        // above ended, and with a count of 0 there is no record to step to, so it must stay.
        window_->nextClicked();
        window_->previousClicked();
        QCOMPARE(window_->number(), 2);
    }

    // Placing 2 is "2. Platz" in the field and on the picture: the texts' pixels lie in
    // their rows, centred by their real width, and the name keeps the full size.
    void namesAndPlacingOnThePicture() {
        QVERIFY(folder_->CopyDemoTemplate());
        TParticipant p;
        // Names are stored as single bytes, here FC for "ü". The escape ends at the "l", which is
        // no hexadecimal digit; a following letter from a to f would be read as part of it.
        p.Name = "Bernd M\xFCller";
        p.OverallPlace = 2;
        dialogs_->QueueModal([](QDialog&) { return 0; });
        // The record and its number come from the caller, so the table may stay empty, as it is
        // here, and number 4 need not exist in it.
        window_->openCertificate(p, 4);
        QCOMPARE(FindChild<QLineEdit>(*window_, "Edit1")->text(), QStringLiteral("Bernd Müller"));
        QCOMPARE(FindChild<QLineEdit>(*window_, "Edit2")->text(), QStringLiteral("2. Platz"));
        QCOMPARE(FindChild<QLineEdit>(*window_, "Edit3")->text(), QStringLiteral("Nr.4"));

        const QImage& picture = window_->picture();
        // Comparing two images also compares their formats. The template keeps the depth of its
        // file, so it is brought to RGB32 before it is held against the composed picture.
        const QImage plain = window_->templatePicture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), plain.size());
        // Nothing changes above row 870.
        QCOMPARE(picture.copy(0, 0, picture.width(), 870), plain.copy(0, 0, plain.width(), 870));

        const int centre = picture.width() / 2;
        const struct {
            QString text;
            QRect box;
        } texts[] = {{QStringLiteral("Bernd Müller"), NameBox(picture)},
                     {QStringLiteral("2. Platz"), PlacingBox(picture)}};
        for (const auto& t : texts) {
            QVERIFY2(!t.box.isEmpty(), qPrintable(t.text));
            // The advance includes the small gaps beside the letters, which the box of dark pixels
            // does not, hence a tolerance of 6 pixels for the width and 3 for the centre. Text
            // centred by a guessed width would miss the second limit.
            const int advance = QFontMetrics(CertificateFont(48)).horizontalAdvance(t.text);
            QVERIFY2(qAbs(t.box.width() - advance) <= 6, qPrintable(t.text));
            QVERIFY2(qAbs(t.box.center().x() - centre) <= 3, qPrintable(t.text));
            // Capitals of a 48-pixel font are about 34 pixels high.
            QVERIFY2(t.box.height() >= 30 && t.box.height() <= 50, qPrintable(t.text));
        }
        // Each text must start within the first 15 rows of its band. The band alone would also
        // accept a text that had slipped down and been cut off by the lower limit of the search.
        QVERIFY(texts[0].box.top() >= 870 && texts[0].box.top() < 885);
        QVERIFY(texts[1].box.top() >= 920 && texts[1].box.top() < 935);

        // The window's picture is the composed certificate, at 10, 75 of the client area.
        auto* image = FindChild<QLabel>(*window_, "Image1");
        QCOMPARE(image->geometry(), QRect(QPoint(10, 75), picture.size()));
        QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), picture);
    }

    // The window opens scrolled so that the name and placing written on the picture are in
    // view, also when it opens again after the user scrolled back to the top.
    void opensWithNameAndPlacingInView() {
        QVERIFY(folder_->CopyDemoTemplate());
        AddNamed("Bernd M\xFCller", 90);
        PlaceTable();
        // The first round ends scrolled to the top left, so the second finds the texts in view
        // only if opening scrolls again and does not just keep the old position.
        for (int opening = 1; opening <= 2; ++opening) {
            QStringList outside;
            dialogs_->QueueModal([&](QDialog& dialog) {
                // The viewport has its real size only once the dialog is laid out and shown, and
                // the visible part is measured against that size.
                dialog.show();
                auto* area = dialog.findChild<QScrollArea*>();
                const QImage& picture = window_->picture();
                for (const QRect& box : {NameBox(picture), PlacingBox(picture)}) {
                    // The box is measured in the picture, which sits at 10, 75 of the scrolled
                    // widget. Adding that offset and mapping to the viewport gives the place on
                    // screen after scrolling. A box without pixels counts as outside too, so a
                    // text that was not drawn cannot pass.
                    const QPoint at =
                        area->widget()->mapTo(area->viewport(), box.topLeft() + QPoint(10, 75));
                    if (box.isEmpty() || !area->viewport()->rect().contains(QRect(at, box.size())))
                        outside << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
                }
                area->verticalScrollBar()->setValue(0);
                area->horizontalScrollBar()->setValue(0);
                dialog.hide();
                return 0;
            });
            window_->openCertificate(state_->Participants[1], 1);
            QVERIFY2(outside.isEmpty(), qPrintable(outside.join(" ")));
        }
    }

    // A name wider than the picture is drawn smaller so that it fits whole; a short one
    // keeps the full size.
    void longNameFitsInsideThePicture() {
        // A picture of 400 pixels is too narrow for twenty capital W at full size, and 1100 rows
        // leave room for both text bands. It is plain white without a frame, so the whole width
        // can be searched, borders included.
        QVERIFY(folder_->Write(Filled(400, 1100, Qt::white)));
        TParticipant p;
        p.Name = "WWWWWWWWWWWWWWWWWWWW";
        p.OverallPlace = 12;
        dialogs_->QueueModal([](QDialog&) { return 0; });
        window_->openCertificate(p, 1);
        const QImage& picture = window_->picture();
        QCOMPARE(picture.width(), 400);
        const QRect box = DarkBox(picture, 870, 920);
        QVERIFY(!box.isEmpty());
        // A dark pixel in column 0 or 399 could mean a letter cut off at the border, so both
        // columns must stay white. The next check sets the opposite limit: the name has to be
        // wider than 360 of the 400 pixels, so it is not shrunk more than needed.
        QVERIFY2(box.left() > 0 && box.right() < picture.width() - 1,
                 qPrintable(QStringLiteral("%1..%2").arg(box.left()).arg(box.right())));
        QVERIFY(box.width() > picture.width() * 9 / 10);
        QVERIFY(FittingPixelSize(FromName(p), 400) < 48);
        QCOMPARE(FittingPixelSize(QStringLiteral("12. Platz"), 400), 48);
        // Even a picture narrower than one letter gets the name inside it.
        QVERIFY(FittingPixelSize(FromName(p), 3) >= 1);
    }

    // A missing or unreadable urkunde.bmp gives the blank 790 x 1200 template, white
    // inside a black one-pixel frame around (10, 10) to (780, 1190), with its message;
    // the window works as usual.
    void missingOrUnreadableTemplate() {
        // The real template serves as raw material for the damaged ones, which are made by cutting
        // bytes off its end.
        QByteArray demo;
        {
            QFile file(QStringLiteral(QM7_DEMO_DIR "/urkunde.bmp"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            demo = file.readAll();
        }
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            Filled(50, 50, Qt::red).save(&buffer, "PNG");
        }
        const QString unreadable =
            QStringLiteral("Datei urkunde.bmp kann nicht als Bild gelesen werden!");
        // Each case prepares an empty folder in its own way. A PNG under the bitmap's name must be
        // refused although Qt could read it by its content, and the text begins with "BM", the
        // signature of a bitmap, so checking those two letters is not enough. Cutting only the
        // last 100 bytes leaves valid headers and nearly all rows, and must still count as
        // unreadable.
        const struct {
            const char* what;
            std::function<bool(const TemplateFolder&)> make;
            QString message;
        } cases[] = {
            // The message of a missing file names the folder.
            {"missing", [](const TemplateFolder&) { return true; }, QString()},
            {"a PNG picture", [&](const TemplateFolder& f) { return f.WriteBytes(png); },
             unreadable},
            {"cut short", [&](const TemplateFolder& f) { return f.WriteBytes(demo.left(5000)); },
             unreadable},
            {"last rows missing",
             [&](const TemplateFolder& f) { return f.WriteBytes(demo.left(demo.size() - 100)); },
             unreadable},
            {"header only", [&](const TemplateFolder& f) { return f.WriteBytes(demo.left(30)); },
             unreadable},
            {"empty", [](const TemplateFolder& f) { return f.WriteBytes({}); }, unreadable},
            {"text", [](const TemplateFolder& f) { return f.WriteBytes("BM kein Bild\r\n"); },
             unreadable},
            {"a folder",
             [](const TemplateFolder& f) { return QDir(f.Path()).mkdir("urkunde.bmp"); },
             unreadable},
        };
        TParticipant p;
        p.Name = "Adler";
        p.OverallPlace = 1;
        for (const auto& c : cases) {
            // A new folder for each case keeps one case's file from reaching the next. It is
            // deleted at the end of the round, so the window must be given the next folder before
            // it opens again.
            TemplateFolder folder;
            QVERIFY2(c.make(folder), c.what);
            const QString message =
                !c.message.isEmpty()
                    ? c.message
                    : QStringLiteral("Datei urkunde.bmp im Ordner %1 nicht gefunden!")
                          .arg(QDir::toNativeSeparators(folder.Path()));
            window_->setTemplateDirectory(folder.Path());
            dialogs_->TakeMessages();
            dialogs_->QueueModal([](QDialog&) { return 0; });
            window_->openCertificate(p, 1);
            QVERIFY2(dialogs_->TakeMessages() == QStringList{message}, c.what);
            const QImage& picture = window_->picture();
            QCOMPARE(picture.size(), QSize(790, 1200));
            // The far corner 780, 1190 is exclusive: the last black column is 779 and the last
            // black row 1189. The points tested for white lie one pixel inside and one pixel
            // outside the frame, so a line two pixels wide or one shifted by a pixel would fail.
            for (QPoint frame :
                 {QPoint(10, 10), QPoint(779, 10), QPoint(10, 1189), QPoint(779, 1189),
                  QPoint(400, 10), QPoint(400, 1189), QPoint(10, 600), QPoint(779, 600)}) {
                QVERIFY2(picture.pixel(frame) == qRgb(0, 0, 0), c.what);
            }
            for (QPoint white : {QPoint(11, 11), QPoint(778, 1188), QPoint(400, 600), QPoint(9, 9),
                                 QPoint(780, 1190), QPoint(0, 0), QPoint(789, 1199)}) {
                QVERIFY2(picture.pixel(white) == qRgb(255, 255, 255), c.what);
            }
            QVERIFY2(!NameBox(picture).isEmpty() && !PlacingBox(picture).isEmpty(), c.what);
            QCOMPARE(FindChild<QLineEdit>(*window_, "Edit1")->text(), QStringLiteral("Adler"));
        }
    }

    // Any size and depth the bitmap reader takes, and a new reading on every opening.
    void templateReadAnewOnEachOpening() {
        TParticipant p;
        p.Name = "Adler";
        p.OverallPlace = 1;
        // Covers a palette picture, two 32-bit kinds and one with a single bit per pixel. A colour
        // of 0 means that only the size is checked; qRgb sets full opacity in its result, so 0 can
        // never be a real expected colour.
        const struct {
            QImage picture;
            QRgb colour;
        } templates[] = {
            {Filled(600, 1000, Qt::yellow, QImage::Format_Indexed8), qRgb(255, 255, 0)},
            {Filled(900, 1300, Qt::red), qRgb(255, 0, 0)},
            {Filled(820, 1000, Qt::white, QImage::Format_Mono), qRgb(255, 255, 255)},
            {Filled(700, 950, QColor(0, 0, 255, 128), QImage::Format_ARGB32), 0},
        };
        for (const auto& t : templates) {
            QVERIFY(folder_->Write(t.picture));
            dialogs_->QueueModal([](QDialog&) { return 0; });
            window_->openCertificate(p, 1);
            QVERIFY(dialogs_->Messages().isEmpty());
            QCOMPARE(window_->picture().size(), t.picture.size());
            // Pixel 5, 5 lies far above the text rows, so it still shows the template's own
            // ground. A different size and colour in each round would reveal a template kept from
            // the opening before.
            if (t.colour != 0)
                QCOMPARE(window_->picture().pixel(5, 5), t.colour);
            // Only the name is looked for, because the lowest template has 950 rows and ends
            // within the band of the placing, which runs to row 984.
            QVERIFY(!NameBox(window_->picture()).isEmpty());
        }
        // A picture too small for the text rows keeps its size; the texts fall outside.
        QVERIFY(folder_->Write(Filled(1, 1, Qt::green)));
        dialogs_->QueueModal([](QDialog&) { return 0; });
        window_->openCertificate(p, 1);
        QVERIFY(dialogs_->Messages().isEmpty());
        QCOMPARE(window_->picture().size(), QSize(1, 1));
        QCOMPARE(window_->picture().pixel(0, 0), qRgb(0, 255, 0));

        // With the file gone, the picture read before must not be used again: the opening falls
        // back to the blank template and says so.
        QVERIFY(folder_->Remove());
        dialogs_->QueueModal([](QDialog&) { return 0; });
        window_->openCertificate(p, 1);
        QCOMPARE(dialogs_->Messages(),
                 QStringList{QStringLiteral("Datei urkunde.bmp im Ordner %1 nicht gefunden!")
                                 .arg(QDir::toNativeSeparators(folder_->Path()))});
        QCOMPARE(window_->picture().size(), QSize(790, 1200));
    }

    // The template is found whatever the case of its name, "urkunde.bmp" first when
    // there are several; without one the message names the folder looked in. A file
    // over 16 MB is not read, as no other file of the program is.
    void templateNameInAnyCaseAndSizeLimit() {
        TParticipant p;
        p.Name = "Adler";
        p.OverallPlace = 1;
        // Opens once and hands back just the messages of that opening, leaving the list empty for
        // the next call.
        const auto open = [&] {
            dialogs_->QueueModal([](QDialog&) { return 0; });
            window_->openCertificate(p, 1);
            return dialogs_->TakeMessages();
        };
        QDir dir(folder_->Path());
        // The format is given explicitly, so a bitmap is written whatever the name ends in, as
        // with "urkunde.bmp.alt" below. Each file gets its own colour, and the pixel at 5, 5 then
        // tells which one was read.
        const auto save = [&](const char* name, QColor colour) {
            return Filled(300, 400, colour).save(dir.filePath(name), "BMP");
        };
        QVERIFY(save("Urkunde.bmp", Qt::green));
        QCOMPARE(open(), QStringList());
        QCOMPARE(window_->picture().pixel(5, 5), qRgb(0, 255, 0));
        // Three spellings are three files only in a folder that tells upper and lower case apart,
        // which this test needs. Red wins here although green was the one found before.
        QVERIFY(save("URKUNDE.BMP", Qt::blue));
        QVERIFY(save("urkunde.bmp", Qt::red));
        QCOMPARE(open(), QStringList());
        QCOMPARE(window_->picture().pixel(5, 5), qRgb(255, 0, 0));

        for (const char* name : {"Urkunde.bmp", "URKUNDE.BMP", "urkunde.bmp"})
            QVERIFY(dir.remove(name));
        // A name that merely begins with the template's name must not be taken for it.
        QVERIFY(save("urkunde.bmp.alt", Qt::red));
        QCOMPARE(open(),
                 QStringList{QStringLiteral("Datei urkunde.bmp im Ordner %1 nicht gefunden!")
                                 .arg(QDir::toNativeSeparators(folder_->Path()))});
        QCOMPARE(window_->picture().size(), QSize(790, 1200));

        // A readable bitmap padded beyond 16 MB.
        QVERIFY(save("UrKunde.bmp", Qt::red));
        QFile big(dir.filePath("UrKunde.bmp"));
        // One byte above the limit, 16777217 in all. Growing the file only appends to it, so the
        // bitmap in front stays readable and the size alone is the ground for refusing it.
        QVERIFY(big.resize(16 * 1024 * 1024 + 1));
        QCOMPARE(open(),
                 QStringList{QStringLiteral(
                     " Die Datei UrKunde.bmp ist größer als 16 MB und wurde nicht gelesen!")});
        QCOMPARE(window_->picture().size(), QSize(790, 1200));
        // 480054 bytes hold the 54 bytes of headers and up to four bytes for each of the 120000
        // pixels, so only padding is cut off and the same file can be read again.
        QVERIFY(big.resize(300 * 400 * 4 + 54));
        QCOMPARE(open(), QStringList());
        QCOMPARE(window_->picture().size(), QSize(300, 400));
    }

    // The page: white, the picture stretched into it less 25 dots on every side.
    void certificatePageLayout() {
        // The page has other proportions than the picture, and the picture is stretched to fill
        // it: 790 becomes 2350 dots, about 2.97 times, and 1200 becomes 3350, about 2.79 times.
        const QImage picture = Filled(790, 1200, Qt::red);
        const PrintPage page = LayOutCertificatePage(picture, 2400, 3400);
        QCOMPARE(page.items.size(), std::size_t{2});
        // The white ground has to be the first item, since drawn after the picture it would cover
        // it.
        const auto* fill = std::get_if<PrintFilledRect>(&page.items[0]);
        QVERIFY(fill != nullptr);
        QCOMPARE(fill->rect, (DeviceRect{0, 0, 2400, 3400}));
        QCOMPARE(fill->color, QColor(Qt::white));
        const auto* copy = std::get_if<PrintImageCopy>(&page.items[1]);
        QVERIFY(copy != nullptr);
        QCOMPARE(copy->target, (DeviceRect{25, 25, 2375, 3375}));
        QCOMPARE(copy->source, (DeviceRect{0, 0, 790, 1200}));
        QCOMPARE(copy->image, picture);
    }

    // "Einzelnen Teilnehmer" prints the certificate shown on one page, "Alle" every
    // participant's certificate, one per page, in one job; a cancelled dialog prints
    // nothing.
    void printingOneOrAll() {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdfinfo is not installed");
        QVERIFY(folder_->CopyDemoTemplate());
        for (const char* name : {"Adler", "Berger", "Caspar", "Dorn"})
            AddNamed(name, 10);
        PlaceTable();
        QTemporaryDir dir;
        const struct {
            const char* item;
            bool accept;
            int pages;
        } cases[] = {{"EinzelnenTeilnehmer1", false, 0},
                     {"Alle1", false, 0},
                     {"EinzelnenTeilnehmer1", true, 1},
                     {"Alle1", true, 4}};
        int n = 0;
        for (const auto& c : cases) {
            // Each case writes to a file name of its own, so the file of one case cannot stand in
            // for that of another.
            const QString pdf = dir.filePath(QStringLiteral("urkunde%1.pdf").arg(++n));
            PrintToPdf(window_->printer(), pdf);
            dialogs_->QueuePrint(c.accept);
            dialogs_->QueueModal([&](QDialog& dialog) {
                FindChild<QAction>(dialog, c.item)->trigger();
                return 0;
            });
            window_->openCertificate(state_->Participants[2], 2);
            // The print dialog was asked also where it was cancelled, so a missing file comes from
            // the answer and not from a menu item that did nothing.
            QCOMPARE(dialogs_->Log().last(), QStringLiteral("print"));
            QVERIFY(dialogs_->Messages().isEmpty());
            if (c.pages == 0) {
                QVERIFY(!QFile::exists(pdf));
            } else {
                QCOMPARE(PdfPages(pdf), c.pages);
            }
        }

        // A print that cannot be made is reported.
        PrintToPdf(window_->printer(), dir.filePath("fehlt/urkunde.pdf"));
        dialogs_->QueuePrint(true);
        window_->printAllClicked();
        QCOMPARE(dialogs_->Messages(), QStringList{QStringLiteral(" Fehler beim Drucken!")});
    }

    // The menus "Vorschau" and "Als PDF speichern" offer the same two printouts: the
    // preview holds the print's pages, the PDF files as many pages, named after the
    // contest and the participant shown, or "Urkunden".
    void previewAndPdfOfOneOrAll() {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdfinfo is not installed");
        QVERIFY(folder_->CopyDemoTemplate());
        for (const char* name : {"Adler", "Berger", "Caspar"})
            AddNamed(name, 10);
        // Raises Caspar above the other two before the placings are computed: he gets place 1,
        // while Adler and Berger share place 2 with 10 points each.
        state_->Participants[3].OverallTotal = 20;
        PlaceTable();
        state_->ContestFileName = "/daten/demo.dat";
        QTemporaryDir dir;
        // Answers are used in the order they are queued, so "eine.pdf" goes to PdfShown and
        // "alle.pdf" to PdfAll, matching the order in which the actions are triggered below.
        dialogs_->QueueSaveFile(dir.filePath("eine.pdf"));
        dialogs_->QueueSaveFile(dir.filePath("alle.pdf"));
        QStringList menus;
        dialogs_->QueueModal([&](QDialog& dialog) {
            for (const char* menu : {"PreviewMenu", "PdfMenu"})
                menus << FindChild<QMenu>(dialog, menu)->title();
            for (const char* item : {"PreviewShown", "PreviewAll", "PdfShown", "PdfAll"})
                FindChild<QAction>(dialog, item)->trigger();
            return 0;
        });
        window_->openCertificate(state_->Participants[2], 2);
        QCOMPARE(menus, (QStringList{"Vorschau", "Als PDF speichern"}));
        QCOMPARE(dialogs_->Log(),
                 (QStringList{"modal: Form4", "preview: Urkunde Berger", "preview: Urkunden",
                              "save: demo - Urkunde Berger.pdf", "save: demo - Urkunden.pdf"}));
        QVERIFY(dialogs_->Messages().isEmpty());

        // The expected pages are laid out for the printable area of the window's own printer. A
        // fixed size would make the comparison depend on the printer set up on the machine.
        const QSize page = PrintableDots(window_->printer().pageLayout());
        const auto certificatePage = [&](const QImage& picture) {
            return LayOutCertificatePage(picture, page.width(), page.height());
        };
        QCOMPARE(dialogs_->Previews().size(), std::size_t{2});
        QCOMPARE(DescribePages(dialogs_->Previews()[0]),
                 DescribePages({certificatePage(window_->picture())}));
        // Built from the template, names and placings independently of the window's loop over the
        // table. Caspar leads although he is third in the table, and the shared second place keeps
        // Adler before Berger.
        std::vector<PrintPage> all;
        for (const auto& [name, placing] :
             {std::pair{"Caspar", "1. Platz"}, {"Adler", "2. Platz"}, {"Berger", "2. Platz"}}) {
            all.push_back(certificatePage(ComposeCertificate(window_->templatePicture(), name,
                                                             QString::fromLatin1(placing))));
        }
        QCOMPARE(DescribePages(dialogs_->Previews()[1]), DescribePages(all));
        QCOMPARE(PdfPages(dir.filePath("eine.pdf")), 1);
        QCOMPARE(PdfPages(dir.filePath("alle.pdf")), 3);
    }

    // "Alle" goes in the order the certificates are handed out: by overall placing, first
    // place first, a shared placing in table order; one without a placing comes last.
    void allInPlacingOrder() {
        QVERIFY(folder_->CopyDemoTemplate());
        for (const auto& [name, total] : {std::pair{"Adler", 10.0},
                                          {"Berger", 30.0},
                                          {"Caspar", 20.0},
                                          {"Dorn", 30.0},
                                          {"Emil", 0.0}})
            AddNamed(name, total);
        PlaceTable();
        // Set after PlaceTable, which would otherwise overwrite it. Sorting by the bare number
        // would put 0 in front of place 1, so this record shows that it is treated apart.
        state_->Participants[5].OverallPlace = 0;
        dialogs_->QueueModal([&](QDialog& dialog) {
            FindChild<QAction>(dialog, "PreviewAll")->trigger();
            return 0;
        });
        window_->openCertificate(state_->Participants[1], 1);
        QCOMPARE(dialogs_->Previews().size(), std::size_t{1});

        const QSize page = PrintableDots(window_->printer().pageLayout());
        std::vector<PrintPage> expected;
        // Totals of 10, 30, 20, 30 and 0 put Berger and Dorn on place 1, so Caspar follows on 3,
        // not 2, and Adler on 4. Emil comes last, and his certificate still carries the text "0.
        // Platz".
        for (const auto& [name, placing] : {std::pair{"Berger", "1. Platz"},
                                            {"Dorn", "1. Platz"},
                                            {"Caspar", "3. Platz"},
                                            {"Adler", "4. Platz"},
                                            {"Emil", "0. Platz"}}) {
            expected.push_back(LayOutCertificatePage(
                ComposeCertificate(window_->templatePicture(), name, QString::fromLatin1(placing)),
                page.width(), page.height()));
        }
        QCOMPARE(DescribePages(dialogs_->Previews()[0]), DescribePages(expected));
    }

private:
    // Appends a record. The table counts from 1, so the counter is raised first and then used as
    // the index, and the start number equals the position. The placing is left alone; call
    // PlaceTable after the last record, since each further total can shift the places.
    void AddNamed(const char* name, double total) {
        TParticipant& p = state_->Participants[++state_->ParticipantCount];
        p.Name = name;
        p.StartNumber = state_->ParticipantCount;
        p.OverallTotal = total;
    }
    void PlaceTable() { ComputePlacings(*state_); }
    static QString FromName(const TParticipant& p) { return QString::fromLatin1(p.Name); }

    // Declared so that the window, if still there at destruction, goes before the dialogs and the
    // state it refers to, as members are destroyed in reverse order.
    std::unique_ptr<ContestState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<CertificateWindow> window_;
    std::unique_ptr<TemplateFolder> folder_;
};

// Supplies main with the application object that widgets need, and runs the private slots as
// tests. The moc file is included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(CertificateWindowTest)
#include "CertificateWindowTest.moc"
