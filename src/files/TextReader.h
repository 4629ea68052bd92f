// The one reader of the syntax all the program's text files share: numbers are read
// after skipping blanks and line ends and end at the first blank or control character;
// a text runs to the end of its line; a number read at the end of the file is 0.
// Lines end with CR LF; a lone LF or CR is taken as a line end too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qm7 {

class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    bool AtLineEnd() const { return AtEnd() || IsLineEnd(bytes_[pos_]); }

    // Each returns false on a malformed number (the position is then just after it);
    // at the end of the file the value is 0 and the read succeeds.
    bool ReadInt(int32_t& value);
    bool ReadReal(double& value);

    // The rest of the current line, without its line end (which stays unread).
    std::string ReadText();
    // The rest of the line, at most maxLength characters; the rest of the line is skipped.
    std::string ReadTextLine(std::size_t maxLength);
    // Consumes one character of the current line, if there is one (the separator
    // before a text).
    void SkipSeparator();
    // The first character of the current line position, consumed; '\0' at a line end.
    char ReadChar();
    // Skips the rest of the current line and its line end.
    void SkipLine();
    // True when nothing but blanks and control characters is left on the current line.
    bool RestOfLineBlank() const;
    // True when the rest of the current line begins with prefix.
    bool RestOfLineStartsWith(std::string_view prefix) const;
    // The number of the current line, counted from 1.
    int LineNumber() const;

    // True when only blanks, control characters and line ends are left: a number read
    // now is the 0 of the end of the file.
    bool OnlyBlanksLeft() const;
    // True when the last line of the bytes has no line end (the file was cut in it).
    bool LastLineUnended() const { return !bytes_.empty() && !IsLineEnd(bytes_.back()); }

    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
    // True when text holds a line end: written on a line of its own, it would break it.
    static bool HoldsLineEnd(std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    }

private:
    static bool IsDelimiter(char c) { return static_cast<unsigned char>(c) <= ' '; }
    std::string_view NextToken();

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Parses a whole token as a number in the files' syntax ("." as decimal point, locale-free).
bool ParseInt(std::string_view token, int32_t& value);
bool ParseReal(std::string_view token, double& value);

}  // namespace qm7
