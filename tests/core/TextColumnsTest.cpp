#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <random>
#include <string>

#include "TextColumns.h"

using namespace qm7;

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(TextColumns, FormatFixedRoundsTheExactValueWithHalvesAwayFromZero) {
    const FixedCase cases[] = {
        {12.25, 1, "12.3"},
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {2.675, 2, "2.67"},
        {0.125, 2, "0.13"},
        {0.125, 1, "0.1"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {9.5, 0, "10"},
        {-99.5, 0, "-100"},
        {999.5, 0, "1000"},
        {12.35, 1, "12.3"},
        {9.96, 1, "10.0"},
        {99.95, 1, "100.0"},
        {0.05, 1, "0.1"},
        {322.5, 1, "322.5"},
        {26.75, 1, "26.8"},
        {619.7, 2, "619.70"},
        {0.0, 1, "0.0"},
        {-0.0, 1, "0.0"},
        {-0.04, 1, "0.0"},
        {-0.04, 0, "0"},
        {-0.05, 1, "-0.1"},
        {1e20, 1, "100000000000000000000.0"},
        {123.4, 1, "123.4"},
        {7.0, 3, "7.000"},
        {-1234.5678, 2, "-1234.57"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(TextColumns, FormatFixedIgnoresTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(FormatFixed(1234.5, 1), "1234.5");
    EXPECT_EQ(RealToRight(3.25, 7, 1), "    3.3");
    std::setlocale(LC_ALL, saved.c_str());
}

namespace {

// The reference rounding, independent of the program's: the value's complete decimal
// expansion (every double has a finite one), cut after `decimals` digits and rounded
// up when the rest is half or more.
std::string ReferenceFixed(double value, int decimals) {
    static char buffer[1500];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::fixed, 1100);
    if (error != std::errc{})
        return "?";
    std::string all(buffer, end);
    const std::size_t point = all.find('.');
    std::string kept = all.substr(0, point + 1 + static_cast<std::size_t>(decimals));
    const bool up = all[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (decimals == 0)
        kept.pop_back();
    if (up) {
        std::size_t i = kept.size();
        while (i-- > 0) {
            if (kept[i] == '.')
                continue;
            if (kept[i] != '9') {
                ++kept[i];
                break;
            }
            kept[i] = '0';
            if (i == 0)
                kept.insert(kept.begin(), '1');
        }
    }
    const bool zero = kept.find_first_not_of("0.") == std::string::npos;
    return (std::signbit(value) && !zero) ? "-" + kept : kept;
}

}  // namespace

// Points, sums and factors of every size, and values built to sit on or beside a tie.
TEST(TextColumns, FormatFixedAgreesWithTheExactDecimalExpansion) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> decimalsOf(0, 4);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scaleOf(-3, 7);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = decimalsOf(random);
        double value = unit(random) * std::pow(10.0, scaleOf(random));
        if (i % 3 == 1) {
            // Next to a tie: a half at these decimals, nudged by a few units in the last place.
            const double half =
                (std::round(value * std::pow(10.0, decimals)) + 0.5) / std::pow(10.0, decimals);
            value = half;
            for (int k = i % 5 - 2; k != 0; k += k > 0 ? -1 : 1)
                value = std::nextafter(value, k > 0 ? INFINITY : -INFINITY);
        } else if (i % 3 == 2) {
            // Typed values: tenths and hundredths as a user enters them.
            value = std::round(value * 100.0) / 100.0;
        }
        // Appended after text already there, which it must leave alone.
        std::string appended = "x";
        AppendFixed(appended, value, decimals);
        std::string expected = "x";
        expected += ReferenceFixed(value, decimals);
        ASSERT_EQ(appended, expected) << std::hexfloat << value << " with " << decimals;
    }
}

// One-decimal values as a file's columns take them: all up to 100 and a spread up to
// 10000, in either sign, the ties between them and their neighbours. The fast column
// agrees with the reference wherever it takes a value.
TEST(TextColumns, TenthsColumnAgreesWithTheExactDecimalExpansion) {
    for (int k = -100000; k <= 100000; k += (k > -1000 && k < 1000) ? 1 : 37) {
        const double tenth = k / 10.0;
        const double tie = (k + 0.5) / 10.0;
        for (double value :
             {tenth, std::nextafter(tenth, INFINITY), std::nextafter(tenth, -INFINITY), tie,
              std::nextafter(tie, INFINITY), std::nextafter(tie, -INFINITY)}) {
            const std::string reference = ReferenceFixed(value, 1);
            for (int width = 6; width <= 8; ++width) {
                char column[8];
                if (!WriteTenthsColumn(column, value, width))
                    continue;
                ASSERT_LT(reference.size(), static_cast<std::size_t>(width));
                const std::string expected =
                    std::string(static_cast<std::size_t>(width) - reference.size(), ' ') +
                    reference;
                ASSERT_EQ(std::string(column, static_cast<std::size_t>(width)), expected)
                    << std::hexfloat << value << " in " << width;
            }
        }
    }
    char column[8];
    EXPECT_TRUE(WriteTenthsColumn(column, -999.9, 7));
    EXPECT_EQ(std::string(column, 7), " -999.9");
    EXPECT_TRUE(WriteTenthsColumn(column, 1234.5, 8));
    EXPECT_EQ(std::string(column, 8), "  1234.5");
    EXPECT_FALSE(WriteTenthsColumn(column, -999.9, 6));   // fills the column
    EXPECT_FALSE(WriteTenthsColumn(column, 10000.0, 8));  // beyond its range
    EXPECT_FALSE(WriteTenthsColumn(column, 7.5, 5));      // a column narrower than it serves
    EXPECT_FALSE(WriteTenthsColumn(column, 0.25, 6));     // a tie: the exact path decides
    EXPECT_FALSE(WriteTenthsColumn(column, NAN, 6));
}

TEST(TextColumns, AppendingGivesTheSameTextAsFormatting) {
    std::string out = "|";
    AppendRealToRight(out, -3.5, 7, 1);
    AppendIntToRight(out, 42, 4);
    AppendFixed(out, 2.675, 2);
    EXPECT_EQ(out, "|   -3.5  422.67");
}

TEST(TextColumns, PadToWidth) {
    EXPECT_EQ(PadToWidth("", 3), "   ");
    EXPECT_EQ(PadToWidth("Huber", 8), "Huber   ");
    EXPECT_EQ(PadToWidth("ABCDEFGHIJKLMNOPQRST", 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(PadToWidth("exakt", 5), "exakt");
    EXPECT_EQ(PadToWidth("abc", 0), "");
    EXPECT_EQ(PadToWidth("abc", -2), "");
    // Windows-1252 bytes count one character each.
    EXPECT_EQ(PadToWidth("K\xFCr", 5), "K\xFCr  ");
}

TEST(TextColumns, IntToRight) {
    EXPECT_EQ(IntToRight(5, 3), "  5");
    EXPECT_EQ(IntToRight(1234, 3), "1234");
    EXPECT_EQ(IntToRight(0, 3), "  0");
    EXPECT_EQ(IntToRight(-12, 5), "  -12");
    EXPECT_EQ(IntToRight(-2147483648LL, 3), "-2147483648");
    EXPECT_EQ(IntToRight(7, 0), "7");
}

struct RightCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

TEST(TextColumns, RealToRight) {
    const RightCase cases[] = {
        {12.25, 8, 1, "    12.3"},  // exact half away from zero, 8 characters
        {-3.5, 7, 1, "   -3.5"},    // the minus sign takes a column
        {9.96, 7, 1, "    10.0"},   // digits counted before rounding: one wider
        {5.0, 3, 0, " 5"},          // no point written with 0 decimals
        {0.04, 5, 1, "  0.0"},
        {-0.04, 5, 1, "  0.0"},  // no "-0.0", laid out as zero
        {123.4, 3, 1, "123.4"},  // never drops a digit
        {123.45, 8, 1, "   123.5"},
        {322.5, 8, 1, "   322.5"},
        {-107.5, 8, 1, "  -107.5"},
        {619.7, 10, 2, "    619.70"},
        {26.75, 7, 1, "   26.8"},
        {7.5, 6, 1, "   7.5"},
        {0.0, 6, 1, "   0.0"},
        {99999.9, 6, 1, "99999.9"},
        {1234567.0, 10, 1, " 1234567.0"},
        {15.0, 3, 0, "15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealToRight(c.value, c.width, c.decimals), c.text)
            << c.value << " in " << c.width << ":" << c.decimals;
    }
}
