#include "CertificateWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "CertificatePicture.h"
#include "CertificatePrint.h"
#include "CertificateTemplate.h"
#include "Dialogs.h"
#include "PrintRenderer.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// Client area of the designed outer size 579 x 539 without frame and title bar; the
// menu bar takes its top.
constexpr int ClientWidth = 571;
constexpr int ClientHeight = 512;
constexpr QPoint PictureOrigin(10, 75);

QString PrintFailedMessage() {
    return QStringLiteral(" Fehler beim Drucken!");
}

}  // namespace

CertificateWindow::CertificateWindow(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      state_(state),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Urkunde Semi-Scale Wettbewerb QM7-B der HVRB"));
    QFont windowFont(QStringLiteral("System"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    InstallFontSubstitutes();
    CreateMenu();
    CreateControls();
    resize(ClientWidth, ClientHeight);
}

CertificateWindow::~CertificateWindow() = default;

void CertificateWindow::CreateMenu() {
    menuBar_ = new QMenuBar(this);
    QMenu* print = menuBar_->addMenu(QStringLiteral("Drucken"));
    print->setObjectName(QStringLiteral("Drucken1"));
    QAction* single = print->addAction(QStringLiteral("Einzelnen Teilnehmer"));
    single->setObjectName(QStringLiteral("EinzelnenTeilnehmer1"));
    connect(single, &QAction::triggered, this, &CertificateWindow::EinzelnenTeilnehmer1Click);
    QAction* all = print->addAction(QStringLiteral("Alle"));
    all->setObjectName(QStringLiteral("Alle1"));
    connect(all, &QAction::triggered, this, &CertificateWindow::Alle1Click);
}

void CertificateWindow::CreateControls() {
    // The whole client area scrolls when the picture is larger than the window.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    client_ = new QWidget;
    scrollArea_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(scrollArea_);

    const auto addField = [this](const char* name, const QRect& geometry) {
        auto* edit = new QLineEdit(client_);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(geometry);
        edit->setReadOnly(true);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        edit->setPalette(palette);
        return edit;
    };
    Edit1 = addField("Edit1", QRect(24, 24, 161, 24));
    Edit2 = addField("Edit2", QRect(192, 24, 81, 24));
    Edit3 = addField("Edit3", QRect(280, 24, 73, 24));

    const auto addButton = [this](const char* name, const QString& caption, int x) {
        auto* button = new QPushButton(caption, client_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 24, 81, 25);
        button->setAutoDefault(false);
        return button;
    };
    Button1 = addButton("Button1", QStringLiteral("nächster"), 360);
    Button2 = addButton("Button2", QStringLiteral("vorheriger"), 448);
    connect(Button1, &QPushButton::clicked, this, &CertificateWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CertificateWindow::Button2Click);

    Image1 = new QLabel(client_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(PictureOrigin);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    client_->resize(ClientWidth, PictureOrigin.y());
}

int CertificateWindow::OpenCertificate(const TParticipant& participant, int number) {
    number_ = number;
    move(0, 0);
    const CertificateTemplate loaded = LoadCertificateTemplate(templateDirectory_);
    if (!loaded.message.isEmpty())
        dialogs_.ShowMessage(this, loaded.message);
    template_ = loaded.picture;
    ShowParticipant(participant);
    return dialogs_.ShowModal(*this);
}

void CertificateWindow::ShowParticipant(const TParticipant& participant) {
    const QString name = FromWindows1252(participant.Name);
    const QString placing = PlacingText(participant.OverallPlace);
    picture_ = ComposeCertificate(template_, name, placing);
    Image1->setPixmap(QPixmap::fromImage(picture_));
    Image1->resize(picture_.size());
    client_->resize(std::max(ClientWidth, PictureOrigin.x() + picture_.width()),
                    PictureOrigin.y() + picture_.height());
    Edit1->setText(name);
    Edit2->setText(placing);
    Edit3->setText(QStringLiteral("Nr.") + QString::number(number_));
}

void CertificateWindow::ShowSlot(int number) {
    number_ = number;
    ShowParticipant(state_.Participants[number]);
}

void CertificateWindow::Button1Click() {
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0)
        return;
    const int next = number_ + 1;
    ShowSlot(next > count || next < 1 ? 1 : next);
}

void CertificateWindow::Button2Click() {
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0)
        return;
    const int previous = number_ - 1;
    ShowSlot(previous < 1 || previous > count ? count : previous);
}

bool CertificateWindow::PreparePrinter() {
    if (!dialogs_.ExecPrintDialog(this, Printer()))
        return false;
    // The dialog may have chosen another printer or a PDF file: fix the page again.
    Printer().setResolution(PrinterDotsPerInch);
    Printer().setPageOrientation(QPageLayout::Portrait);
    return true;
}

void CertificateWindow::ReportPrintResult(bool printed) {
    if (!printed)
        dialogs_.ShowMessage(this, PrintFailedMessage());
}

void CertificateWindow::EinzelnenTeilnehmer1Click() {
    if (picture_.isNull() || !PreparePrinter())
        return;
    const QRect page = Printer().pageLayout().paintRectPixels(PrinterDotsPerInch);
    ReportPrintResult(
        RenderPages({LayOutCertificatePage(picture_, page.width(), page.height())}, Printer()));
}

void CertificateWindow::Alle1Click() {
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0 || template_.isNull() || !PreparePrinter())
        return;
    const QRect page = Printer().pageLayout().paintRectPixels(PrinterDotsPerInch);
    // Each page is composed while the job runs, so only one certificate is held at once.
    const auto pageAt = [&](int i) {
        const TParticipant& p = state_.Participants[i + 1];
        const QImage certificate =
            ComposeCertificate(template_, FromWindows1252(p.Name), PlacingText(p.OverallPlace));
        return LayOutCertificatePage(certificate, page.width(), page.height());
    };
    ReportPrintResult(RenderPages(count, pageAt, Printer()));
}

QPrinter& CertificateWindow::Printer() {
    // Made at the first print: the printer system is loaded only when it is needed.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(PrinterDotsPerInch);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

}  // namespace qm7
