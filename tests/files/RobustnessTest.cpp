// No bytes of any configuration or catalogue file may crash a reader, hang it or make
// it read outside an array: truncated files, junk, huge numbers, very long lines.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <random>

#include "ContestConfigReader.h"
#include "KFactorCatalogueReader.h"

using namespace qm7;

namespace {

// Feeds byte strings to the configuration reader and the catalogue reader and checks only that
// they return with counts inside the array limits. The inputs are the demo files cut off at each
// length, random and mutated bytes, and hand-made extremes. Each goes through ParseAll, which
// gives it to both readers whatever kind of file it resembles. A demo file that cannot be opened
// yields an empty string.
std::string DemoFile(const char* name) {
    QFile file(QString(QM7_DEMO_DIR) + "/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void ParseAll(const std::string& bytes) {
    TContestConfig config;
    config = ParseContestConfig(bytes);
    // Whatever the bytes are, the item count has to stay between 1 and MaxItems.
    EXPECT_GE(config.Build.Items, 1);
    EXPECT_LE(config.Build.Items, MaxItems);
    EXPECT_LE(config.Free.Rounds, MaxRounds);

    const auto flight =
        std::make_unique<CatalogueRead>(ParseCatalogue(bytes, MaxCatalogueEntries, true));
    // The count is checked only for a catalogue that was read completely.
    if (flight->Complete) {
        EXPECT_LE(flight->Catalogue.Count, MaxCatalogueEntries);
    }
    ParseCatalogue(bytes, MaxBuildCatalogueEntries, false);
}

}  // namespace

TEST(ReaderRobustness, DemoFilesTruncatedAtEveryByte) {
    for (const char* name : {"qm7.ini", "bau_koeff.ini", "flug_koeff.ini"}) {
        const std::string bytes = DemoFile(name);
        ASSERT_FALSE(bytes.empty()) << name;
        // The upper bound is included, so the last round parses the whole file and the first one
        // an empty string.
        for (std::size_t length = 0; length <= bytes.size(); ++length) {
            ParseAll(bytes.substr(0, length));
        }
    }
}

TEST(ReaderRobustness, RandomJunkAndMutatedFiles) {
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20261216);
    const std::string demo = DemoFile("flug_koeff.ini") + DemoFile("qm7.ini");
    const std::string alphabet =
        "0123456789 .-+eE\r\n\t\x01\xFF"
        "abc";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        // Odd rounds mutate the demo text. Even rounds make up to 399 random bytes: rounds 0, 4, 8
        // from all 256 values, rounds 2, 6, 10 from the alphabet, which gets deeper into the
        // number parsing.
        if (round % 2 == 0) {
            const std::size_t length = random() % 400;
            for (std::size_t i = 0; i < length; ++i) {
                bytes += round % 4 == 0 ? static_cast<char>(random() % 256)
                                        : alphabet[random() % alphabet.size()];
            }
        } else {
            // Starts again from the unchanged text, so a round never carries more than its own
            // five mutations.
            bytes = demo;
            for (int m = 0; m < 5; ++m)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        ParseAll(bytes);
    }
}

TEST(ReaderRobustness, HugeNumbersAndLongLines) {
    const std::string longLine(1 << 20, 'x');
    const std::string digits(5000, '9');
    const std::string cases[] = {
        "x\nB\n" + digits + " 99999999999 -99999999999 1e308 5 B\n",
        "x\n1e999 " + digits + "\n1 " + digits + " Text\n",
        longLine + "\n" + longLine + "\n1 2 3 4 5 " + longLine + "\n",
        std::string(100000, '\n'),
        std::string(100000, ' ') + "7",
        "x\n1\n" + std::string(5000, '1') + "." + std::string(5000, '5') + " 1 T\n",
    };
    for (const auto& bytes : cases)
        ParseAll(bytes);
}
