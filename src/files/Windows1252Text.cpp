/*
 * Converts between Windows-1252 bytes and Unicode, as QString or as UTF-8. Both directions out of
 * Unicode go through EncodeCharacter, so they agree on what can be held; ToWindows1252 gives up at
 * the first character that cannot, while ReadUtf8AsWindows1252 replaces it and reports it.
 */
#include "Windows1252Text.h"

#include <QList>
#include <algorithm>
#include <array>

#include "Windows1252CodePage.h"

namespace qm7 {

namespace {

// Outside 0x80 to 0x9F the byte equals the code point. For the rest the place in the table gives
// the byte: the euro sign, U+20AC, stands at index 0 and becomes 0x80.
std::optional<char> EncodeCharacter(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Windows1252HighBlock.size(); ++i) {
        if (Windows1252HighBlock[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes the character of valid UTF-8 at pos and moves pos past it; false when the
// bytes there are not valid UTF-8 (a stray or cut sequence, an overlong form, a
// surrogate or a code point beyond U+10FFFF).
bool DecodeUtf8(std::string_view bytes, std::size_t& pos, char32_t& c) {
    // pos must lie inside bytes. On failure it stays where it was, but c may already be
    // overwritten.
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    std::size_t length = 1;
    char32_t smallest = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return false;
    }
    if (bytes.size() - pos < length)
        return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[pos + k]);
        if ((next & 0xC0) != 0x80)
            return false;
        // Each following byte adds six bits: for C3 A9 the lead leaves 3, and 3 * 64 + 0x29 is
        // 0xE9, "é".
        c = (c << 6) | (next & 0x3F);
    }
    // smallest catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    pos += length;
    return true;
}

QString CharacterText(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        text.append(QChar(Windows1252CodePoint(static_cast<unsigned char>(byte))));
    }
    return text;
}

std::optional<std::string> ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is tested once, as a whole.
    for (char32_t c : text.toUcs4()) {
        const std::optional<char> byte = EncodeCharacter(c);
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QString FirstUnencodableCharacter(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (!EncodeCharacter(c))
            return CharacterText(c);
    }
    return {};
}

std::optional<Utf8InWindows1252> ReadUtf8AsWindows1252(std::string_view bytes) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // The mark alone is proof enough of UTF-8, so a text in plain ASCII behind it is still
    // converted.
    bool beyondAscii = bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark;
    if (beyondAscii)
        bytes.remove_prefix(ByteOrderMark.size());
    // Valid throughout first: a file in Windows-1252 fails at its first letter beyond ASCII.
    char32_t c = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (!DecodeUtf8(bytes, pos, c))
            return std::nullopt;
        beyondAscii = beyondAscii || c >= 0x80;
    }
    // Plain ASCII has the same bytes in both encodings, so there is nothing to convert.
    if (!beyondAscii)
        return std::nullopt;

    Utf8InWindows1252 read;
    read.text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t start = pos;
        // The result can be ignored because the first pass has decoded these same bytes
        // successfully; a failure would leave pos unmoved and the loop endless.
        DecodeUtf8(bytes, pos, c);
        if (const std::optional<char> byte = EncodeCharacter(c)) {
            read.text += *byte;
            continue;
        }
        read.text += '?';
        const std::string character(bytes.substr(start, pos - start));
        // Looking for repeats before checking the limit keeps a listed character from setting
        // moreLacking; only a ninth different one does.
        if (std::find(read.lacking.begin(), read.lacking.end(), character) != read.lacking.end())
            continue;
        if (read.lacking.size() < MaxLackingListed) {
            read.lacking.push_back(character);
        } else {
            read.moreLacking = true;
        }
    }
    return read;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    return Windows1252BytesToUtf8(bytes);
}

}  // namespace qm7
