#include "Windows1252Text.h"

#include <QList>
#include <array>

namespace qm7 {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

std::optional<char> EncodeCharacter(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

QString CharacterText(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? HighControlBlock[b - 0x80] : char16_t(b)));
    }
    return text;
}

std::optional<std::string> ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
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

std::string Windows1252ToUtf8(std::string_view bytes) {
    return FromWindows1252(bytes).toStdString();
}

}  // namespace qm7
