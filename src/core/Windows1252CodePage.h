// The Windows-1252 code page of the contest's texts: the code point of every byte, and the
// bytes as UTF-8 for texts that leave the program without Qt.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm7 {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1. Bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which Windows-1252 leaves unassigned, stand for the
// control characters of the same number, so every byte survives a round trip.
inline constexpr std::array<char16_t, 32> Windows1252HighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The code point of one byte of a Windows-1252 text.
constexpr char16_t Windows1252CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Windows1252HighBlock[byte - 0x80] : char16_t(byte);
}

// Windows-1252 bytes as UTF-8.
std::string Windows1252BytesToUtf8(std::string_view bytes);

}  // namespace qm7
