// Points from the judges' phones: which are taken, and that points for another unit than
// the one flying are kept apart and never mixed into it.
#include <gtest/gtest.h>

#include "ContestModel.h"
#include "PhoneJudging.h"

namespace qm7 {
namespace {

const FlownUnit Anna{7, 2, 1};   // start number 7, compulsory, round 1
const FlownUnit Bernd{9, 2, 1};  // start number 9, same round

PhoneEntry Entry(int judge, FlownUnit unit, std::map<int32_t, double> points) {
    return PhoneEntry{judge, unit, std::move(points)};
}

TEST(PhoneJudging, PointsAreZeroToTenInHalves) {
    struct Case {
        double value;
        bool taken;
    } cases[] = {{0.0, true},    {0.5, true},
                 {7.5, true},    {10.0, true},
                 {10.5, false},  {-0.5, false},
                 {7.25, false},  {3.3, false},
                 {1e300, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPhonePoint(c.value), c.taken) << c.value;
}

TEST(PhoneJudging, EntriesOutsideTheSectionAreRefusedInGerman) {
    EXPECT_FALSE(PhoneEntryProblem(Entry(5, Anna, {{1, 7.0}, {10, 8.5}}), 10, 5));
    EXPECT_EQ(PhoneEntryProblem(Entry(6, Anna, {{1, 7.0}}), 10, 5),
              "Punktwerter 6 gibt es in diesem Durchgang nicht.");
    EXPECT_EQ(PhoneEntryProblem(Entry(1, Anna, {{11, 7.0}}), 10, 5),
              "Position 11 gibt es in diesem Durchgang nicht.");
    EXPECT_EQ(PhoneEntryProblem(Entry(1, Anna, {{0, 7.0}}), 10, 5),
              "Position 0 gibt es in diesem Durchgang nicht.");
    EXPECT_EQ(PhoneEntryProblem(Entry(1, Anna, {{2, 7.2}}), 10, 5),
              "Position 2: Punkte gehen von 0 bis 10 in halben Schritten.");
    EXPECT_EQ(PhoneEntryProblem(Entry(1, Anna, {}), 10, 5), "Es wurden keine Punkte gesendet.");
}

TEST(PhoneJudging, PointsForAnotherUnitAreKeptApartAndListed) {
    ArrivedPoints arrived;
    arrived.SetFlying(Anna);
    EXPECT_EQ(arrived.Take(Entry(1, Anna, {{1, 7.0}, {2, 8.0}})), EntryTaken::ForFlyingUnit);
    // Judge 2 still has Bernd's page open: kept for Bernd, not for Anna.
    EXPECT_EQ(arrived.Take(Entry(2, Bernd, {{1, 4.0}})), EntryTaken::ForOtherUnit);
    // A point sent again replaces the one before; the others stay.
    arrived.Take(Entry(1, Anna, {{2, 8.5}}));

    EXPECT_EQ(arrived.PointsOf(Anna, 1), (std::map<int32_t, double>{{1, 7.0}, {2, 8.5}}));
    EXPECT_TRUE(arrived.PointsOf(Anna, 2).empty());
    EXPECT_EQ(arrived.PointsOf(Bernd, 2), (std::map<int32_t, double>{{1, 4.0}}));
    const auto others = arrived.OtherUnits();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].first, Bernd);
    EXPECT_EQ(others[0].second, std::vector<int32_t>{2});

    // Once Bernd flies, his points are the flying unit's and Anna's are listed.
    arrived.SetFlying(Bernd);
    ASSERT_EQ(arrived.OtherUnits().size(), 1u);
    EXPECT_EQ(arrived.OtherUnits()[0].first, Anna);
    EXPECT_EQ(arrived.OtherUnits()[0].second, std::vector<int32_t>{1});

    // Taken onto the sheet: forgotten, the other unit untouched.
    arrived.Forget(Anna);
    EXPECT_FALSE(arrived.HasPoints(Anna));
    EXPECT_TRUE(arrived.HasPoints(Bernd));
    EXPECT_TRUE(arrived.OtherUnits().empty());
}

TEST(PhoneJudging, NothingFliesUntilTheScorerSetsIt) {
    ArrivedPoints arrived;
    EXPECT_EQ(arrived.Take(Entry(1, Anna, {{1, 7.0}})), EntryTaken::ForOtherUnit);
    arrived.SetFlying(Anna);
    arrived.ClearFlying();
    EXPECT_FALSE(arrived.Flying());
    EXPECT_EQ(arrived.OtherUnits().size(), 1u);
}

// A contest of two participants: build judging of 8 items and 5 judges, compulsory of 3
// rounds with 10 items and 3 judges, no free rounds.
struct SmallContest {
    std::unique_ptr<ContestState> state = std::make_unique<ContestState>();
    SmallContest() {
        AllocateParticipants(*state);
        state->Config.Build = {1, 8, 5, 0, 0, "Baubewertung", "Bau", {}};
        state->Config.Compulsory = {3, 10, 3, 0, 0, "Pflicht", "Pflicht", {}};
        state->Config.Free = {0, 10, 5, 0, 0, "K\xfcr", "K\xfcr", {}};
        state->ParticipantCount = 2;
        state->Participants[1].Name = "J\xfcrgen Wei\xdf";
        state->Participants[1].StartNumber = 7;
        state->Participants[2].Name = "Bernd";
        state->Participants[2].StartNumber = 9;
        state->CompulsoryCatalogue.Names[4] = "Looping";
        state->CompulsoryCatalogue.Names[5] = "Rolle";
        state->Participants[1].Compulsory[2].KIndex[1] = 4;
        state->Participants[1].Compulsory[2].KIndex[2] = 5;
    }
};

TEST(PhoneJudging, EntriesForUnitsTheContestLacksAreRefused) {
    SmallContest contest;
    const ContestState& state = *contest.state;
    struct Case {
        FlownUnit unit;
        int judge;
        const char* problem;  // nullptr: taken
    } cases[] = {
        {{7, SectionCompulsory, 2}, 3, nullptr},
        {{9, SectionBuild, 1}, 5, nullptr},
        {{8, SectionCompulsory, 2}, 1, "Startnummer 8 gibt es in diesem Wettbewerb nicht."},
        {{0, SectionCompulsory, 2}, 1, "Startnummer 0 gibt es in diesem Wettbewerb nicht."},
        {{7, SectionCompulsory, 4}, 1, "Diesen Durchgang gibt es in diesem Wettbewerb nicht."},
        {{7, SectionFree, 1}, 1, "Diesen Durchgang gibt es in diesem Wettbewerb nicht."},
        {{7, SectionBuild, 2}, 1, "Diesen Durchgang gibt es in diesem Wettbewerb nicht."},
        {{7, 4, 1}, 1, "Diesen Durchgang gibt es in diesem Wettbewerb nicht."},
        {{7, SectionCompulsory, 1}, 4, "Punktwerter 4 gibt es in diesem Durchgang nicht."},
    };
    for (const Case& c : cases) {
        const auto problem = PhoneEntryProblem(state, Entry(c.judge, c.unit, {{1, 5.0}}));
        if (c.problem == nullptr)
            EXPECT_FALSE(problem) << *problem;
        else
            EXPECT_EQ(problem, c.problem);
    }
}

TEST(PhoneJudging, TheJudgesPageShowsTheFlyingUnitWithItsItemsAndArrivedPoints) {
    SmallContest contest;
    ArrivedPoints arrived;
    EXPECT_FALSE(PhonePageFor(*contest.state, arrived, 1).Flying);

    arrived.SetFlying({7, SectionCompulsory, 2});
    arrived.Take(Entry(2, {7, SectionCompulsory, 2}, {{2, 6.5}}));
    const PhonePage page = PhonePageFor(*contest.state, arrived, 2);
    ASSERT_TRUE(page.Flying);
    EXPECT_EQ(page.Name, "J\xfcrgen Wei\xdf");
    EXPECT_EQ(page.UnitTitle, "Pflicht 2");
    ASSERT_EQ(page.Items.size(), 10u);
    EXPECT_EQ(page.Items[0], (std::pair<int32_t, std::string>{1, "Looping"}));
    EXPECT_EQ(page.Items[1], (std::pair<int32_t, std::string>{2, "Rolle"}));
    EXPECT_EQ(page.Items[2].second, "");
    EXPECT_EQ(page.Arrived, (std::map<int32_t, double>{{2, 6.5}}));
    // Judge 4 does not judge the compulsory rounds: nothing flies for that judge.
    EXPECT_FALSE(PhonePageFor(*contest.state, arrived, 4).Flying);
    // The build judging has no round in its title.
    arrived.SetFlying({9, SectionBuild, 1});
    EXPECT_EQ(PhonePageFor(*contest.state, arrived, 4).UnitTitle, "Baubewertung");
}

}  // namespace
}  // namespace qm7
