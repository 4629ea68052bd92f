// Fixed-width text columns for every list, report and printout, and the one
// fixed-point formatting of reals that every column, field and file uses.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// For the few small functions that every number of a file passes through.
#if defined(__GNUC__)
#define QM7_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define QM7_ALWAYS_INLINE inline
#endif

namespace qm7 {

// Fixed-point text of value with exactly `decimals` digits after the point ("." always):
// the exact binary value rounded, exact halves away from zero, never "-0.0".
std::string FormatFixed(double value, int decimals);
// The same text appended to out, without a string of its own.
void AppendFixed(std::string& out, double value, int decimals);

// The value the fixed-point text of value with `decimals` decimals reads back as: value
// rounded as FormatFixed rounds it (a value that rounds to zero gives 0.0, never -0.0).
double RoundedAsWritten(double value, int decimals);

// Room the short form below needs: up to 16 digits, a point and a sign.
inline constexpr int ShortFixedCapacity = 24;
// The same text for the usual values (up to 9 decimals, below 2^52 when scaled, not next
// to a tie), written backwards to end just before end; returns its first character, or
// nullptr when only AppendFixed can write it. Lets a writer place it without a copy.
// Inline: every number of a saved file passes through here.
inline char* WriteShortFixed(char* end, double value, int decimals);
// The most usual case on its own: a value with one decimal, below 10000 in magnitude and
// not next to a tie, right-aligned in a column of 6 to 8 characters that starts at `at`
// and that it does not fill; writes 8 characters, of which those beyond the column are
// to be overwritten. False, with nothing written, when WriteShortFixed must write it.
inline bool WriteTenthsColumn(char* at, double value, int width);

// The text cut or blank-filled on the right to exactly width characters.
std::string PadToWidth(const std::string& text, int width);

// The decimal text of value, right-aligned in width characters; never cut.
std::string IntToRight(int64_t value, int width);
void AppendIntToRight(std::string& out, int64_t value, int width);

// The fixed-point text of value, right-aligned in width characters; never cut.
std::string RealToRight(double value, int width, int decimals);
void AppendRealToRight(std::string& out, double value, int width, int decimals);

namespace detail {

inline constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The texts of 0.0 to 99.9, four characters each, right-aligned: the digits of a
// one-decimal value below 100, or the last digits of a larger one, in one store.
struct TenthsTexts {
    char text[1000][4];
    constexpr TenthsTexts() : text{} {
        for (int k = 0; k < 1000; ++k) {
            text[k][0] = k >= 100 ? static_cast<char>('0' + k / 100) : ' ';
            text[k][1] = static_cast<char>('0' + k / 10 % 10);
            text[k][2] = '.';
            text[k][3] = static_cast<char>('0' + k % 10);
        }
    }
};
inline constexpr TenthsTexts Tenths{};

// Writes the digits of rounded / 10^decimals backwards, ending just before end, with the
// point and at least one integer digit; returns the first character written. Needs four
// characters of room before end even for shorter texts.
inline char* WriteScaledDigits(char* end, uint64_t rounded, int decimals, bool negative) {
    char* p = end;
    if (decimals == 1 && rounded < 1000) {
        for (int i = 0; i < 4; ++i)
            end[i - 4] = Tenths.text[rounded][i];
        p = end - (rounded >= 100 ? 4 : 3);
    } else {
        for (int i = 0; i < decimals; ++i) {
            *--p = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        }
        if (decimals > 0)
            *--p = '.';
        do {
            *--p = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        } while (rounded != 0);
    }
    if (negative)
        *--p = '-';
    return p;
}

// The magnitude scaled to `decimals` decimals and rounded, when the one rounding of the
// scaling cannot have moved it across a tie; false when the exact path must decide.
QM7_ALWAYS_INLINE bool RoundScaledMagnitude(double magnitude, int decimals, uint64_t& rounded) {
    if (decimals > 9)
        return false;
    const double scaled = magnitude * PowersOfTen[decimals];
    if (!(scaled < 0x1p52))
        return false;
    // Below 2^52 the conversion cuts off the fraction, and the fraction is exact.
    const auto whole = static_cast<uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    // The product is off the exact one by at most half a unit in its last place.
    const double margin = (scaled + 1.0) * 0x1p-50;
    if (std::fabs(fraction - 0.5) <= margin)
        return false;
    rounded = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

}  // namespace detail

inline char* WriteShortFixed(char* end, double value, int decimals) {
    if (decimals < 0)
        decimals = 0;
    const double magnitude = std::fabs(value);
    uint64_t rounded = 0;
    // NaN and infinity fail the range check of the scaling.
    if (!detail::RoundScaledMagnitude(magnitude, decimals, rounded))
        return nullptr;
    return detail::WriteScaledDigits(end, rounded, decimals, std::signbit(value) && rounded != 0);
}

QM7_ALWAYS_INLINE bool WriteTenthsColumn(char* at, double value, int width) {
    uint64_t rounded = 0;
    if (width < 6 || width > 8 || !detail::RoundScaledMagnitude(std::fabs(value), 1, rounded) ||
        rounded >= 100000)
        return false;
    const bool negative = std::signbit(value) && rounded != 0;
    const int digits = rounded >= 10000 ? 5 : rounded >= 1000 ? 4 : rounded >= 100 ? 3 : 2;
    const int size = digits + 1 + (negative ? 1 : 0);
    if (size >= width)
        return false;
    for (int i = 0; i < 8; ++i)
        at[i] = ' ';
    char* const end = at + width;
    if (rounded < 1000) {
        for (int i = 0; i < 4; ++i)
            end[i - 4] = detail::Tenths.text[rounded][i];
    } else {
        const uint64_t thousands = rounded / 1000;
        const uint64_t rest = rounded - thousands * 1000;
        for (int i = 0; i < 4; ++i)
            end[i - 4] = detail::Tenths.text[rest][i];
        if (rest < 100)
            end[-4] = '0';
        end[-5] = static_cast<char>('0' + thousands % 10);
        if (thousands >= 10)
            end[-6] = static_cast<char>('0' + thousands / 10);
    }
    if (negative)
        end[-size] = '-';
    return true;
}

}  // namespace qm7
