// Turns the Windows-1252 bytes the contest texts are held in into UTF-8, for the
// terminal and for the published results (HTML page, CSV files).
#pragma once

#include <string>
#include <string_view>

namespace qm7 {

// The Unicode code point of one byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control code of the same number, as Windows
// itself maps them.
char32_t Windows1252CodePoint(char byte);

// Appends the UTF-8 form of code point c (below 0x10000) to out.
void AppendUtf8(std::string& out, char32_t c);

std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace qm7
