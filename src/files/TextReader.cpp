/*
 * Reads numbers and texts from a block of bytes by moving one position forward through it. Number
 * reads cross line ends in search of a token, while text reads stop before the line end, so a
 * caller has to skip the line before it can read the next line's text. The reader holds a view, so
 * the bytes must outlive it. The token parsers at the end work without a reader and write their
 * result only on success.
 */
#include "TextReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace qm7 {

// Line ends count as delimiters too, so an empty token means that the bytes are used up, not that
// a line was empty. The delimiter after the token stays unread, which is why a text following a
// number needs SkipSeparator first.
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
    // On failure value keeps what the caller had in it, though the token is already consumed.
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
    // The limit counts bytes. The cut affects the returned text alone, since ReadText has already
    // moved past the whole line.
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
    // Testing CR and then LF, each at most once, takes CR LF as one line end and leaves a
    // following empty line in place.
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
}

bool TextReader::RestOfLineBlank() const {
    for (std::size_t p = pos_; p < bytes_.size() && !IsLineEnd(bytes_[p]); ++p) {
        if (!IsDelimiter(bytes_[p]))
            return false;
    }
    return true;
}

bool TextReader::OnlyBlanksLeft() const {
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
        if (!IsDelimiter(bytes_[i]))
            return false;
    }
    return true;
}

bool TextReader::RestOfLineStartsWith(std::string_view prefix) const {
    // substr throws when its start lies beyond the end, hence the min. The view runs on past the
    // line, but a prefix without a line end can match only within it.
    const std::string_view rest = bytes_.substr(std::min(pos_, bytes_.size()));
    return rest.substr(0, prefix.size()) == prefix;
}

int TextReader::LineNumber() const {
    // Counts from the start of the bytes on every call, so the cost grows with the position.
    int line = 1;
    const std::size_t end = std::min(pos_, bytes_.size());
    for (std::size_t i = 0; i < end; ++i) {
        // CR LF is one line end; a lone CR or LF is one too.
        if (bytes_[i] == '\r' || (bytes_[i] == '\n' && (i == 0 || bytes_[i - 1] != '\r')))
            ++line;
    }
    return line;
}

bool ParseInt(std::string_view token, int32_t& value) {
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" must be refused at
    // this point, or the rest would pass as -5.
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
    // Refuses values outside int32_t and tokens with a tail, such as "12x", where end stops at the
    // x.
    if (error != std::errc{} || end != last)
        return false;
    value = parsed;
    return true;
}

namespace {

// The exact powers of ten of a double.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The files' usual numbers ("7.5", "120"): digits with at most one point and at most 15
// digits. Their digits and the power of ten are exact doubles, so the one division gives
// the nearest double, as the general conversion does, at a fraction of its cost.
bool ParseShortDecimal(std::string_view token, double& value) {
    // 15 digits stay below 2^53, so the conversion to double is exact. "7.5" gives digits 75 and
    // decimals 1, thus 75 / 10. Leading zeros count towards the 15 as well.
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = -1;  // digits after the point; -1 without a point
    for (char c : token) {
        if (c == '.') {
            if (decimals >= 0)
                return false;
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            if (++count > 15)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (decimals >= 0)
                ++decimals;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    // decimals never exceeds count, so the index is at most 15 and stays inside the table.
    value = static_cast<double>(digits) / PowersOfTen[decimals < 0 ? 0 : decimals];
    return true;
}

// Any other plain decimal form: digits, one point, an exponent; no sign, "inf", "nan" or
// hex.
bool ParseOtherDecimal(std::string_view token, double& value) {
    // ParseReal has already taken one sign off; a second one, as in "--5", is refused here because
    // from_chars would accept the minus.
    if (token.empty() || token.front() == '+' || token.front() == '-')
        return false;
    bool digit = false;
    // This filter lets signs through anywhere for the sake of exponents such as "1e-5"; from_chars
    // then decides whether they stand in the right place.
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
    auto [end, error] = std::from_chars(token.data(), last, value, std::chars_format::general);
    return error == std::errc{} && end == last && std::isfinite(value);
}

}  // namespace

bool ParseReal(std::string_view token, double& value) {
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    double parsed = 0.0;
    // The usual number first: its digits are read once.
    if (!ParseShortDecimal(token, parsed) && !ParseOtherDecimal(token, parsed))
        return false;
    // The sign is applied last, so both parsers see unsigned digits.
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace qm7
