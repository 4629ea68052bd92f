/*
 * Checks which judges' points are marked as lying far from the rest of the panel. DoubtfulPoints
 * takes one row of typed points and a distance and gives back an optional deviation per judge: the
 * point minus the median of the other filled-in points, if that exceeds the distance in either
 * direction. The remaining tests cover the default distance, the tooltip text made from a
 * deviation, and the median itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DoubtfulPoints.h"

using namespace qm7;

namespace {

using Row = std::vector<std::optional<double>>;
constexpr std::nullopt_t Empty = std::nullopt;

struct Case {
    const char* what;
    Row typed;
    double distance;
    Row marked;  // per judge: the deviation, or nothing
};

// A mark needs at least two other filled-in points. In 5.0, 5.5, 9.0 the others of 9.0 have the
// median 5.25, so it deviates by 3.75; 5.0 deviates by 5.0 - 7.25 = -2.25 and stays unmarked. The
// comparison needs a small tolerance: 4.4 - 1.4 must not be marked, 7.4 - 4.3 must.
const Case Cases[] = {
    {"one judge: nobody to compare with", {9.0}, 3.0, {Empty}},
    {"two judges far apart: one other judge is no panel", {1.0, 9.0}, 3.0, {Empty, Empty}},
    {"three judges: the odd one out", {5.0, 5.5, 9.0}, 3.0, {Empty, Empty, 3.75}},
    // With three judges the other two's median is their mean, which a far point drags.
    {"three judges, odd one below", {8.0, 8.0, 1.5}, 3.0, {3.25, 3.25, -6.5}},
    {"three judges within the distance", {5.0, 6.0, 8.0}, 3.0, {Empty, Empty, Empty}},
    {"four judges: median of three others", {7.0, 7.5, 8.0, 2.0}, 3.0, {Empty, Empty, Empty, -5.5}},
    {"five judges: median of an even count is the mean of the middle two",
     {6.0, 6.0, 7.0, 7.0, 10.5},
     3.0,
     {Empty, Empty, Empty, Empty, 4.0}},
    {"five judges, two outliers on both sides",
     {7.0, 7.0, 7.0, 1.0, 13.0},
     3.0,
     {Empty, Empty, Empty, -6.0, 6.0}},
    {"exactly at the distance is not marked", {5.0, 5.0, 8.0}, 3.0, {Empty, Empty, Empty}},
    // 4.4 - 1.4 is a little above 3 in binary.
    {"exactly at the distance with tenths", {1.4, 1.4, 4.4}, 3.0, {Empty, Empty, Empty}},
    {"a tenth beyond the distance", {4.3, 4.3, 7.4}, 3.0, {Empty, Empty, 3.1}},
    {"ties: all equal", {6.0, 6.0, 6.0, 6.0}, 3.0, {Empty, Empty, Empty, Empty}},
    {"ties: a tied pair against a tied pair marks all four",
     {2.0, 2.0, 9.0, 9.0},
     3.0,
     {-7.0, -7.0, 7.0, 7.0}},
    {"ties: five equal points",
     {7.0, 7.0, 7.0, 7.0, 7.0},
     3.0,
     {Empty, Empty, Empty, Empty, Empty}},
    {"distance 0 turns the marking off", {1.0, 1.0, 10.0}, 0.0, {Empty, Empty, Empty}},
    {"a negative distance marks nothing either", {1.0, 1.0, 10.0}, -1.0, {Empty, Empty, Empty}},
    {"a smaller distance marks more", {5.0, 5.0, 6.5}, 1.0, {Empty, Empty, 1.5}},
    {"an empty field is neither marked nor counted",
     {Empty, 8.0, 8.0, 1.0},
     3.0,
     {Empty, 3.5, 3.5, -7.0}},
    {"empty fields leave too few others",
     {Empty, Empty, 8.0, 1.0, Empty},
     3.0,
     {Empty, Empty, Empty, Empty, Empty}},
    {"empty fields, enough others",
     {8.0, Empty, 8.0, 1.0, 8.0},
     3.0,
     {Empty, Empty, Empty, -7.0, Empty}},
    {"no judges", {}, 3.0, {}},
};

}  // namespace

TEST(DoubtfulPoints, MarksAPointFarFromTheMedianOfTheOtherJudges) {
    for (const Case& c : Cases) {
        const Row marked = DoubtfulPoints(c.typed, c.distance);
        // Asserted because both rows are indexed together below.
        ASSERT_EQ(marked.size(), c.marked.size()) << c.what;
        for (std::size_t j = 0; j < marked.size(); ++j) {
            // Ends the test before the values are read, since dereferencing an empty optional is
            // undefined.
            ASSERT_EQ(marked[j].has_value(), c.marked[j].has_value())
                << c.what << ", judge " << j + 1;
            if (marked[j]) {
                EXPECT_NEAR(*marked[j], *c.marked[j], 1e-9) << c.what << ", judge " << j + 1;
            }
        }
    }
}

TEST(DoubtfulPoints, DefaultDistanceIsThreePoints) {
    EXPECT_EQ(DefaultDoubtfulDistance, 3.0);
    // Asks whether the third judge has a mark at all: 8 - 5 = 3 gives none, 8.5 - 5 = 3.5 gives
    // one.
    EXPECT_FALSE(DoubtfulPoints({5.0, 5.0, 8.0}, DefaultDoubtfulDistance)[2]);
    EXPECT_TRUE(DoubtfulPoints({5.0, 5.0, 8.5}, DefaultDoubtfulDistance)[2]);
}

TEST(DoubtfulPoints, TooltipNamesTheAmountWithOneDecimal) {
    // The sign is dropped and a half goes up: 3.25 is exact in binary and must read 3.3, where
    // rounding half to even would give 3.2.
    const struct {
        double deviation;
        const char* text;
    } cases[] = {
        {3.5, "weicht um 3.5 vom Mittel der anderen Punktwerter ab"},
        {-3.5, "weicht um 3.5 vom Mittel der anderen Punktwerter ab"},
        {4.0, "weicht um 4.0 vom Mittel der anderen Punktwerter ab"},
        {3.25, "weicht um 3.3 vom Mittel der anderen Punktwerter ab"},
        {-12.75, "weicht um 12.8 vom Mittel der anderen Punktwerter ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubtfulPointTooltip(c.deviation), c.text) << c.deviation;
}

TEST(DoubtfulPoints, MedianOfOddAndEvenCounts) {
    // Empty input gives 0.0. The unsorted 9, 1, 5, 6 has 5 and 6 in the middle, so the median is
    // 5.5.
    EXPECT_EQ(MedianOf({}), 0.0);
    EXPECT_EQ(MedianOf({4.0}), 4.0);
    EXPECT_EQ(MedianOf({9.0, 1.0, 5.0}), 5.0);
    EXPECT_EQ(MedianOf({9.0, 1.0, 5.0, 6.0}), 5.5);
}
