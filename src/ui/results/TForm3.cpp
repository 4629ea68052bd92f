#include "TForm3.h"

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
constexpr int ClientHeight = 445;

}  // namespace

TForm3::TForm3(ContestState& state, Dialogs& dialogs, QWidget* parent)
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
    CreateControls();
    SetColumns(0);
}

TForm3::~TForm3() = default;

void TForm3::CreateControls() {
    // The picture holder comes first so that it lies under the list: it shows nothing.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 360, 129, 73);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(24, 16, 545, 385);
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setPixelSize(13);
    listFont.setStyleHint(QFont::TypeWriter);
    ListBox1->setFont(listFont);
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, QColor(0, 255, 255));
    palette.setColor(QPalette::Text, Qt::black);
    ListBox1->setPalette(palette);
    ListBox1->setUniformItemSizes(true);

    Button1 = new QPushButton(QStringLiteral("Drucken"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(176, 408, 129, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    // "Schliessen" ends the row under the list's right edge, narrower than designed, to
    // leave room for the PDF file's longer caption beside "Drucken".
    Button2 = new QPushButton(QStringLiteral("Schliessen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(481, 408, 88, 25);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);

    // In the order of use: the preview left of "Drucken", the PDF file right of it.
    previewButton_ = new QPushButton(QStringLiteral("Vorschau"), this);
    previewButton_->setObjectName(QStringLiteral("PreviewButton"));
    previewButton_->setGeometry(24, 408, 137, 25);
    previewButton_->setAutoDefault(false);
    connect(previewButton_, &QPushButton::clicked, this, &TForm3::previewClicked);

    pdfButton_ = new QPushButton(QStringLiteral("Als PDF speichern…"), this);
    pdfButton_->setObjectName(QStringLiteral("PdfButton"));
    pdfButton_->setGeometry(320, 408, 149, 25);
    pdfButton_->setAutoDefault(false);
    connect(pdfButton_, &QPushButton::clicked, this, &TForm3::savePdfClicked);
    setTabOrder(previewButton_, Button1);
    setTabOrder(Button1, pdfButton_);
    setTabOrder(pdfButton_, Button2);
}

void TForm3::SetCaption(const std::string& caption) {
    setWindowTitle(FromWindows1252(caption));
}

void TForm3::SetPosition(int x, int y) {
    move(x, y);
}

void TForm3::ClearList() {
    ListBox1->clear();
}

void TForm3::SetColumns(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    ApplyColumns();
}

void TForm3::ApplyColumns() {
    ListBox1->setFlow(QListView::TopToBottom);
    if (columns_ == 0) {
        ListBox1->setWrapping(false);
        ListBox1->setGridSize(QSize());
        ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    // Columns of equal width side by side; the lines fill a column from top to bottom
    // and go on in the next one, reached by scrolling to the right.
    const int listWidth = ListBox1->width() - 2 * ListBox1->frameWidth();
    // Rows as high as in the plain list: the height of the list's font.
    const int rowHeight = ListBox1->fontMetrics().height();
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setGridSize(QSize(std::max(1, listWidth / columns_), rowHeight));
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TForm3::AppendLine(const std::string& line) {
    auto* item = new QListWidgetItem(FromWindows1252(line));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListBox1->addItem(item);
}

void TForm3::SetPrintPicture(const QImage& picture) {
    printPicture_ = picture;
}

int TForm3::ShowModal() {
    return dialogs_.ShowModal(*this);
}

QStringList TForm3::Lines() const {
    QStringList lines;
    lines.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        lines.append(ListBox1->item(i)->text());
    return lines;
}

QPrinter& TForm3::Printer() {
    return printing_->Printer();
}

PrintJob TForm3::ListPrintJob() const {
    return MakePrintJob(
        PrintTitleFromCaption(windowTitle()),
        [lines = Lines(), picture = printPicture_,
         when = PrintDateTimeText(clock_(), SystemDateLocale())](int width, int height) {
            return LayOutResultList(lines, picture, when, width, height);
        });
}

void TForm3::Button1Click() {
    printing_->Print(ListPrintJob());
}

void TForm3::previewClicked() {
    printing_->Preview(ListPrintJob());
}

void TForm3::savePdfClicked() {
    printing_->SaveAsPdf(ListPrintJob(), ContestNameOf(state_.ContestFileName));
}

void TForm3::Button2Click() {
    close();
}

}  // namespace qm7
