/*
 * Compares what two configurations hold of each section, counts the points a participant table
 * would lose between them, and rewrites the table to the new shape. All of this rests on HeldIn,
 * and counting and rewriting walk the units through the same ForEachUnit, so both see the same
 * units as kept. DroppedPointCount changes nothing and has to run before ConvertTableShape, which
 * zeroes the very points it counts.
 */
#include "ContestShapeChange.h"

#include <algorithm>
#include <memory>

#include "ScoreComputation.h"
#include "ScoreSheet.h"

namespace qm7 {

namespace {

// The units, items and judges a section holds in the contest file. The file always holds
// the build judging's lines, held or not; a flight section without rounds holds nothing.
struct HeldShape {
    int units = 0;
    int items = 0;
    int judges = 0;

    bool operator==(const HeldShape&) const = default;
};

// A flight section with no rounds gives the empty shape whatever its item and judge counts, so
// going from 3 to 5 judges while Rounds is 0 compares as equal. The build judging is one unit even
// when its Rounds is 0.
HeldShape HeldIn(const TContestConfig& config, int32_t section) {
    const TSectionConfig& c = config.Section(section);
    const int units = section == SectionBuild ? 1 : std::clamp(c.Rounds, 0, MaxRounds);
    if (units == 0)
        return {};
    return {units, c.ItemCount(), c.JudgeCount()};
}

// Calls visit(section, round, unit, kept, held) for every unit of the record, with whether
// `to` keeps the unit and what `to` holds of its section.
template <typename Record, typename Visit>
void ForEachUnit(Record& p, const TContestConfig& to, Visit visit) {
    for (const int32_t section : Sections) {
        const HeldShape held = HeldIn(to, section);
        for (int s = 1; s <= UnitsOf(section); ++s)
            visit(section, s, p.Unit(section, s), s <= held.units, held);
    }
}

int DroppedPointsOf(const TParticipant& p, const TContestConfig& to) {
    int dropped = 0;
    ForEachUnit(p, to, [&](int32_t, int, const TJudgedUnit& u, bool kept, const HeldShape& held) {
        for (int i = 1; i <= MaxItems; ++i) {
            for (int j = 1; j <= MaxJudges; ++j) {
                const bool keptPoint = kept && i <= held.items && j <= held.judges;
                if (!keptPoint && u.Points[i][j] != 0.0)
                    ++dropped;
            }
        }
        // Extra points go only with the whole unit: ConvertRecord leaves them alone in a unit that
        // stays, even when its items or judges shrink.
        if (!kept) {
            for (const double extra : u.ExtraPoints) {
                if (extra != 0.0)
                    ++dropped;
            }
        }
    });
    return dropped;
}

// Takes one record from `from` to `to`.
void ConvertRecord(TParticipant& p, const TContestConfig& from, const TContestConfig& to) {
    ForEachUnit(p, to,
                [&](int32_t section, int round, TJudgedUnit& u, bool kept, const HeldShape& held) {
                    if (!kept) {
                        u = TJudgedUnit{};
                        return;
                    }
                    // A round the file did not hold starts afresh, all its items new.
                    const HeldShape before = HeldIn(from, section);
                    const bool newRound = round > before.units;
                    if (newRound)
                        u = TJudgedUnit{};
                    // Zero here sends every held item of a new round through the default K branch
                    // below.
                    const int itemsBefore = newRound ? 0 : before.items;
                    const int judgesBefore = newRound ? 0 : before.judges;
                    const PerItem<int32_t>& defaults = to.Section(section).DefaultK;
                    for (int i = 1; i <= MaxItems; ++i) {
                        if (i > held.items) {
                            u.KIndex[i] = 0;
                            u.Points[i].Fill(0.0);
                            continue;
                        }
                        if (i > itemsBefore) {
                            u.KIndex[i] = defaults[i];
                            u.Points[i].Fill(0.0);
                            continue;
                        }
                        // Clears the judges beyond the smaller of the two panels. Going from 3 to
                        // 5 judges clears columns 4 and up, so nothing left there can pass for a
                        // new judge's points.
                        for (int j = std::min(held.judges, judgesBefore) + 1; j <= MaxJudges; ++j)
                            u.Points[i][j] = 0.0;
                    }
                    for (int j = held.judges + 1; j <= MaxJudges; ++j)
                        u.JudgeSums[j] = 0.0;
                });
}

}  // namespace

bool ChangesContestShape(const TContestConfig& from, const TContestConfig& to) {
    // HeldIn reports one unit for the build judging either way, so switching it on or off has to
    // be compared separately.
    if ((from.Build.Rounds > 0) != (to.Build.Rounds > 0))
        return true;
    return std::any_of(std::begin(Sections), std::end(Sections), [&](int32_t section) {
        return !(HeldIn(from, section) == HeldIn(to, section));
    });
}

int DroppedPointCount(const ContestState& state, const TContestConfig& to) {
    int dropped = 0;
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int n = 1; n <= count; ++n)
        dropped += DroppedPointsOf(state.Participants[n], to);
    return dropped;
}

void ConvertTableShape(ContestState& state, const TContestConfig& to) {
    const TContestConfig from = state.Config;
    // Slots past ParticipantCount are converted too, although DroppedPointCount stops at that
    // count.
    for (TParticipant& p : state.Participants)
        ConvertRecord(p, from, to);
    ConvertRecord(state.CurrentParticipant, from, to);
    ConvertRecord(state.SavedParticipant, from, to);
    // Set before the sheet is filled and the scores are computed, since those calls get the
    // configuration only through state.
    state.Config = to;

    const int32_t shown = state.SheetInput.Section;
    if (shown == SectionBuild || shown == SectionCompulsory || shown == SectionFree)
        FillSheetInput(state, shown);
    // The table's totals and placings anew; the working copy keeps its participant.
    const auto workingCopy = std::make_unique<TParticipant>(state.CurrentParticipant);
    RecomputeTable(state);
    if (state.CataloguesLoaded)
        ComputePlacings(state);
    // The copy was taken before the recomputation, so ComputeScores follows once it is back in
    // place.
    state.CurrentParticipant = *workingCopy;
    ComputeScores(state);
}

}  // namespace qm7
