/*
 * Builds the date and time from a QLocale's own formats, editing the long time format so that the
 * zone goes and the seconds stay.
 */
#include "DateTimeText.h"

namespace qm7 {

namespace {

// The system's long time format without its time zone ("t"); HH:mm:ss when it has no
// seconds.
QString TimeFormatWithSeconds(const QLocale& locale) {
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar c : longFormat) {
        // Quotes mark literal text in a Qt format. A "t" between them is a letter to print and is
        // kept, as are the quotes themselves.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        format += c;
    }
    // Removes the blank that the dropped zone leaves: "HH:mm:ss t" becomes "HH:mm:ss".
    format = format.simplified();
    if (!format.contains(u's'))
        return QStringLiteral("HH:mm:ss");
    return format;
}

}  // namespace

QLocale DateLocaleFor(const QLocale& system) {
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

QLocale SystemDateLocale() {
    return DateLocaleFor(QLocale::system());
}

QString DateTimeText(const QDateTime& when, const QLocale& locale) {
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), TimeFormatWithSeconds(locale));
}

}  // namespace qm7
