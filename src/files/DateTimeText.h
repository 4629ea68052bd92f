// The date and time as the system writes them: short date, a blank, the time with
// seconds (the long time format without its time zone).
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace qm7 {

QString DateTimeText(const QDateTime& when, const QLocale& locale);

// The locale whose formats the program's dates and times follow: the system's, or
// German when the system has none set (the C or POSIX locale).
QLocale DateLocaleFor(const QLocale& system);
QLocale SystemDateLocale();

}  // namespace qm7
