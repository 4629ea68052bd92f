// The differences between two participant tables as the history lists them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContestDifferences.h"

using namespace qm7;

namespace {

// Build judging of 2 items and 2 judges, two compulsory rounds and one free round of
// 2 items and 3 judges.
TContestConfig Config() {
    TContestConfig c;
    c.Build.Rounds = 1;
    // The build judging has one judge fewer than the flights, so judge 3 counts in a flight but
    // lies outside in the build judging.
    c.Build.Items = 2;
    c.Build.Judges = 2;
    c.Compulsory.Rounds = 2;
    c.Compulsory.Items = 2;
    c.Compulsory.Judges = 3;
    c.Free.Rounds = 1;
    c.Free.Items = 2;
    c.Free.Judges = 3;
    return c;
}

// "Jürgen Weiß" (Windows-1252) of "MFC Köln", start number 7, and "Eva Roth", 3.
std::unique_ptr<ContestState> Table() {
    auto state = std::make_unique<ContestState>();
    // Has to come first: allocating zeroes the records and sets the participant count back to 0.
    AllocateParticipants(*state);
    state->Config = Config();
    TParticipant& a = state->Participants[1];
    a.Name = "J\xFCrgen Wei\xDF";
    a.Club = "MFC K\xF6ln";
    a.StartNumber = 7;
    // A point that is not 0 in the older table, so that a change from one value to another is
    // covered as well as one from 0.
    a.Compulsory[2].Points[1][1] = 6.5;
    TParticipant& b = state->Participants[2];
    b.Name = "Eva Roth";
    b.Club = "LSV";
    b.StartNumber = 3;
    state->ParticipantCount = 2;
    return state;
}

}  // namespace

TEST(ContestDifferences, TextsPerParticipant) {
    struct Case {
        const char* what;
        std::function<void(ContestState&)> change;  // turns the older table into the newer
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](ContestState&) {}, {}},
        {"points of one round",
         [](ContestState& s) {
             // Three entries differ: 6.5 becomes 7, one point goes from 0 to 5 and an extra point
             // from 0 to 2. Extra points are counted among the points.
             s.Participants[1].Compulsory[2].Points[1][1] = 7;
             s.Participants[1].Compulsory[2].Points[2][3] = 5;
             s.Participants[1].Compulsory[2].ExtraPoints[1] = 2;
         },
         {"Jürgen Weiß: Pflicht 2, 3 Punkte geändert"}},
        {"one point: singular; units joined in sheet order",
         [](ContestState& s) {
             // The free round is changed before the build judging, yet the text names the build
             // judging first. The bonus flag counts like a point, which makes 2 for the free
             // round.
             s.Participants[2].Free[1].BonusFlag = true;
             s.Participants[2].Build.Points[2][2] = 1;
             s.Participants[2].Free[1].Points[1][1] = 1;
         },
         {"Eva Roth: Baubewertung, 1 Punkt geändert; Kür 1, 2 Punkte geändert"}},
        {"catalogue entries",
         [](ContestState& s) {
             // A K entry is counted apart from the points, with its own word in the text.
             s.Participants[2].Compulsory[1].KIndex[2] = 4;
             s.Participants[2].Compulsory[1].Points[2][1] = 4;
         },
         {"Eva Roth: Pflicht 1, 1 Punkt und 1 Katalognummer geändert"}},
        {"beyond the configured items, judges and rounds: not compared",
         [](ContestState& s) {
             // One past each limit: item 3 of 2, judge 4 of 3, compulsory round 3 of 2, free round
             // 2 of 1 and build judge 3 of 2.
             s.Participants[1].Compulsory[1].Points[3][1] = 1;
             s.Participants[1].Compulsory[1].Points[1][4] = 1;
             s.Participants[1].Compulsory[3].Points[1][1] = 1;
             s.Participants[1].Free[2].Points[1][1] = 1;
             s.Participants[1].Build.Points[1][3] = 1;
         },
         {}},
        {"sums and placings: not compared",
         [](ContestState& s) {
             s.Participants[1].OverallPlace = 2;
             s.Participants[1].Build.Result = 12;
         },
         {}},
        {"identity fields",
         [](ContestState& s) { s.Participants[1].Club = "MFC Bonn"; },
         {"Jürgen Weiß: Verein geändert"}},
        {"several identity fields and points",
         [](ContestState& s) {
             // Identity fields are named without their values, joined by commas and a final "und",
             // and stand before the units.
             s.Participants[2].Model = "Piper";
             s.Participants[2].Channel = 12;
             s.Participants[2].Noise = 80;
             s.Participants[2].Compulsory[1].Points[1][1] = 2;
         },
         {"Eva Roth: Modell, Kanal und Geräusch geändert; Pflicht 1, 1 Punkt geändert"}},
        {"renamed: matched by start number",
         [](ContestState& s) { s.Participants[2].Name = "Eva Roth-Berg"; },
         {"Eva Roth-Berg: Name geändert"}},
        {"added and removed",
         [](ContestState& s) {
             // With name and start number both new, the same club and slot are not enough for a
             // match. The entry counts as one added and one removed, the added one listed first.
             s.Participants[2].Name = "Hans Meier";
             s.Participants[2].StartNumber = 9;
         },
         {"Hans Meier hinzugekommen", "Eva Roth entfernt"}},
        {"order changed only",
         [](ContestState& s) { std::swap(s.Participants[1], s.Participants[2]); },
         {}},
        {"two of one name and club: matched in table order",
         [](ContestState& s) {
             // Slots 2 and 3 now share name and club. Slot 2 takes the one older entry, so slot 3
             // is left over as added although its text looks the same.
             s.Participants[3] = s.Participants[2];
             s.Participants[3].StartNumber = 4;
             // Without the higher count slot 3 would lie past the end of the table.
             s.ParticipantCount = 3;
         },
         {"Eva Roth hinzugekommen"}},
    };
    for (const Case& c : cases) {
        // Both tables are built anew for each case, so no change carries over into the next.
        const auto before = Table();
        auto after = Table();
        c.change(*after);
        EXPECT_EQ(ContestDifferences(Config(), *before, *after), c.expected) << c.what;
    }
}
