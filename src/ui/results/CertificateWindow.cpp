/*
 * Shows one participant's certificate and turns certificates into print jobs. openCertificate
 * loads the template once, and showParticipant then composes a fresh picture from it for each
 * participant shown, so stepping does not read the file again. number_ is the table slot that
 * stepping starts from, counted from 1. The commands for the certificate shown use the finished
 * picture_, while those for all compose each page from template_ and the table. Print, preview and
 * PDF share these two job builders.
 */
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
#include "MenuItems.h"
#include "PrintActions.h"
#include "PrintRenderer.h"
#include "Rankings.h"
#include "ResultExport.h"
#include "Windows1252.h"
#include "Zoom.h"

namespace qm7 {

namespace {

// Client area of the designed outer size 579 x 539 without frame and title bar; the
// menu bar takes its top.
constexpr int ClientWidth = 571;
constexpr int ClientHeight = 512;
// Where the picture starts before zoom; the fields and buttons above it end at y = 49.
constexpr QPoint PictureOrigin(10, 75);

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
    createMenu();
    createControls();
    resize(ClientWidth, ClientHeight);
}

// Defined here, where PrintActions is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
CertificateWindow::~CertificateWindow() = default;

void CertificateWindow::createMenu() {
    menuBar_ = new QMenuBar(this);
    QMenu* print = AddNamedMenu(menuBar_, "Drucken1", QStringLiteral("Drucken"));
    connect(AddMenuItem(print, "EinzelnenTeilnehmer1", QStringLiteral("Einzelnen Teilnehmer")),
            &QAction::triggered, this, &CertificateWindow::printShownClicked);
    connect(AddMenuItem(print, "Alle1", QStringLiteral("Alle")), &QAction::triggered, this,
            &CertificateWindow::printAllClicked);

    QMenu* preview = AddNamedMenu(menuBar_, "PreviewMenu", QStringLiteral("Vorschau"));
    connect(AddMenuItem(preview, "PreviewShown", QStringLiteral("Einzelnen Teilnehmer")),
            &QAction::triggered, this, &CertificateWindow::previewShownClicked);
    connect(AddMenuItem(preview, "PreviewAll", QStringLiteral("Alle")), &QAction::triggered, this,
            &CertificateWindow::previewAllClicked);

    QMenu* pdf = AddNamedMenu(menuBar_, "PdfMenu", QStringLiteral("Als PDF speichern"));
    connect(AddMenuItem(pdf, "PdfShown", QStringLiteral("Einzelnen Teilnehmer…")),
            &QAction::triggered, this, &CertificateWindow::savePdfShownClicked);
    connect(AddMenuItem(pdf, "PdfAll", QStringLiteral("Alle…")), &QAction::triggered, this,
            &CertificateWindow::savePdfAllClicked);
}

void CertificateWindow::createControls() {
    // The whole client area scrolls when the picture is larger than the window.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    client_ = new QWidget;
    // The scroll area takes ownership of client_, which is why it was made without a parent.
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
        // A line edit paints its background with Base; the button colour makes the field look like
        // the read-only text it is.
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        edit->setPalette(palette);
        return edit;
    };
    nameField_ = addField("Edit1", QRect(24, 24, 161, 24));
    placingField_ = addField("Edit2", QRect(192, 24, 81, 24));
    numberField_ = addField("Edit3", QRect(280, 24, 73, 24));

    const auto addButton = [this](const char* name, const QString& caption, int x) {
        auto* button = new QPushButton(caption, client_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 24, 81, 25);
        // Buttons in a dialog are auto-default otherwise, and Enter could then step to another
        // participant.
        button->setAutoDefault(false);
        return button;
    };
    nextButton_ = addButton("Button1", QStringLiteral("nächster"), 360);
    previousButton_ = addButton("Button2", QStringLiteral("vorheriger"), 448);
    connect(nextButton_, &QPushButton::clicked, this, &CertificateWindow::nextClicked);
    connect(previousButton_, &QPushButton::clicked, this, &CertificateWindow::previousClicked);

    pictureLabel_ = new QLabel(client_);
    pictureLabel_->setObjectName(QStringLiteral("Image1"));
    pictureLabel_->move(PictureOrigin);

    setTabOrder(nextButton_, previousButton_);
    setTabOrder(previousButton_, nameField_);
    setTabOrder(nameField_, placingField_);
    setTabOrder(placingField_, numberField_);
    client_->resize(ClientWidth, PictureOrigin.y());
}

// number is stored unchecked. It and template_ have to be set before showParticipant, which writes
// the number into its field and composes on the template. participant is used only until the
// window opens; later steps read state_.
int CertificateWindow::openCertificate(const TParticipant& participant, int number) {
    number_ = number;
    move(0, 0);
    const CertificateTemplate loaded = LoadCertificateTemplate(templateDirectory_);
    if (!loaded.message.isEmpty())
        dialogs_.ShowMessage(this, loaded.message);
    template_ = loaded.picture;
    showParticipant(participant);
    // The view's size is known once the window is shown.
    scrollPending_ = true;
    return dialogs_.ShowModal(*this);
}

void CertificateWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come more than once; clearing the flag lets only the first one after
    // openCertificate move the view, so the user's own scrolling is kept.
    if (scrollPending_) {
        scrollPending_ = false;
        scrollToTexts();
    }
}

void CertificateWindow::scrollToTexts() {
    if (picture_.isNull())
        return;
    const QRect texts = CertificateTextArea(picture_.size()).translated(PictureOrigin);
    const QSize view = scrollArea_->viewport()->size();
    // Margins of half the view on each side put the point in the middle, as far as the scroll
    // range allows: a view of 560 x 480 gets 280 and 240.
    scrollArea_->ensureVisible(texts.center().x(), texts.center().y(), view.width() / 2,
                               view.height() / 2);
}

// Composes from template_ and not from picture_, so the former participant's texts do not stay on
// the picture. number_ must already be set.
void CertificateWindow::showParticipant(const TParticipant& participant) {
    const QString name = FromWindows1252(participant.Name);
    const QString placing = PlacingText(participant.OverallPlace);
    picture_ = ComposeCertificate(template_, name, placing);
    pictureLabel_->setPixmap(QPixmap::fromImage(picture_));
    // The picture keeps its own size at every zoom; the controls above it grow.
    const int zoom = ZoomOf(this);
    pictureLabel_->setGeometry({Zoomed(PictureOrigin, zoom), picture_.size()});
    // client_ has to hold both the controls and the picture, or the picture is cut off. With no
    // zoom the blank template ends at 10 + 790 = 800, more than 571, and the height is 75 + 1200 =
    // 1275.
    client_->resize(std::max(Zoomed(ClientWidth, zoom), pictureLabel_->x() + picture_.width()),
                    pictureLabel_->y() + picture_.height());
    nameField_->setText(name);
    placingField_->setText(placing);
    numberField_->setText(QStringLiteral("Nr.") + QString::number(number_));
}

// number must be a slot in use: it indexes Participants directly, and both callers keep it between
// 1 and the count.
void CertificateWindow::showSlot(int number) {
    number_ = number;
    showParticipant(state_.Participants[number]);
}

void CertificateWindow::nextClicked() {
    // Clamped to MaxParticipants, so that a count out of range cannot lead past the last slot.
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0)
        return;
    const int next = number_ + 1;
    // Wraps round at the end: with 5 participants, 5 leads to 6, which is over the count, so slot
    // 1 follows. The test also brings a number_ from outside the table back into it.
    showSlot(next > count || next < 1 ? 1 : next);
}

void CertificateWindow::previousClicked() {
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0)
        return;
    const int previous = number_ - 1;
    // The same ring backwards: from slot 1 the previous is 0, so the last slot follows.
    showSlot(previous < 1 || previous > count ? count : previous);
}

QPrinter& CertificateWindow::printer() {
    return printing_->Printer();
}

std::optional<PrintJob> CertificateWindow::shownCertificateJob() const {
    if (picture_.isNull())
        return std::nullopt;
    // The picture is captured by value, so the job keeps this certificate even if the window moves
    // on to another participant. The page size arrives only when the job is laid out.
    return MakePrintJob(
        QStringLiteral("Urkunde ") + nameField_->text(),
        [picture = picture_](int width, int height) {
            return std::vector<PrintPage>{LayOutCertificatePage(picture, width, height)};
        });
}

std::optional<PrintJob> CertificateWindow::allCertificatesJob() const {
    const int count = std::clamp(state_.ParticipantCount, 0, MaxParticipants);
    if (count == 0 || template_.isNull())
        return std::nullopt;
    PrintJob job;
    job.title = QStringLiteral("Urkunden");
    // Each page is composed while the job is drawn, so only one certificate is held at
    // once. The texts are taken now, as the table stands when the command is chosen.
    // In the order they are handed out: by overall placing, first place first, shared
    // placings in table order; a participant without a placing last, none left out.
    std::vector<int> order = SlotsInPlacingOrder(state_, RankingKind::Overall);
    // Slots the ranking left out are appended in table order: with 4 participants and an order of
    // 3, 1 the result is 3, 1, 2, 4.
    for (int n = 1; n <= count; ++n) {
        if (std::find(order.begin(), order.end(), n) == order.end())
            order.push_back(n);
    }
    std::vector<std::pair<QString, QString>> texts;
    for (const int n : order) {
        const TParticipant& p = state_.Participants[n];
        texts.emplace_back(FromWindows1252(p.Name), PlacingText(p.OverallPlace));
    }
    // The job owns its data: picture and texts are captured here and again by the page function,
    // so drawing reads neither this window nor state_. Page i counts from 0, unlike the slots.
    job.layOut = [picture = template_, texts = std::move(texts)](int width, int height) {
        return PageSource{static_cast<int>(texts.size()), [=](int i) {
                              const auto& [name, placing] = texts[static_cast<std::size_t>(i)];
                              return LayOutCertificatePage(
                                  ComposeCertificate(picture, name, placing), width, height);
                          }};
    };
    return job;
}

void CertificateWindow::printShownClicked() {
    if (const auto job = shownCertificateJob())
        printing_->Print(*job);
}

void CertificateWindow::printAllClicked() {
    if (const auto job = allCertificatesJob())
        printing_->Print(*job);
}

void CertificateWindow::previewShownClicked() {
    if (const auto job = shownCertificateJob())
        printing_->Preview(*job);
}

void CertificateWindow::previewAllClicked() {
    if (const auto job = allCertificatesJob())
        printing_->Preview(*job);
}

// No job means there is nothing to save, and the command ends without a message; the print and
// preview commands do the same.
void CertificateWindow::savePdf(const std::optional<PrintJob>& job) {
    if (job)
        printing_->SaveAsPdf(*job, ContestNameOf(state_.ContestFileName));
}

void CertificateWindow::savePdfShownClicked() {
    savePdf(shownCertificateJob());
}

void CertificateWindow::savePdfAllClicked() {
    savePdf(allCertificatesJob());
}

}  // namespace qm7
