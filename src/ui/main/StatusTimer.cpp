// Timer1: once a second it serves the refresh requests that other windows and the file
// writer leave behind, and shows the date and time.
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "DateTimeText.h"
#include "TForm1.h"

namespace qm7 {

void TForm1::CreateTimer() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

void TForm1::Timer1Timer() {
    // A message box opened by a refresh runs its own event loop, in which the timer
    // ticks on; the request is still pending then and must not be served twice.
    if (inTimer_)
        return;
    inTimer_ = true;
    if (state_.RefreshRequest > RefreshNothing) {
        RefreshParticipantView();
        state_.RefreshRequest = RefreshNothing;
    }
    if (state_.NameChanged) {
        state_.NameChanged = false;
        ReplaceSelectedName();
    }
    Panel4->setText(DateTimeText(clock_(), SystemDateLocale()));
    inTimer_ = false;
}

}  // namespace qm7
