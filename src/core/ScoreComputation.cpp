#include "ScoreComputation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace qm7 {

namespace {

// The inputs of one judged unit: the build judging or one flight round.
struct UnitInput {
    int judges = 0;
    int items = 0;
    double multiplier = 1.0;
    int bonusPercent = 0;
    bool bonusFlag = false;
    bool shown = false;  // the unit on the score sheet
};

// The values of one unit before the round multiplier.
struct UnitResult {
    PerJudge<double> judgeSums;  // stored form: dropped judges negated
    double score = 0.0;
    double bonus = 0.0;
    double extraSum = 0.0;
    double sum = 0.0;  // score + bonus + extra
};

// Computes a unit in the order the rules state. points(i, j) and kValue(i) give the
// unit's points and the K value of its item's catalogue entry; extras holds e1..e3.
template <typename PointsFn, typename KValueFn>
UnitResult ComputeUnit(const UnitInput& unit, PointsFn points, KValueFn kValue,
                       const PerExtra<double>& extras, TParticipant& shownTo) {
    UnitResult result;
    double total = 0.0;
    double highest = 0.0;
    double lowest = 0.0;
    int highJudge = 1;
    int lowJudge = 1;
    // Every judge's sum weighs the items alike: their K values are looked up once.
    PerItem<double> kValues;
    for (int i = 1; i <= unit.items; ++i)
        kValues[i] = kValue(i);
    for (int j = 1; j <= unit.judges; ++j) {
        double sum = 0.0;
        for (int i = 1; i <= unit.items; ++i) {
            sum = sum + points(i, j) * kValues[i];
        }
        if (j == 1) {
            highest = sum;
            lowest = sum;
        } else {
            if (sum >= highest) {
                highest = sum;
                highJudge = j;
            }
            if (sum < lowest) {
                lowest = sum;
                lowJudge = j;
            }
        }
        result.judgeSums[j] = sum;
        if (unit.shown) {
            shownTo.ShownJudgeSums[j] = sum;
            if (unit.judges == MaxJudges) {
                shownTo.ShownLowJudge = lowJudge;
                shownTo.ShownHighJudge = highJudge;
            }
        }
        total = total + sum;
    }
    if (unit.judges == MaxJudges) {
        total = total - highest - lowest;
        result.judgeSums[lowJudge] = -result.judgeSums[lowJudge];
        result.judgeSums[highJudge] = -result.judgeSums[highJudge];
    }
    result.score = total * unit.multiplier;
    result.bonus = unit.bonusFlag ? unit.bonusPercent * result.score * 0.01 : 0.0;
    result.extraSum = extras[1] + extras[2] + extras[3];
    if (unit.shown)
        shownTo.ShownExtraSum = result.extraSum;
    result.sum = result.score + result.bonus + result.extraSum;
    return result;
}

// The section, flight and overall totals of a record whose units are computed.
struct RecordTotals {
    double compulsory = 0.0;
    double free = 0.0;
    double flight = 0.0;
    double overall = 0.0;
};

RecordTotals CombineTotals(const TContestConfig& config, int32_t compulsoryFlown, int32_t freeFlown,
                           const TParticipant& p) {
    RecordTotals totals;
    // A flight section's total combines its counted rounds.
    const struct {
        int32_t section;
        int32_t flown;
        double& total;
    } flights[] = {{SectionCompulsory, compulsoryFlown, totals.compulsory},
                   {SectionFree, freeFlown, totals.free}};
    for (const auto& flight : flights) {
        if (config.Section(flight.section).Rounds <= 0)
            continue;
        PerRound<double> results;
        for (int s = 1; s <= MaxRounds; ++s)
            results[s] = p.Unit(flight.section, s).Result;
        flight.total = CombineRounds(flight.flown, results);
    }
    totals.flight = totals.compulsory + totals.free;
    totals.overall = p.Build.Result + totals.flight;
    return totals;
}

template <typename ValueFn, typename PlaceFn>
void PlaceBy(ContestState& state, ValueFn value, PlaceFn place) {
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    // The values side by side first: each record is large, and every placing looks at
    // all of them.
    std::array<double, MaxParticipants + 1> values{};
    for (int p = 1; p <= count; ++p)
        values[p] = value(state.Participants[p]);
    for (int p = 1; p <= count; ++p) {
        int32_t placing = 1;
        for (int q = 1; q <= count; ++q) {
            if (values[q] > values[p])
                ++placing;
        }
        place(state.Participants[p]) = placing;
    }
}

void CopyPlacings(const TParticipant& from, TParticipant& to) {
    to.OverallPlace = from.OverallPlace;
    to.BuildPlace = from.BuildPlace;
    to.CompulsoryPlace = from.CompulsoryPlace;
    to.FreePlace = from.FreePlace;
    to.FlightPlace = from.FlightPlace;
}

}  // namespace

double CombineRounds(int roundsFlown, const PerRound<double>& r) {
    switch (roundsFlown) {
        case 1:
            return r[1];
        case 2:
            return r[1] >= r[2] ? r[1] : r[2];
        case 3: {
            double best;
            if (r[1] >= r[2]) {
                best = r[2] >= r[3] ? r[1] + r[2] : r[1] + r[3];
            } else {
                best = r[1] >= r[3] ? r[2] + r[1] : r[2] + r[3];
            }
            return best * 0.5;
        }
        default:
            return 0.0;
    }
}

void ComputeRecord(const ContestState& state, TParticipant& p) {
    const TInput& input = state.SheetInput;
    p.Build.Result = 0.0;
    p.CompulsoryTotal = 0.0;
    p.FreeTotal = 0.0;
    for (const int32_t section : Sections) {
        const TSectionConfig& c = state.Config.Section(section);
        const SectionCatalogue catalogue = CatalogueOf(state, section);
        // Only the flight rounds are weighed with the round multiplier.
        const double roundMultiplier = section == SectionBuild ? 1.0 : state.RoundMultiplier;
        for (int s = 1; s <= c.HeldUnits(section); ++s) {
            TJudgedUnit& u = p.Unit(section, s);
            const bool shown =
                input.Section == section && (section == SectionBuild || input.Round == s);
            const UnitInput unit{c.Judges,       c.Items,     catalogue.Multiplier,
                                 c.BonusPercent, u.BonusFlag, shown};
            const UnitResult r = ComputeUnit(
                unit, [&](int i, int j) { return u.Points[i][j]; },
                [&](int i) { return catalogue.Catalogue.KValueOf(u.KIndex[i]); }, u.ExtraPoints, p);
            for (int j = 1; j <= unit.judges; ++j)
                u.JudgeSums[j] = r.judgeSums[j];
            u.Score = r.score;
            u.Bonus = r.bonus;
            u.ExtraSum = r.extraSum;
            u.Result = r.sum * roundMultiplier;
        }
    }
    const RecordTotals totals =
        CombineTotals(state.Config, input.CompulsoryRoundsFlown, input.FreeRoundsFlown, p);
    p.CompulsoryTotal = totals.compulsory;
    p.FreeTotal = totals.free;
    p.FlightTotal = totals.flight;
    p.OverallTotal = totals.overall;
}

bool TotalsFiniteUnderEveryRoundChoice(const TContestConfig& config, const TParticipant& p) {
    for (int compulsory = 0; compulsory <= MaxRounds; ++compulsory) {
        for (int free = 0; free <= MaxRounds; ++free) {
            const RecordTotals t = CombineTotals(config, compulsory, free, p);
            if (!std::isfinite(t.compulsory) || !std::isfinite(t.free) ||
                !std::isfinite(t.flight) || !std::isfinite(t.overall))
                return false;
        }
    }
    return true;
}

void ComputeScores(ContestState& state) {
    TParticipant& p = state.CurrentParticipant;
    ComputeRecord(state, p);
    ComputePlacings(state);

    const int current = state.CurrentNumber;
    if (current >= 1 && current <= MaxParticipants)
        CopyPlacings(state.Participants[current], p);
}

void ComputePlacings(ContestState& state) {
    if (state.ParticipantCount <= 0)
        return;
    const TContestConfig& c = state.Config;
    const bool flight = c.Compulsory.Rounds > 0 || c.Free.Rounds > 0;
    using P = TParticipant;
    // Each ranking: whether it is held, the value it ranks by and the placing it gives.
    const auto rank = [&state](bool held, auto value, auto place) {
        if (held)
            PlaceBy(state, value, place);
    };
    rank(
        true, [](const P& p) { return p.OverallTotal; },
        [](P& p) -> int32_t& { return p.OverallPlace; });
    rank(
        c.Build.Rounds > 0, [](const P& p) { return p.Build.Result; },
        [](P& p) -> int32_t& { return p.BuildPlace; });
    rank(
        c.Compulsory.Rounds > 0, [](const P& p) { return p.CompulsoryTotal; },
        [](P& p) -> int32_t& { return p.CompulsoryPlace; });
    rank(
        c.Free.Rounds > 0, [](const P& p) { return p.FreeTotal; },
        [](P& p) -> int32_t& { return p.FreePlace; });
    rank(
        flight, [](const P& p) { return p.FlightTotal; },
        [](P& p) -> int32_t& { return p.FlightPlace; });
}

void RecomputeTable(ContestState& state) {
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    const int current = state.CurrentNumber;
    const bool currentInTable = current >= 1 && current <= MaxParticipants;
    if (state.CataloguesLoaded) {
        for (int k = 1; k <= count; ++k) {
            TParticipant& p = state.Participants[k];
            ComputeRecord(state, p);
            // Each record takes the selected slot's placings, as a computation of the
            // working copy does; the rankings held are placed anew by the caller.
            if (currentInTable && k != current)
                CopyPlacings(state.Participants[current], p);
        }
    }
    // The working copy is left holding the last record, as after computing each in turn.
    if (count > 0)
        state.CurrentParticipant = state.Participants[count];
}

void RecomputeAllParticipants(ContestState& state) {
    RecomputeTable(state);
    ComputePlacings(state);
    if (state.CurrentNumber >= 1 && state.CurrentNumber <= MaxParticipants) {
        state.CurrentParticipant = state.Participants[state.CurrentNumber];
    }
}

void RecomputeForSave(ContestState& state) {
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    const bool selected = state.CurrentNumber >= 1 && state.CurrentNumber <= count;
    // With nobody selected the working copy is not a table record: keep it as it is.
    std::unique_ptr<TParticipant> unselectedWorkingCopy;
    if (!selected)
        unselectedWorkingCopy = std::make_unique<TParticipant>(state.CurrentParticipant);
    RecomputeTable(state);
    if (state.CataloguesLoaded)
        ComputePlacings(state);
    // The working copy served as scratch record: give it back its participant.
    if (selected)
        state.CurrentParticipant = state.Participants[state.CurrentNumber];
    else
        state.CurrentParticipant = *unselectedWorkingCopy;
}

}  // namespace qm7
