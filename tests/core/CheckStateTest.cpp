/*
 * Checks the record of which score units have been confirmed, on a contest of two participants. A
 * check is stored for one participant, section and round together with a fingerprint of the
 * entered values. Later queries compare it with the participant as it stands, so most tests mark
 * first, then alter the shared contest in place and ask again. The last tests clear out records
 * that match nothing and print the list built from the contest and its checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CheckState.h"
#include "SmallPanel.h"

using namespace qm7;
using qm7::testing::AddJudged;
using qm7::testing::MakePanel;

namespace {

constexpr const char* Time = "14.06.2026 10:30:00";

// Three judges, two items; the build judging, two compulsory rounds and one free round.
std::unique_ptr<ContestState> Contest() {
    auto state = MakePanel(3, 2, true);
    state->Config.Compulsory.Rounds = 2;
    // The literal is split after \xE4 because a hex escape swallows every hex digit that follows,
    // and the c of "cker" is one. Start numbers 3 and 7 differ from the table slots 1 and 2, so
    // mixing up the two shows in a test.
    AddJudged(*state,
              "Anna B\xE4"
              "cker",
              {8.0, 7.5, 9.0})
        .StartNumber = 3;
    AddJudged(*state, "Bernd", {6.0, 6.5, 7.0}).StartNumber = 7;
    return state;
}

}  // namespace

// The fingerprint is taken of the values as the file writes them; it is kept in files,
// so its text and hash must not change between versions.
TEST(CheckState, FingerprintFollowsTheStoredValuesOfTheConfiguredItemsAndJudges) {
    const auto state = Contest();
    const TSectionConfig& build = state->Config.Build;
    // A copy, so the contest itself keeps the values it was made with.
    TJudgedUnit unit = state->Participants[1].Build;
    unit.KIndex[2] = 4;
    unit.ExtraPoints[2] = 2.5;
    unit.BonusFlag = true;
    // The text runs item by item: K entry 1 and the three judges' points, then K entry 4 and the
    // points of item 2. The bonus flag follows as 1, and the three extra points close the line.
    // The values have one decimal.
    EXPECT_EQ(UnitFingerprintText(build, unit), "1 8.0 7.5 9.0 4 8.0 7.5 9.0 1 0.0 2.5 0.0");
    EXPECT_EQ(UnitFingerprint(build, unit), "5efe50f58daf2bb0");

    const std::string original = UnitFingerprint(build, unit);
    // Applies one change to a fresh copy, so each case differs from the original in a single
    // value.
    const auto changed = [&](auto change) {
        TJudgedUnit copy = unit;
        change(copy);
        return UnitFingerprint(build, copy) != original;
    };
    EXPECT_TRUE(changed([](TJudgedUnit& u) { u.Points[2][3] = 9.5; }));
    EXPECT_TRUE(changed([](TJudgedUnit& u) { u.KIndex[1] = 2; }));
    EXPECT_TRUE(changed([](TJudgedUnit& u) { u.BonusFlag = false; }));
    EXPECT_TRUE(changed([](TJudgedUnit& u) { u.ExtraPoints[3] = 0.5; }));
    // Computed values, values outside the configuration and digits the file does not
    // keep leave it as it is.
    EXPECT_FALSE(changed([](TJudgedUnit& u) { u.Score = 99; }));
    EXPECT_FALSE(changed([](TJudgedUnit& u) { u.JudgeSums[1] = 42; }));
    // Item 3 of two configured here, judge 4 of three in the next case: neither reaches the text.
    EXPECT_FALSE(changed([](TJudgedUnit& u) { u.Points[3][1] = 5; }));
    EXPECT_FALSE(changed([](TJudgedUnit& u) { u.Points[1][4] = 5; }));
    // 8.04 is written as 8.0, the same text as before, so the hash is the same too.
    EXPECT_FALSE(changed([](TJudgedUnit& u) { u.Points[1][1] = 8.04; }));
}

TEST(CheckState, AUnitStaysCheckedOnlyWhileItsPointsAndItsParticipantAreUnchanged) {
    auto state = Contest();
    CheckState checks;
    EXPECT_FALSE(checks.IsChecked(*state, 1, SectionBuild, 1));
    ASSERT_TRUE(checks.MarkChecked(*state, 1, SectionBuild, 1, Time));
    EXPECT_TRUE(checks.IsChecked(*state, 1, SectionBuild, 1));
    // The build judging has one unit, whatever round the sheet shows.
    EXPECT_TRUE(checks.IsChecked(*state, 1, SectionBuild, 3));
    EXPECT_FALSE(checks.IsChecked(*state, 1, SectionCompulsory, 1));
    EXPECT_FALSE(checks.IsChecked(*state, 2, SectionBuild, 1));
    ASSERT_NE(checks.Find(state->Participants[1], SectionBuild, 1), nullptr);
    // The time is handed back as the text that was passed in.
    EXPECT_EQ(checks.Find(state->Participants[1], SectionBuild, 1)->CheckedAt, Time);

    TParticipant& anna = state->Participants[1];
    // The snapshot undoes each change below, so the cases do not add up.
    const TParticipant before = anna;
    const struct {
        const char* what;
        void (*change)(TParticipant&);
    } changes[] = {
        {"a point", [](TParticipant& p) { p.Build.Points[1][2] = 1.5; }},
        {"an extra point", [](TParticipant& p) { p.Build.ExtraPoints[1] = 1; }},
        {"the bonus flag", [](TParticipant& p) { p.Build.BonusFlag = true; }},
        {"a K entry", [](TParticipant& p) { p.Build.KIndex[2] = 5; }},
        {"the name", [](TParticipant& p) { p.Name = "Anna Becker"; }},
        {"the start number", [](TParticipant& p) { p.StartNumber = 4; }},
    };
    for (const auto& c : changes) {
        c.change(anna);
        EXPECT_FALSE(checks.IsChecked(*state, 1, SectionBuild, 1)) << c.what;
        // A check that no longer matches falls back to Typed, not to NotTyped, because the points
        // are still there.
        EXPECT_EQ(checks.StatusOf(state->Config, anna, SectionBuild, 1), UnitCheckStatus::Typed)
            << c.what;
        anna = before;
        // With the old values back the check holds again without a new mark, so a failed query
        // must not delete the record.
        EXPECT_TRUE(checks.IsChecked(*state, 1, SectionBuild, 1)) << c.what;
    }
    // A change of the club or the model is no change of the unit.
    anna.Club = "LSV";
    anna.Model = "Piper";
    EXPECT_TRUE(checks.IsChecked(*state, 1, SectionBuild, 1));

    // The club and model changed after the mark do not stop the record from being found. Empty
    // then shows that it is removed and not merely outdated.
    checks.Unmark(anna, SectionBuild, 1);
    EXPECT_FALSE(checks.IsChecked(*state, 1, SectionBuild, 1));
    EXPECT_TRUE(checks.Empty());
}

TEST(CheckState, UnitsTheContestDoesNotHoldAreNeverMarked) {
    auto state = Contest();
    CheckState checks;
    const struct {
        int32_t slot, section, round;
    } outside[] = {
        {0, SectionBuild, 1},
        {3, SectionBuild, 1},
        {51, SectionBuild, 1},
        {1, SectionCompulsory, 3},
        {1, SectionFree, 2},
        {1, SectionCompulsory, 0},
        {1, 0, 1},
        {1, 4, 1},
        {-1, SectionFree, 1},
    };
    // The slots lie below 1 or past the two participants; the rounds exceed two compulsory and one
    // free round or are 0; sections 0 and 4 do not exist. The query gets the same numbers, so it
    // has to refuse them by itself.
    for (const auto& u : outside) {
        EXPECT_FALSE(checks.MarkChecked(*state, u.slot, u.section, u.round, Time))
            << u.slot << " " << u.section << " " << u.round;
        EXPECT_FALSE(checks.IsChecked(*state, u.slot, u.section, u.round));
    }
    state->Config.Build.Rounds = 0;  // no build judging
    EXPECT_FALSE(checks.MarkChecked(*state, 1, SectionBuild, 1, Time));
    // None of the ten refused marks may leave a record behind.
    EXPECT_TRUE(checks.Empty());

    EXPECT_TRUE(checks.MarkChecked(*state, 1, SectionCompulsory, 2, Time));
    // A round taken out of the configuration is not checked any more.
    state->Config.Compulsory.Rounds = 1;
    // The mark was accepted while two rounds were configured; the query goes by the configuration
    // of the moment.
    EXPECT_FALSE(checks.IsChecked(*state, 1, SectionCompulsory, 2));
}

TEST(CheckState, StatusSaysTypedCheckedOrNotTyped) {
    auto state = Contest();
    CheckState checks;
    const TParticipant& anna = state->Participants[1];
    EXPECT_EQ(checks.StatusOf(state->Config, anna, SectionCompulsory, 1), UnitCheckStatus::Typed);
    // The contest is made with points in the first compulsory round only, so round 2 is still
    // empty.
    EXPECT_EQ(checks.StatusOf(state->Config, anna, SectionCompulsory, 2),
              UnitCheckStatus::NotTyped);
    checks.MarkChecked(*state, 1, SectionCompulsory, 1, Time);
    EXPECT_EQ(checks.StatusOf(state->Config, anna, SectionCompulsory, 1), UnitCheckStatus::Checked);
    // A unit confirmed empty by its check is checked.
    checks.MarkChecked(*state, 1, SectionCompulsory, 2, Time);
    EXPECT_EQ(checks.StatusOf(state->Config, anna, SectionCompulsory, 2), UnitCheckStatus::Checked);
    // Extra points alone make a unit typed.
    state->Participants[2].Compulsory[2].ExtraPoints[1] = 3;
    EXPECT_EQ(checks.StatusOf(state->Config, state->Participants[2], SectionCompulsory, 2),
              UnitCheckStatus::Typed);

    EXPECT_EQ(UnitCheckStatusText(UnitCheckStatus::NotTyped), "nicht eingegeben");
    EXPECT_EQ(UnitCheckStatusText(UnitCheckStatus::Typed), "eingegeben");
    EXPECT_EQ(UnitCheckStatusText(UnitCheckStatus::Checked),
              "gepr\xFC"
              "ft");
}

TEST(CheckState, DropStaleForgetsChecksThatNoUnitMatches) {
    auto state = Contest();
    CheckState checks;
    checks.MarkChecked(*state, 1, SectionBuild, 1, Time);
    checks.MarkChecked(*state, 1, SectionFree, 1, Time);
    checks.MarkChecked(*state, 2, SectionBuild, 1, Time);
    // Add takes a finished record without a matching participant: nobody has start number 99.
    checks.Add({99, "Gestrichen", SectionBuild, 1, Time, "0123456789abcdef"});
    state->Participants[1].Free[1].Points[1][1] = 2;
    state->Participants[2].Name = "Bernd M.";
    // Of four records one survives. Anna's free round has a changed point, Bernd has a new name
    // and number 99 is not in the table, which leaves Anna's build judging.
    checks.DropStale(*state);
    const std::vector<CheckedUnit> kept = checks.Units();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].StartNumber, 3);
    EXPECT_EQ(kept[0].Section, SectionBuild);
}

TEST(CheckState, ListShowsEveryHeldUnitPerParticipantInTableOrder) {
    auto state = Contest();
    // Makes Bernd's second compulsory round typed; Anna's stays empty and shows as a dash.
    state->Participants[2].Compulsory[2].Points[1][1] = 5;
    CheckState checks;
    checks.MarkChecked(*state, 1, SectionBuild, 1, Time);
    checks.MarkChecked(*state, 2, SectionCompulsory, 2, Time);
    state->Participants[1].Name =
        "Anna-Lena B\xE4"
        "ckermann";
    checks.MarkChecked(*state, 1, SectionFree, 1, Time);

    // Seven units are typed: Bau, P1 and K1 of Anna and all four of Bernd. Two are checked,
    // Bernd's P2 and Anna's K1, which was marked after the renaming. The name column holds 16
    // characters, so the long name ends at "Bäcker". \x96 is the Windows-1252 dash.
    const std::vector<std::string> expected = {
        "Pr\xFC"
        "fstand",
        "Nr. Name             Bau     P1      P2      K1",
        // Renamed after its build judging was checked: that check no longer matches.
        "  3 Anna-Lena B\xE4"
        "cker offen   offen   \x96       gepr\xFC"
        "ft",
        "  7 Bernd            offen   offen   gepr\xFC"
        "ft offen",
        "",
        "2 von 7 eingegebenen Wertungen gepr\xFC"
        "ft.",
        "gepr\xFC"
        "ft: zweimal gleich eingegeben und seither unver\xE4ndert",
        "offen:   eingegeben, nicht gepr\xFC"
        "ft (oder seit der Pr\xFC"
        "fung ge\xE4ndert)",
        "\x96:       nicht eingegeben",
    };
    EXPECT_EQ(CheckListLines(*state, checks), expected);
    EXPECT_STREQ(CheckListCaption,
                 "Pr\xFC"
                 "fstand");
}
