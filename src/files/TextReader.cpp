#include "TextReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace qm7 {

std::string_view TextReader::NextToken() {
    while (pos_ < bytes_.size() && IsDelimiter(bytes_[pos_]))
        ++pos_;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !IsDelimiter(bytes_[pos_]))
        ++pos_;
    return bytes_.substr(start, pos_ - start);
}

bool TextReader::ReadInt(int32_t& value) {
    const std::string_view token = NextToken();
    if (token.empty()) {
        value = 0;
        return true;
    }
    return ParseInt(token, value);
}

bool TextReader::ReadReal(double& value) {
    const std::string_view token = NextToken();
    if (token.empty()) {
        value = 0.0;
        return true;
    }
    return ParseReal(token, value);
}

std::string TextReader::ReadText() {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !IsLineEnd(bytes_[pos_]))
        ++pos_;
    return std::string(bytes_.substr(start, pos_ - start));
}

std::string TextReader::ReadTextLine(std::size_t maxLength) {
    std::string text = ReadText();
    if (text.size() > maxLength)
        text.resize(maxLength);
    SkipLine();
    return text;
}

void TextReader::SkipSeparator() {
    if (!AtLineEnd())
        ++pos_;
}

char TextReader::ReadChar() {
    if (AtLineEnd())
        return '\0';
    return bytes_[pos_++];
}

void TextReader::SkipLine() {
    while (pos_ < bytes_.size() && !IsLineEnd(bytes_[pos_]))
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
}

bool ParseInt(std::string_view token, int32_t& value) {
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
        if (!token.empty() && token.front() == '-')
            return false;
    }
    if (token.empty() || token.front() == '+')
        return false;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    int32_t parsed = 0;
    auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc{} || end != last)
        return false;
    value = parsed;
    return true;
}

bool ParseReal(std::string_view token, double& value) {
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (token.empty() || token.front() == '+' || token.front() == '-')
        return false;
    // Only plain decimal forms: digits, one point, an exponent; no "inf", "nan" or hex.
    bool digit = false;
    for (char c : token) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') {
            return false;
        }
    }
    if (!digit || token.front() == 'e' || token.front() == 'E')
        return false;
    const char* last = token.data() + token.size();
    double parsed = 0.0;
    auto [end, error] = std::from_chars(token.data(), last, parsed, std::chars_format::general);
    if (error != std::errc{} || end != last || !std::isfinite(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace qm7
