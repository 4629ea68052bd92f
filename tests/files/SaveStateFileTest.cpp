#include <gtest/gtest.h>

#include "SaveStateFile.h"
#include "TempDir.h"

using namespace qm7;

TEST(SaveStateFile, ReadsTheFiveValuesOrKeepsTheDefaults) {
    struct Case {
        const char* bytes;
        SaveState expected;
    };
    const Case cases[] = {
        // As the program writes it: five fields of 4 characters, CR LF.
        {"   2   3   2   1   7\r\n", {2, 3, 2, 1, 7}},
        // Any blanks and line breaks between the values; the rest of the line is ignored.
        {"3\r\n2\n 2   1  4 99 x\r\n", {3, 2, 2, 1, 4}},
        // Values outside their ranges are taken as read.
        {"   7   9   1   0   1\r\n", {7, 9, 1, 0, 1}},
        // Missing values at the end read as 0.
        {"   2\r\n", {2, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0}},
        // A value that is not a whole number ends reading: it and the rest keep their defaults.
        {"   2   3 1.5   1   4\r\n", {2, 3, 1, 0, 1}},
        {"abc", {1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSaveState(c.bytes), c.expected) << c.bytes;
    }
}

TEST(SaveStateFile, ReadsFromTheDirectoryOrGivesTheDefaultsWhenMissing) {
    TempDir dir;
    EXPECT_EQ(ReadSaveState(dir.path()), (SaveState{1, 1, 1, 0, 1}));
    dir.writeLines("qm7save.txt", "   3   2   3   2   5\n");
    EXPECT_EQ(ReadSaveState(dir.path()), (SaveState{3, 2, 3, 2, 5}));
}
