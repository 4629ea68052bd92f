// Fixed-width text columns for every list, report and printout, and the one
// fixed-point formatting of reals that every column, field and file uses.
#pragma once

#include <cstdint>
#include <string>

namespace qm7 {

// Fixed-point text of value with exactly `decimals` digits after the point ("." always):
// the exact binary value rounded, exact halves away from zero, never "-0.0".
std::string FormatFixed(double value, int decimals);
// The same text appended to out, without a string of its own.
void AppendFixed(std::string& out, double value, int decimals);

// Room the short form below needs: up to 16 digits, a point and a sign.
inline constexpr int ShortFixedCapacity = 24;
// The same text for the usual values (up to 9 decimals, below 2^52 when scaled, not next
// to a tie), written backwards to end just before end; returns its first character, or
// nullptr when only AppendFixed can write it. Lets a writer place it without a copy.
char* WriteShortFixed(char* end, double value, int decimals);

// The text cut or blank-filled on the right to exactly width characters.
std::string PadToWidth(const std::string& text, int width);

// The decimal text of value, right-aligned in width characters; never cut.
std::string IntToRight(int64_t value, int width);
void AppendIntToRight(std::string& out, int64_t value, int width);

// The fixed-point text of value, right-aligned in width characters; never cut.
std::string RealToRight(double value, int width, int decimals);
void AppendRealToRight(std::string& out, double value, int width, int decimals);

}  // namespace qm7
