#include "TextColumns.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace qm7 {

namespace {

std::string ToFixedChars(double value, int precision) {
    // Room for 309 integer digits, a sign, a point and the decimals; on the stack for
    // the usual few decimals.
    constexpr int StackDecimals = 64;
    char stackBuffer[340 + StackDecimals];
    std::string heapBuffer;
    char* first = stackBuffer;
    std::size_t size = sizeof stackBuffer;
    if (precision > StackDecimals) {
        heapBuffer.resize(static_cast<std::size_t>(340 + precision));
        first = heapBuffer.data();
        size = heapBuffer.size();
    }
    auto [end, error] =
        std::to_chars(first, first + size, value, std::chars_format::fixed, precision);
    if (error != std::errc{})
        return "0";
    return std::string(first, end);
}

// Adds one unit in the last digit of an unsigned decimal text ("9.9" -> "10.0").
void IncrementLastDigit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// True when value lies exactly halfway between two neighbours at `decimals` decimals,
// that is when value * 2^(decimals+1) is an odd integer.
bool IsExactHalf(double magnitude, int decimals) {
    if (decimals > 1000)
        return false;
    const double scaled = std::ldexp(magnitude, decimals + 1);
    if (!std::isfinite(scaled) || scaled != std::floor(scaled))
        return false;
    return std::fmod(scaled, 2.0) == 1.0;
}

// Appends the digits of the exact binary magnitude rounded at `decimals` decimals, exact
// halves up, through the exact decimal expansion: slow, for the rare values whose scaled
// digits sit on or next to a tie and for values beyond the fast path's range.
void AppendExactMagnitude(std::string& out, double magnitude, int decimals) {
    std::string digits;
    if (IsExactHalf(magnitude, decimals)) {
        // Exact: the half has exactly decimals+1 digits after the point, ending in 5.
        digits = ToFixedChars(magnitude, decimals + 1);
        digits.pop_back();
        if (decimals == 0)
            digits.pop_back();  // the point
        IncrementLastDigit(digits);
    } else {
        digits = ToFixedChars(magnitude, decimals);
    }
    out += digits;
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
    char buffer[ShortFixedCapacity];
    char* const end = buffer + sizeof buffer;
    if (char* const first = WriteShortFixed(end, value, decimals)) {
        out.append(first, static_cast<std::size_t>(end - first));
        return;
    }

    if (decimals < 0)
        decimals = 0;
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        out += negative ? "-inf" : "inf";
        return;
    }
    const std::size_t start = out.size();
    AppendExactMagnitude(out, magnitude, decimals);
    const bool allZero = out.find_first_not_of("0.", start) == std::string::npos;
    if (negative && !allZero)
        out.insert(start, 1, '-');
}

std::string FormatFixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

double RoundedAsWritten(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    if (decimals < 0)
        decimals = 0;
    // The usual value: the rounded digits and the power of ten are exact doubles, so the
    // one division gives the nearest double to the text, as reading the text does.
    uint64_t rounded = 0;
    if (detail::RoundScaledMagnitude(std::fabs(value), decimals, rounded)) {
        if (rounded == 0)
            return 0.0;
        const double magnitude = static_cast<double>(rounded) / detail::PowersOfTen[decimals];
        return std::signbit(value) ? -magnitude : magnitude;
    }
    const std::string text = FormatFixed(value, decimals);
    double read = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), read);
    (void)parsed;  // the text of a finite value always reads
    return read;
}

std::string PadToWidth(const std::string& text, int width) {
    if (width <= 0)
        return {};
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w)
        return text.substr(0, w);
    return text + std::string(w - text.size(), ' ');
}

void AppendIntToRight(std::string& out, int64_t value, int width) {
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 24 characters hold every 64-bit value
    const auto size = static_cast<int>(end - buffer);
    if (width > size)
        out.append(static_cast<std::size_t>(width - size), ' ');
    out.append(buffer, end);
}

std::string IntToRight(int64_t value, int width) {
    std::string text;
    AppendIntToRight(text, value, width);
    return text;
}

void AppendRealToRight(std::string& out, double value, int width, int decimals) {
    const std::size_t start = out.size();
    AppendFixed(out, value, decimals);
    // A value written without a minus sign takes the layout of a value of zero or more.
    const bool negative = out.size() > start && out[start] == '-';
    const int n = width - decimals - (negative ? 2 : 1);

    // Integer digits of the unrounded magnitude, capped at n + 1.
    int e = 1;
    double a = std::fabs(value);
    for (int k = 0; k < n && a >= 1.0; ++k) {
        a = a * 0.1;
        if (a >= 1.0)
            ++e;
    }

    const int blanks = n - e;
    if (blanks > 0)
        out.insert(start, static_cast<std::size_t>(blanks), ' ');
}

std::string RealToRight(double value, int width, int decimals) {
    std::string text;
    AppendRealToRight(text, value, width, decimals);
    return text;
}

}  // namespace qm7
