/*
 * Turns the phone server on and off and hands out a link and a QR code per judge. The constructor
 * builds the widgets once for a fixed number of judges; showState() then fills them from
 * commands_, which is asked for the state each time, as the dialog keeps no flag of its own. A
 * click on the switch goes to commands_ and then through showState() again. The server belongs to
 * commands_, so closing the dialog leaves it running.
 */
#include "PhoneJudgingDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "PhoneJudgingCommands.h"
#include "QrCode.h"

namespace qm7 {

namespace {

// The port offered first; any free one from 1024 up can be chosen.
constexpr int DefaultPort = 8077;
// A QR code module's size on the screen, large enough to scan from the screen.
constexpr int CodeScale = 3;

}  // namespace

PhoneJudgingDialog::PhoneJudgingDialog(PhoneJudgingCommands& commands, int judges, QWidget* parent)
    : QDialog(parent), commands_(commands) {
    setObjectName(QStringLiteral("PunktwerterTelefonDialog"));
    setWindowTitle(QStringLiteral("Punktwerter-Eingabe per Telefon"));
    setFont(font());  // scaled with the main window's zoom

    auto* intro = new QLabel(
        QStringLiteral("Die Punktwerter öffnen ihren Link (oder scannen den QR-Code) im "
                       "Browser ihres Telefons. Telefon und dieser Rechner müssen im selben "
                       "Netz sein. Nach einem Neustart des Programms gelten neue Links."),
        this);
    intro->setWordWrap(true);

    address_ = new QComboBox(this);
    address_->setObjectName(QStringLiteral("Adresse"));
    address_->setAccessibleName(QStringLiteral("Adresse"));
    for (const QHostAddress& address : PhoneServerAddresses())
        address_->addItem(address.toString());
    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("Port"));
    port_->setAccessibleName(QStringLiteral("Port"));
    port_->setRange(1024, 65535);
    port_->setValue(DefaultPort);
    switch_ = new QPushButton(this);
    switch_->setObjectName(QStringLiteral("Einschalten"));
    // Return closes the dialog; it never turns the server off by the way.
    switch_->setAutoDefault(false);
    connect(switch_, &QPushButton::clicked, this, &PhoneJudgingDialog::switchClicked);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("Zustand"));

    auto* where = new QHBoxLayout;
    where->addWidget(new QLabel(QStringLiteral("Adresse:"), this));
    where->addWidget(address_, 1);
    where->addWidget(new QLabel(QStringLiteral("Port:"), this));
    where->addWidget(port_);
    where->addWidget(switch_);

    // The codes side by side, up to three a row, the whole links below them.
    auto* grid = new QGridLayout;
    auto* linkList = new QGridLayout;
    // Judge numbers start at 1, so judge n gets index n - 1 in links_ and codes_; showState()
    // relies on that order. With no judges both grids stay empty.
    for (int judge = 1; judge <= judges; ++judge) {
        const QString caption = QStringLiteral("Punktwerter %1").arg(judge);
        auto* code = new QLabel(this);
        code->setObjectName(QStringLiteral("QrCode%1").arg(judge));
        code->setAccessibleName(QStringLiteral("QR-Code für ") + caption);
        // Each block of three judges takes two grid rows, captions above codes. Judge 5 gives 4 /
        // 3 * 2 = row 2 and 4 % 3 = column 1, with the code in row 3.
        const int row = (judge - 1) / 3 * 2;
        const int column = (judge - 1) % 3;
        grid->addWidget(new QLabel(caption, this), row, column);
        grid->addWidget(code, row + 1, column);
        auto* link = new QLabel(this);
        link->setObjectName(QStringLiteral("Link%1").arg(judge));
        // Lets the link be selected with the mouse and copied, for instance to send it to a judge.
        link->setTextInteractionFlags(Qt::TextSelectableByMouse);
        linkList->addWidget(new QLabel(caption + QStringLiteral(":"), this), judge - 1, 0);
        linkList->addWidget(link, judge - 1, 1);
        links_.append(link);
        codes_.append(code);
    }

    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("Schliessen"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(where);
    layout->addWidget(state_);
    layout->addLayout(grid);
    layout->addLayout(linkList);
    layout->addLayout(buttons);
    // Comes last because it writes to the switch, the state label and all links and codes, which
    // must exist by then.
    showState();
}

// The result of switchOn() is not needed here: it shows its own message on failure, and
// showState() asks isOn() afresh, so after a failed start the dialog still reads "Ausgeschaltet.".
void PhoneJudgingDialog::switchClicked() {
    if (commands_.isOn())
        commands_.switchOff();
    else
        commands_.switchOn(QHostAddress(address_->currentText()),
                           static_cast<quint16>(port_->value()));
    showState();
}

void PhoneJudgingDialog::showState() {
    const bool on = commands_.isOn();
    switch_->setText(on ? QStringLiteral("Ausschalten") : QStringLiteral("Einschalten"));
    // Address and port are read only when the server is turned on, so they are locked while it
    // runs; a change would have no effect.
    address_->setEnabled(!on);
    port_->setEnabled(!on);
    if (on) {
        // Where it listens, also when it was turned on before this dialog.
        const QString address = commands_.address().toString();
        // The running server's address may be absent from the list, for example when the network
        // changed since it was turned on. It is added first so that the second findText() finds
        // it.
        if (address_->findText(address) < 0)
            address_->addItem(address);
        address_->setCurrentIndex(address_->findText(address));
        port_->setValue(commands_.port());
    }
    state_->setText(on ? QStringLiteral("Eingeschaltet: die Punktwerter können Punkte senden.")
                       : QStringLiteral("Ausgeschaltet."));
    for (qsizetype n = 0; n < links_.size(); ++n) {
        // While the server is off the address is empty, which turns the link into a dash and
        // replaces the code with an empty picture, so no old code stays on the screen.
        const QString address = on ? commands_.pageAddress(static_cast<int>(n + 1)) : QString();
        links_[n]->setText(address.isEmpty() ? QStringLiteral("–") : address);
        const QImage code =
            address.isEmpty() ? QImage() : QrCodePicture(address.toUtf8(), CodeScale);
        codes_[n]->setPixmap(QPixmap::fromImage(code));
    }
    // The codes and links change the space needed, so the window is fitted again after each
    // change.
    adjustSize();
}

}  // namespace qm7
