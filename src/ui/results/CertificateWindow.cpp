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
#include "PrintActions.h"
#include "PrintRenderer.h"
#include "ResultExport.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// Client area of the designed outer size 579 x 539 without frame and title bar; the
// menu bar takes its top.
constexpr int ClientWidth = 571;
constexpr int ClientHeight = 512;
constexpr QPoint PictureOrigin(10, 75);

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

CertificateWindow::CertificateWindow(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      state_(state),
      dialogs_(dialogs),
      printing_(std::make_unique<PrintActions>(dialogs, this)) {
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
    QMenu* print = AddMenu(menuBar_, "Drucken1", QStringLiteral("Drucken"));
    connect(AddItem(print, "EinzelnenTeilnehmer1", QStringLiteral("Einzelnen Teilnehmer")),
            &QAction::triggered, this, &CertificateWindow::EinzelnenTeilnehmer1Click);
    connect(AddItem(print, "Alle1", QStringLiteral("Alle")), &QAction::triggered, this,
            &CertificateWindow::Alle1Click);

    QMenu* preview = AddMenu(menuBar_, "PreviewMenu", QStringLiteral("Vorschau"));
    connect(AddItem(preview, "PreviewShown", QStringLiteral("Einzelnen Teilnehmer")),
            &QAction::triggered, this, &CertificateWindow::previewShownClicked);
    connect(AddItem(preview, "PreviewAll", QStringLiteral("Alle")), &QAction::triggered, this,
            &CertificateWindow::previewAllClicked);

    QMenu* pdf = AddMenu(menuBar_, "PdfMenu", QStringLiteral("Als PDF speichern"));
    connect(AddItem(pdf, "PdfShown", QStringLiteral("Einzelnen Teilnehmer…")), &QAction::triggered,
            this, &CertificateWindow::savePdfShownClicked);
    connect(AddItem(pdf, "PdfAll", QStringLiteral("Alle…")), &QAction::triggered, this,
            &CertificateWindow::savePdfAllClicked);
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

QPrinter& CertificateWindow::Printer() {
    return printing_->Printer();
}

std::optional<PrintJob> CertificateWindow::ShownCertificateJob() const {
    if (picture_.isNull())
        return std::nullopt;
    return MakePrintJob(
        QStringLiteral("Urkunde ") + Edit1->text(), [picture = picture_](int width, int height) {
            return std::vector<PrintPage>{LayOutCertificatePage(picture, width, height)};
        });
}

std::optional<PrintJob> CertificateWindow::AllCertificatesJob() const {
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0 || template_.isNull())
        return std::nullopt;
    PrintJob job;
    job.title = QStringLiteral("Urkunden");
    // Each page is composed while the job is drawn, so only one certificate is held at
    // once. The texts are taken now, as the table stands when the command is chosen.
    std::vector<std::pair<QString, QString>> texts;
    for (int n = 1; n <= count; ++n) {
        const TParticipant& p = state_.Participants[n];
        texts.emplace_back(FromWindows1252(p.Name), PlacingText(p.OverallPlace));
    }
    job.layOut = [picture = template_, texts = std::move(texts)](int width, int height) {
        return PageSource{static_cast<int>(texts.size()), [=](int i) {
                              const auto& [name, placing] = texts[static_cast<std::size_t>(i)];
                              return LayOutCertificatePage(
                                  ComposeCertificate(picture, name, placing), width, height);
                          }};
    };
    return job;
}

void CertificateWindow::EinzelnenTeilnehmer1Click() {
    if (const auto job = ShownCertificateJob())
        printing_->Print(*job);
}

void CertificateWindow::Alle1Click() {
    if (const auto job = AllCertificatesJob())
        printing_->Print(*job);
}

void CertificateWindow::previewShownClicked() {
    if (const auto job = ShownCertificateJob())
        printing_->Preview(*job);
}

void CertificateWindow::previewAllClicked() {
    if (const auto job = AllCertificatesJob())
        printing_->Preview(*job);
}

void CertificateWindow::SavePdf(const std::optional<PrintJob>& job) {
    if (job)
        printing_->SaveAsPdf(*job, ContestNameOf(state_.ContestFileName));
}

void CertificateWindow::savePdfShownClicked() {
    SavePdf(ShownCertificateJob());
}

void CertificateWindow::savePdfAllClicked() {
    SavePdf(AllCertificatesJob());
}

}  // namespace qm7
