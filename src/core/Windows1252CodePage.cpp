/*
 * Maps each byte to its code point and writes that as one to three UTF-8 bytes.
 */
#include "Windows1252CodePage.h"

namespace qm7 {

std::string Windows1252BytesToUtf8(std::string_view bytes) {
    std::string text;
    // A lower bound only: the text grows further when bytes need two or three.
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const char16_t c = Windows1252CodePoint(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            // 0xE4 becomes 0xC3 0xA4.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // 0x80 maps to 0x20AC, which becomes 0xE2 0x82 0xAC.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

}  // namespace qm7
