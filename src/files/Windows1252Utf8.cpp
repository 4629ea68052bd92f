/*
 * Translates single-byte Windows-1252 text to UTF-8 in two steps: a table or identity lookup gives
 * the code point, then a bit split appends one to three bytes.
 */
#include "Windows1252Utf8.h"

#include <cstdint>

namespace qm7 {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char32_t HighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252CodePoint(char byte) {
    // Where char is signed, 0xE4 would arrive negative; the cast makes it 228 before the range
    // test and the table index.
    const auto b = static_cast<uint8_t>(byte);
    return (b >= 0x80 && b <= 0x9F) ? HighControlRange[b - 0x80] : b;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // 0x20AC, from byte 0x80, gives 0xE2 0x82 0xAC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // A guess at the extra bytes; text that needs more only makes the string grow.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char byte : bytes)
        AppendUtf8(out, Windows1252CodePoint(byte));
    return out;
}

}  // namespace qm7
