#include <gtest/gtest.h>

#include <clocale>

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
