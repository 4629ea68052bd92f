// The one conversion between the Windows-1252 bytes of the contest's texts and Unicode
// text, for the windows and for qm7-cli. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which
// Windows-1252 leaves unassigned, stand for the control characters of the same number,
// so every byte survives a round trip.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm7 {

QString FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of text; empty when a character cannot be held.
std::optional<std::string> ToWindows1252(const QString& text);

// The first character of text that Windows-1252 cannot hold (empty when there is none).
QString FirstUnencodableCharacter(const QString& text);

// Text written in UTF-8, taken into Windows-1252.
struct Utf8InWindows1252 {
    std::string text;                  // a character Windows-1252 lacks stands as "?"
    std::vector<std::string> lacking;  // those characters (UTF-8), each once, the first few
    bool moreLacking = false;          // others beyond those listed
};
inline constexpr std::size_t MaxLackingListed = 8;

// The bytes in Windows-1252 when they are valid UTF-8 holding a character beyond ASCII
// (a byte order mark in front is dropped); nothing for any other bytes.
std::optional<Utf8InWindows1252> ReadUtf8AsWindows1252(std::string_view bytes);

// The bytes as UTF-8, for the terminal.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace qm7
