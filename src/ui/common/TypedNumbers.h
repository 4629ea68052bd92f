// Numbers typed into the windows' fields, converted locale-free as the program has
// always done: "." is the only decimal point.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace qm7 {

// A typed real: blanks before and after it, a sign and an exponent are accepted; an
// empty text, a comma or any other character is not.
std::optional<double> ParseTypedReal(const QString& text);

// A typed point or extra point: a typed real that the contest file keeps as typed, so
// with at most one decimal ("7.25" is refused, "7.20" and "25e-1" are taken).
std::optional<double> ParseTypedPoints(const QString& text);

// A typed integer: leading blanks, an optional "+" or "-", then decimal digits or "$"
// and hexadecimal digits, within the signed 32-bit range, with nothing behind.
std::optional<int32_t> ParseTypedInteger(const QString& text);

// The message for a text that is not an integer: "'<text>' ist kein gültiger Integerwert".
QString NotAnIntegerMessage(const QString& text);

}  // namespace qm7
