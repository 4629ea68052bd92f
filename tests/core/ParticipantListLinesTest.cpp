/*
 * Checks the plain-text list of a contest's participants: a fixed heading of four lines, then one
 * line per participant, grouped by start number. The order test fills a state through TableOf and
 * reads the names back with ListedNames, which depends on the column positions that
 * LinesHaveTheirColumns checks. The last test fills the slots directly, because it sets counts
 * that do not match them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ParticipantListLines.h"

using namespace qm7;

namespace {

const std::vector<std::string> Heading = {
    " Teilnehmerliste",
    " ",
    " St.Nr.     Name            Verein          Modell           Kanal",
    "------------------------------------------------------------------",
};

struct Entry {
    int32_t startNumber;
    const char* name;
};

// A table holding the entries in the order given; the state is large, so it lives on
// the heap.
std::unique_ptr<ContestState> TableOf(const std::vector<Entry>& entries) {
    auto state = std::make_unique<ContestState>();
    for (const Entry& e : entries) {
        // Slots count from 1, so the count is raised first and then equals the index of the slot
        // just filled. The entries must not outnumber MaxParticipants, since nothing here checks
        // for it.
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.StartNumber = e.startNumber;
        p.Name = e.name;
    }
    return state;
}

// The names of the participant lines, in the order listed.
std::vector<std::string> ListedNames(const ContestState& state) {
    const std::vector<std::string> lines = ParticipantListLines(state);
    EXPECT_GE(lines.size(), Heading.size());
    std::vector<std::string> names;
    for (std::size_t i = Heading.size(); i < lines.size(); ++i) {
        // The name starts at offset 6 and is 20 characters wide, which holds while the start
        // number takes at most three characters. The padding is cut after the last non-blank; for
        // a name of blanks alone, npos + 1 wraps to 0 and the result is empty.
        const std::string name = lines[i].substr(6, 20);
        names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    return names;
}

}  // namespace

TEST(ParticipantList, EmptyTableGivesTheHeadingOnly) {
    const auto state = TableOf({});
    EXPECT_EQ(ParticipantListLines(*state), Heading);
    EXPECT_EQ(std::string(ParticipantListCaption), "Teilnehmerliste..");
}

struct OrderCase {
    const char* what;
    std::vector<Entry> table;
    std::vector<std::string> listed;
};

TEST(ParticipantList, ParticipantsComeInTheOrderOfTheirGroups) {
    // The middle group is bounded by the number of participants, not by a fixed limit. With four
    // entries 12 lies above the count and comes last; with two entries both 7 and 5 do, so 7 stays
    // ahead of 5.
    const OrderCase cases[] = {
        {"0 first, then 1 to the count, then the greater ones",
         {{3, "C"}, {0, "Null"}, {12, "Zwoelf"}, {1, "A"}},
         {"Null", "A", "C", "Zwoelf"}},
        {"numbers above the count keep their table order",
         {{7, "Sieben"}, {5, "Fuenf"}},
         {"Sieben", "Fuenf"}},
        {"equal numbers follow each other in table order",
         {{2, "Erster"}, {1, "Eins"}, {2, "Zweiter"}},
         {"Eins", "Erster", "Zweiter"}},
        {"negative numbers first, in table order",
         {{2, "Zwei"}, {-1, "MinusEins"}, {0, "Null"}, {-5, "MinusFuenf"}, {9, "Neun"}},
         {"MinusEins", "MinusFuenf", "Null", "Zwei", "Neun"}},
        {"a number equal to the count is in the middle group",
         {{3, "Drei"}, {4, "Vier"}, {2, "Zwei"}},
         {"Zwei", "Drei", "Vier"}},
    };
    for (const OrderCase& c : cases) {
        const auto state = TableOf(c.table);
        EXPECT_EQ(ListedNames(*state), c.listed) << c.what;
        EXPECT_EQ(ParticipantListLines(*state).size(), Heading.size() + c.table.size()) << c.what;
    }
}

TEST(ParticipantList, LinesHaveTheirColumns) {
    TParticipant p;
    p.StartNumber = 7;
    p.Name = "Bernd M\xFCller";
    p.Club = "MFC Adler";
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // letter c is one.
    p.Model =
        "B\xFC"
        "cker Jungmann";
    p.Channel = 42;
    EXPECT_EQ(ParticipantListLine(p),
              "  7   Bernd M\xFCller         MFC Adler       B\xFC"
              "cker Jungmann  42");
    EXPECT_EQ(ParticipantListLine(p).size(), 62u);

    // A club and a model of 18 characters keep their first 15; the line stays 62 wide.
    p.Club = "Modellflugclub Ost";
    p.Model = "Fieseler Storch 2";
    // The club starts at offset 27: its 15 characters, one blank and the 15 of the model make the
    // 31 compared.
    EXPECT_EQ(ParticipantListLine(p).substr(27, 31), "Modellflugclub  Fieseler Storch");
    EXPECT_EQ(ParticipantListLine(p).size(), 62u);

    // Start number 1000 takes four characters and shifts the rest by one.
    TParticipant wide = p;
    wide.StartNumber = 1000;
    EXPECT_EQ(ParticipantListLine(wide), "1000" + ParticipantListLine(p).substr(3));
    EXPECT_EQ(ParticipantListLine(wide).size(), 63u);

    TParticipant negative;
    negative.StartNumber = -1;
    negative.Channel = -3;
    EXPECT_EQ(ParticipantListLine(negative), " -1" + std::string(56, ' ') + " -3");
}

// A count beyond the table's capacity lists the 50 slots and reads nothing else.
TEST(ParticipantList, CountIsKeptWithinTheTable) {
    auto state = std::make_unique<ContestState>();
    // Start numbers run backwards, from 50 in slot 1 to 1 in slot 50, so the first line can show 1
    // only if the last slot was read too.
    for (int k = 1; k <= MaxParticipants; ++k)
        state->Participants[k].StartNumber = MaxParticipants + 1 - k;
    state->ParticipantCount = MaxParticipants + 7;
    const std::vector<std::string> lines = ParticipantListLines(*state);
    ASSERT_EQ(lines.size(), Heading.size() + MaxParticipants);
    EXPECT_EQ(lines[4].substr(0, 3), "  1");
    EXPECT_EQ(lines.back().substr(0, 3), " 50");
    state->ParticipantCount = -2;
    EXPECT_EQ(ParticipantListLines(*state), Heading);
}
