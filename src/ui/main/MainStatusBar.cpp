/*
 * Builds the four panels of the status bar, fills them on request and runs a timer that ticks once
 * a second. The tick is only passed on as a signal: the clock panel stays empty until the receiver
 * calls showClock. Status texts and notices share one panel, so each method that writes there sets
 * colour, tool tip and text together and leaves nothing of the previous message behind.
 */
#include "MainStatusBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "DateTimeText.h"
#include "ElidedLabel.h"

namespace qm7 {

// The bar is the parent of this object and of the panels, so all of them are destroyed with it.
MainStatusBar::MainStatusBar(QStatusBar* bar) : QObject(bar) {
    setObjectName(QStringLiteral("MainStatusBar"));
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    const auto makePanel = [&](const char* name, int width, Qt::Alignment alignment) {
        // A text too long for its panel ends in "…" instead of being cut silently.
        auto* panel = new ElidedLabel(bar);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setFixedWidth(width);
        panel->setFont(font);
        panel->setAlignment(alignment | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        panel->setPalette(palette);
        return panel;
    };
    ElidedLabel* path = makePanel("Panel2", 129, Qt::AlignLeft);
    path->setElideMode(Qt::ElideMiddle);  // keeps the file name in sight
    // The member is a plain QLabel pointer, so the elide mode has to be set through the local one
    // first.
    pathPanel_ = path;
    countPanel_ = makePanel("Panel3", 159, Qt::AlignHCenter);
    // The status line is as wide as its longest text (five-digit totals, placings up to
    // 50) needs, taking room from the free part of the bar.
    const QString longestStatus =
        QStringLiteral(" akt. Punkte: 99999.9 - 99999.9 - 99999.9 G:50 B:50 F:50");
    const int statusWidth = QFontMetrics(font).horizontalAdvance(longestStatus) + 8;
    statusPanel_ = makePanel("Panel5", std::max(265, statusWidth), Qt::AlignLeft);
    clockPanel_ = makePanel("Panel4", 127, Qt::AlignHCenter);
    bar->addWidget(pathPanel_);
    bar->addWidget(countPanel_);
    bar->addWidget(statusPanel_);
    bar->addPermanentWidget(clockPanel_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    // Signal to signal. Timeouts need the event loop, so a receiver connected right after
    // construction misses no tick.
    connect(timer_, &QTimer::timeout, this, &MainStatusBar::ticked);
    timer_->start();
}

void MainStatusBar::showPath(const QString& path) {
    pathPanel_->setText(path);
    pathPanel_->setToolTip(path);
}

// The numbers are shown as given, without a range check: 3 and 25 give "Teilnehmer 3 von 25".
void MainStatusBar::showCount(int current, int count) {
    countPanel_->setText(QStringLiteral("Teilnehmer %1 von %2").arg(current).arg(count));
}

namespace {

void SetTextColor(QLabel* panel, const QColor& color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, color);
    panel->setPalette(palette);
}

}  // namespace

void MainStatusBar::showStatus(const QString& text) {
    SetTextColor(statusPanel_, Qt::black);
    statusPanel_->setToolTip(QString());
    statusPanel_->setText(text);
}

void MainStatusBar::clearStatus() {
    SetTextColor(statusPanel_, Qt::black);
    statusPanel_->setToolTip(QString());
    statusPanel_->clear();
}

// Stays until showStatus or clearStatus replaces it; no timer removes it.
void MainStatusBar::showNotice(const QString& text) {
    SetTextColor(statusPanel_, QColor(0xb0, 0, 0));
    statusPanel_->setToolTip(text);
    statusPanel_->setText(text);
}

// Asks clock_ anew at each call. A function given to setClock must be callable, as an empty
// std::function throws here.
void MainStatusBar::showClock() {
    clockPanel_->setText(DateTimeText(clock_(), SystemDateLocale()));
}

}  // namespace qm7
