/*
 * Keeps each line twice, as Windows-1252 bytes in lines_ and as an item of the list widget;
 * appendLine and clearList change both together. Callers set caption, columns, lines and picture
 * and then call showModal. The three output buttons each build a fresh PrintJob from what the
 * window holds and give it to PrintActions. The settings outlast a showing, so the next caller has
 * to set whatever it needs.
 */
#include "ResultListWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>

#include "DateTimeText.h"
#include "Dialogs.h"
#include "PrintActions.h"
#include "PrintRenderer.h"
#include "ResultExport.h"
#include "ResultListPrint.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// Client area of the designed outer size 601 x 472 without frame and title bar.
constexpr int ClientWidth = 593;
// The frame takes 601 - 593 = 8 dots of the width, frame and title bar together 472 - 445 = 27 of
// the height.
constexpr int ClientHeight = 445;

}  // namespace

ResultListWindow::ResultListWindow(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(dialogs),
      printing_(std::make_unique<PrintActions>(dialogs, this)),
      clock_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Ergebnis"));
    setFixedSize(ClientWidth, ClientHeight);
    move(134, 90);
    QFont windowFont(QStringLiteral("System"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    InstallFontSubstitutes();
    createControls();
    // Works on the list widget, so it has to follow createControls.
    setColumns(0);
}

// Defined here, where PrintActions is a complete type; the header only declares it.
ResultListWindow::~ResultListWindow() = default;

void ResultListWindow::createControls() {
    // The picture holder comes first so that it lies under the list: it shows nothing.
    pictureHolder_ = new QLabel(this);
    pictureHolder_->setObjectName(QStringLiteral("Image1"));
    pictureHolder_->setGeometry(8, 360, 129, 73);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setGeometry(24, 16, 545, 385);
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setPixelSize(13);
    listFont.setStyleHint(QFont::TypeWriter);
    list_->setFont(listFont);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, QColor(0, 255, 255));
    palette.setColor(QPalette::Text, Qt::black);
    list_->setPalette(palette);
    // Tells the view that all rows are equally high, so it need not measure each one.
    list_->setUniformItemSizes(true);

    printButton_ = new QPushButton(QStringLiteral("Drucken"), this);
    printButton_->setObjectName(QStringLiteral("Button1"));
    printButton_->setGeometry(176, 408, 129, 25);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them; this is switched off for all four buttons.
    printButton_->setAutoDefault(false);
    connect(printButton_, &QPushButton::clicked, this, &ResultListWindow::printClicked);

    // "Schliessen" ends the row under the list's right edge, narrower than designed, to
    // leave room for the PDF file's longer caption beside "Drucken".
    closeButton_ = new QPushButton(QStringLiteral("Schliessen"), this);
    closeButton_->setObjectName(QStringLiteral("Button2"));
    // The right edge is 481 + 88 = 569, the same as that of the list at 24 + 545.
    closeButton_->setGeometry(481, 408, 88, 25);
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &ResultListWindow::closeClicked);

    // In the order of use: the preview left of "Drucken", the PDF file right of it.
    previewButton_ = new QPushButton(QStringLiteral("Vorschau"), this);
    previewButton_->setObjectName(QStringLiteral("PreviewButton"));
    previewButton_->setGeometry(24, 408, 137, 25);
    previewButton_->setAutoDefault(false);
    connect(previewButton_, &QPushButton::clicked, this, &ResultListWindow::previewClicked);

    pdfButton_ = new QPushButton(QStringLiteral("Als PDF speichern…"), this);
    pdfButton_->setObjectName(QStringLiteral("PdfButton"));
    pdfButton_->setGeometry(320, 408, 149, 25);
    pdfButton_->setAutoDefault(false);
    connect(pdfButton_, &QPushButton::clicked, this, &ResultListWindow::savePdfClicked);
    // Without these calls the Tab key would follow the order of creation, with "Schliessen"
    // second; now it goes from left to right as the buttons stand.
    setTabOrder(previewButton_, printButton_);
    setTabOrder(printButton_, pdfButton_);
    setTabOrder(pdfButton_, closeButton_);
}

void ResultListWindow::setCaption(const std::string& caption) {
    setWindowTitle(FromWindows1252(caption));
}

void ResultListWindow::setPosition(int x, int y) {
    move(x, y);
}

// Takes the continued heading away too, so that a ranking list shown after a score report does not
// print the participant's name on its further pages. A heading must therefore be set after the
// lines.
void ResultListWindow::clearList() {
    continuedHeading_.clear();
    lines_.clear();
    list_->clear();
}

// A negative number counts as 0, the plain list.
void ResultListWindow::setColumns(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    applyColumns();
}

// Called again on each change of columns, so each branch also has to undo what the other one set.
void ResultListWindow::applyColumns() {
    list_->setFlow(QListView::TopToBottom);
    if (columns_ == 0) {
        list_->setWrapping(false);
        // An empty size switches the grid off, and the rows get their natural size back.
        list_->setGridSize(QSize());
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    // Columns of equal width side by side; the lines fill a column from top to bottom
    // and go on in the next one, reached by scrolling to the right.
    const int listWidth = list_->width() - 2 * list_->frameWidth();
    // Rows as high as in the plain list: the height of the list's font.
    const int rowHeight = list_->fontMetrics().height();
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    // The width is shared out by integer division, and the lower bound of 1 keeps the grid valid
    // when there are more columns than dots: 543 / 600 would give 0.
    list_->setGridSize(QSize(std::max(1, listWidth / columns_), rowHeight));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The bytes are kept as given and converted only for display; the list widget takes ownership of
// the item.
void ResultListWindow::appendLine(const std::string& line) {
    lines_.push_back(line);
    auto* item = new QListWidgetItem(FromWindows1252(line));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->addItem(item);
}

// The argument must not be the window's own lines_, which is emptied before the copying starts.
void ResultListWindow::setLines(const std::vector<std::string>& lines) {
    clearList();
    for (const std::string& line : lines)
        appendLine(line);
}

void ResultListWindow::setContinuedHeading(const std::string& heading) {
    continuedHeading_ = FromWindows1252(heading);
}

void ResultListWindow::setPrintPicture(const QImage& picture) {
    printPicture_ = picture;
}

// Goes through Dialogs instead of exec(), so whoever supplies the Dialogs object decides how the
// window is run.
int ResultListWindow::showModal() {
    return dialogs_.ShowModal(*this);
}

// Converts the stored bytes anew on each call; the result is a copy, which later changes of the
// list do not touch.
QStringList ResultListWindow::lines() const {
    QStringList held;
    held.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_)
        held.append(FromWindows1252(line));
    return held;
}

QPrinter& ResultListWindow::printer() {
    return printing_->Printer();
}

// Lines, picture, heading and time are captured by value when the job is made. The job can thus be
// laid out several times for different page sizes with the same content and time, even if the
// window is refilled meanwhile.
PrintJob ResultListWindow::listPrintJob() const {
    return MakePrintJob(
        PrintTitleFromCaption(windowTitle()),
        [held = lines(), picture = printPicture_, heading = continuedHeading_,
         when = PrintDateTimeText(clock_(), SystemDateLocale())](int width, int height) {
            return LayOutResultList(held, picture, when, width, height, heading);
        });
}

void ResultListWindow::printClicked() {
    printing_->Print(listPrintJob());
}

void ResultListWindow::previewClicked() {
    printing_->Preview(listPrintJob());
}

void ResultListWindow::savePdfClicked() {
    printing_->SaveAsPdf(listPrintJob(), ContestNameOf(state_.ContestFileName));
}

// Closing the dialog ends its modal run, and showModal returns to the caller. The lines stay in
// the window until they are replaced.
void ResultListWindow::closeClicked() {
    close();
}

}  // namespace qm7
