/*
 * Turns placings into points and brings names to a form that can be compared. PilotKey puts
 * trimming and lower case together, so spellings differing only in these share a key.
 */
#include "CupRule.h"

namespace qm7 {

int32_t PointsForPlace(const CupRule& rule, int32_t place) {
    // Place 1 reads entry 0; with the 15 default entries place 15 gives 1 point and place 16 gives
    // 0.
    if (place < 1 || static_cast<std::size_t>(place) > rule.pointsPerPlace.size())
        return 0;
    return rule.pointsPerPlace[static_cast<std::size_t>(place) - 1];
}

std::string TrimmedText(const std::string& text) {
    // Without the unsigned cast, umlauts could count as negative and be trimmed as blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string LowerCaseText(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xD7 is the multiplication sign, not a letter.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            c = static_cast<char>(byte + 0x20);
        else if (byte == 0x8A || byte == 0x8C || byte == 0x8E)  // Š Œ Ž
            c = static_cast<char>(byte + 0x10);
        else if (byte == 0x9F)  // Ÿ
            c = static_cast<char>(0xFF);
    }
    return lower;
}

std::string PilotKey(const std::string& name, const std::string& club) {
    return LowerCaseText(TrimmedText(name)) + '\x1F' + LowerCaseText(TrimmedText(club));
}

}  // namespace qm7
