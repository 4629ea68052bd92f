/*
 * Checks how numbers and text are taken out of a text held in memory. ParseInt and ParseReal judge
 * one token as a whole, while a TextReader moves forward through lines. The reader tests make
 * their calls on one object, each starting where the one before stopped, so their order matters.
 * Number reads cross line ends, whereas ReadText and ReadChar stop at them until SkipLine moves
 * on.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "TextReader.h"

using namespace qm7;

TEST(TextReader, ParseIntAcceptsPlainDecimalsOnly) {
    struct Case {
        const char* token;
        bool ok;
        int32_t value;
    };
    // Both ends of the 32-bit range are accepted, and one past the upper end is refused, not
    // wrapped. Leading zeros do not mean octal.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"1,5", false, 0},
        {"12a", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"$1F", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects -99, so a success that leaves the value unset is noticed.
        int32_t value = -99;
        EXPECT_EQ(ParseInt(c.token, value), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.token;
        }
    }
}

TEST(TextReader, ParseRealAcceptsPointDecimalsOnly) {
    struct Case {
        const char* token;
        bool ok;
        double value;
    };
    // Digits may be missing on one side of the point but not on both, and "1e999" is refused
    // rather than read as infinity.
    const Case cases[] = {
        {"7.5", true, 7.5},  {"-0.25", true, -0.25}, {"+2", true, 2.0},    {"10", true, 10.0},
        {".5", true, 0.5},   {"5.", true, 5.0},      {"1e2", true, 100.0}, {"1.5E-1", true, 0.15},
        {"1,5", false, 0},   {"inf", false, 0},      {"nan", false, 0},    {"1e999", false, 0},
        {"--1", false, 0},   {"+-1", false, 0},      {".", false, 0},      {"e5", false, 0},
        {"1.2.3", false, 0}, {"0x1p3", false, 0},    {"7.5x", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseReal(c.token, value), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.token;
        }
    }
}

// The short decimals take a quicker way than the general conversion: both must give the
// same double, also where the decimal lies near the middle between two doubles.
TEST(TextReader, ParseRealGivesTheNearestDoubleOfEveryShortDecimal) {
    // Without its point, "9007199254740.993" is 2^53 + 1, which no double holds, so dividing its
    // digits by 1000 would round twice.
    const char* tokens[] = {"0.1",
                            "0.3",
                            "2.675",
                            "1.005",
                            "0.0000001",
                            "9007199254740.993",
                            "999999999999999",
                            "123456789.012345",
                            "0.000000000000001",
                            "4.35",
                            "-8.05",
                            "100.00",
                            "000.5",
                            "7."};
    // The fixed seed gives the same tokens on every run, and the unsigned arithmetic may wrap
    // round.
    std::uint64_t seed = 12345;
    std::vector<std::string> generated;
    for (int n = 0; n < 20000; ++n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int length = 1 + static_cast<int>((seed >> 33) % 15);
        std::string digits = std::to_string(seed >> 11).substr(0, static_cast<size_t>(length));
        // The point can land at either end: four digits give positions 0 to 4, from ".4711" to
        // "4711.".
        digits.insert(static_cast<size_t>((seed >> 20) % (digits.size() + 1)), ".");
        generated.push_back(digits);
    }
    std::vector<std::string> all(std::begin(tokens), std::end(tokens));
    all.insert(all.end(), generated.begin(), generated.end());
    for (const std::string& token : all) {
        double expected = 0;
        // from_chars serves as the reference. The sign is taken off and put back afterwards, which
        // is exact because rounding to nearest treats both signs alike.
        const char* begin = token.data() + (token[0] == '-' ? 1 : 0);
        std::from_chars(begin, token.data() + token.size(), expected);
        if (token[0] == '-')
            expected = -expected;
        double value = -99;
        ASSERT_TRUE(ParseReal(token, value)) << token;
        EXPECT_EQ(value, expected) << token;
    }
}

TEST(TextReader, NumbersSkipBlanksAndLineEndsAndEndAtControlCharacters) {
    // The literal is split because "\x018" would be read as a single escape. The control character
    // ends 7.5 and is then skipped before the 8.
    TextReader reader(
        "  12\r\n\r\n   -3\t7.5\x01"
        "8\r\n");
    int32_t a = 0, b = 0;
    double c = 0, d = 0;
    ASSERT_TRUE(reader.ReadInt(a));
    ASSERT_TRUE(reader.ReadInt(b));
    ASSERT_TRUE(reader.ReadReal(c));
    ASSERT_TRUE(reader.ReadReal(d));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, 7.5);
    EXPECT_EQ(d, 8.0);
}

TEST(TextReader, NumberAtEndOfFileIsZero) {
    TextReader reader("5\r\n  \r\n");
    // The values start at -1 so that a 0 must have been written by the reader.
    int32_t a = 0, b = -1;
    double c = -1;
    ASSERT_TRUE(reader.ReadInt(a));
    ASSERT_TRUE(reader.ReadInt(b));
    ASSERT_TRUE(reader.ReadReal(c));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0.0);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextReader, TextRunsToLineEndAndSeparatorIsOneCharacter) {
    TextReader reader("3  Kunstflug\r\n4\r\nNext\n\nLast");
    int32_t n = 0;
    ASSERT_TRUE(reader.ReadInt(n));
    reader.SkipSeparator();
    EXPECT_EQ(reader.ReadText(), " Kunstflug");
    reader.SkipLine();
    ASSERT_TRUE(reader.ReadInt(n));
    reader.SkipSeparator();  // at the line end: consumes nothing
    EXPECT_EQ(reader.ReadText(), "");
    reader.SkipLine();
    // The limit keeps "Ne" and drops "xt", but the whole line is used up with its end. The reader
    // then stands at the empty line, which SkipLine passes to reach "Last".
    EXPECT_EQ(reader.ReadTextLine(2), "Ne");  // lone LF ends a line too
    EXPECT_TRUE(reader.AtLineEnd());
    reader.SkipLine();
    EXPECT_EQ(reader.ReadTextLine(20), "Last");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextReader, ReadCharTakesFirstCharacterOfLine) {
    TextReader reader("T   0.0\r\n\r\nf");
    EXPECT_EQ(reader.ReadChar(), 'T');
    reader.SkipLine();
    // On an empty line ReadChar gives '\0' and stays there; had it taken the line end, the next
    // SkipLine would lose the "f".
    EXPECT_EQ(reader.ReadChar(), '\0');
    reader.SkipLine();
    EXPECT_EQ(reader.ReadChar(), 'f');
    EXPECT_EQ(reader.ReadChar(), '\0');
}
