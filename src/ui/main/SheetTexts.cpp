#include "SheetTexts.h"

#include <charconv>
#include <cmath>

#include "TextColumns.h"

namespace qm7 {

namespace {

// 10 to the power n, exactly (every power up to 10^22 is a double); by multiplying, as a
// call of the library's pow would load its tables for two constants.
constexpr double PowerOfTen(int n) {
    double power = 1.0;
    for (int i = 0; i < n; ++i)
        power *= 10.0;
    return power;
}

// value rounded to `significant` digits and written with one decimal: one rounding at
// the first decimal, or at the units when the integer part has all the digits.
std::string OneDecimalOf(double value, int significant) {
    const double magnitude = std::fabs(value);
    const double allDigits = PowerOfTen(significant - 1);
    if (magnitude >= allDigits && magnitude < allDigits * 10.0) {
        return FormatFixed(value, 0) + ".0";
    }
    return FormatFixed(value, 1);
}

}  // namespace

std::string PointsText(double value) {
    return OneDecimalOf(value, 5);
}

std::string StatusTotalText(double value) {
    return OneDecimalOf(value, 6);
}

std::string ExtraPointsText(double value) {
    if (!std::isfinite(value) || value == std::trunc(value))
        return RealToRight(value, 3, 0);
    // The shortest text that reads back as the same value, so that showing and saving
    // again never changes a stored value.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc{})
        return RealToRight(value, 3, 0);
    std::string text(buffer, end);
    return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

std::string SumText(double value) {
    return RealToRight(value, 7, 1);
}

std::string KValueText(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc{})
        return " 0";
    std::string text(buffer, end);
    // Exponents as "1E20" and "1E-5", without "+" and leading zeros.
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        if (exponent.empty())
            exponent = "0";
        text = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    if (text == "-0")
        text = "0";
    return " " + text;
}

}  // namespace qm7
