/*
 * Turns the text of input fields into numbers, or into nullopt when any part of it does not fit.
 * Points build on the real parser and add a check against what the file can hold, while integers
 * are read digit by digit with their own range check.
 */
#include "TypedNumbers.h"

#include <cmath>
#include <string>

#include "TextColumns.h"
#include "TextReader.h"

namespace qm7 {

namespace {

// Returns -1 for anything that is no hexadecimal digit; the caller still has to compare the digit
// with its base.
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<double> ParseTypedReal(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    std::string token;
    for (qsizetype i = first; i < last; ++i) {
        const char16_t u = text[i].unicode();
        // Checked before the cast, which would cut U+0131 down to 0x31 and let it pass as the
        // digit "1". Blanks inside the number are refused here too.
        if (u <= ' ' || u >= 0x7F)
            return std::nullopt;
        token += static_cast<char>(u);
    }
    double value = 0.0;
    if (token.empty() || !ParseReal(token, value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseTypedPoints(const QString& text) {
    const std::optional<double> value = ParseTypedReal(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // Kept as typed when the file, which keeps one decimal, stores the same value.
    if (RoundedAsWritten(*value, 1) != *value)
        return std::nullopt;
    return value;
}

std::optional<int32_t> ParseTypedInteger(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    const bool hex = i < n && text[i] == QLatin1Char('$');
    if (hex)
        ++i;
    const int base = hex ? 16 : 10;
    if (i >= n)
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is taken, "2147483648" is not.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = HexDigit(text[i]);
        // The comparison with base refuses "a" in a decimal number, where HexDigit returns 10.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Tested after every digit, so magnitude stays far below the 64-bit limit however long the
        // text is. "$FFFFFFFF" is refused, not read as -1.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

QString NotAnIntegerMessage(const QString& text) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

}  // namespace qm7
