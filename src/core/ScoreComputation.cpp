#include "ScoreComputation.h"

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
    for (int j = 1; j <= unit.judges; ++j) {
        double sum = 0.0;
        for (int i = 1; i <= unit.items; ++i) {
            sum = sum + points(i, j) * kValue(i);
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
    if (unit.shown) shownTo.ShownExtraSum = result.extraSum;
    result.sum = result.score + result.bonus + result.extraSum;
    return result;
}

void ComputeBuild(const ContestState& state, TParticipant& p) {
    const TContestConfig& c = state.Config;
    const UnitInput unit{c.BuildJudges,       c.BuildItems,     state.BuildMultiplier,
                         c.BuildBonusPercent, p.BuildBonusFlag, state.SheetInput.Section == SectionBuild};
    const UnitResult r = ComputeUnit(
        unit, [&](int i, int j) { return p.BuildPoints[i][j]; },
        [&](int i) { return state.BuildCatalogue.KValueOf(p.BuildKIndex[i]); }, p.BuildExtraPoints,
        p);
    for (int j = 1; j <= unit.judges; ++j) p.BuildJudgeSums[j] = r.judgeSums[j];
    p.BuildScore = r.score;
    p.BuildBonus = r.bonus;
    p.BuildExtraSum = r.extraSum;
    p.BuildTotal = r.sum;
}

// The fields of one flight section in a participant record.
struct FlightSection {
    int section;
    int rounds, items, judges, bonusPercent;
    double multiplier;
    const TKFactorCatalogue& catalogue;
    PerItem<PerJudge<PerRound<double>>>& points;
    PerItem<PerRound<int32_t>>& kIndex;
    PerRound<bool>& bonusFlag;
    PerExtra<PerRound<double>>& extraPoints;
    PerJudge<PerRound<double>>& judgeSums;
    PerRound<double>& roundScore;
    PerRound<double>& bonus;
    PerRound<double>& extraSum;
    PerRound<double>& roundTotal;
};

void ComputeFlightRounds(const ContestState& state, const FlightSection& f, TParticipant& p) {
    for (int s = 1; s <= f.rounds; ++s) {
        const bool shown = state.SheetInput.Section == f.section && state.SheetInput.Round == s;
        const UnitInput unit{f.judges, f.items, f.multiplier, f.bonusPercent, f.bonusFlag[s],
                             shown};
        PerExtra<double> extras;
        for (int k = 1; k <= MaxExtraPoints; ++k) extras[k] = f.extraPoints[k][s];
        const UnitResult r = ComputeUnit(
            unit, [&](int i, int j) { return f.points[i][j][s]; },
            [&](int i) { return f.catalogue.KValueOf(f.kIndex[i][s]); }, extras, p);
        for (int j = 1; j <= unit.judges; ++j) f.judgeSums[j][s] = r.judgeSums[j];
        f.roundScore[s] = r.score;
        f.bonus[s] = r.bonus;
        f.extraSum[s] = r.extraSum;
        f.roundTotal[s] = r.sum * state.RoundMultiplier;
    }
}

template <typename ValueFn, typename PlaceFn>
void PlaceBy(ContestState& state, ValueFn value, PlaceFn place) {
    const int count = state.ParticipantCount;
    for (int p = 1; p <= count; ++p) {
        const double own = value(state.Participants[p]);
        int32_t placing = 1;
        for (int q = 1; q <= count; ++q) {
            if (value(state.Participants[q]) > own) ++placing;
        }
        place(state.Participants[p]) = placing;
    }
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
    const TContestConfig& c = state.Config;

    p.BuildTotal = 0.0;
    if (c.BuildEnabled > 0) ComputeBuild(state, p);

    p.CompulsoryTotal = 0.0;
    if (c.CompulsoryRounds > 0) {
        ComputeFlightRounds(state,
                            {SectionCompulsory, c.CompulsoryRounds, c.CompulsoryItems,
                             c.CompulsoryJudges, c.CompulsoryBonusPercent,
                             state.CompulsoryMultiplier, state.CompulsoryCatalogue,
                             p.CompulsoryPoints, p.CompulsoryKIndex, p.CompulsoryBonusFlag,
                             p.CompulsoryExtraPoints, p.CompulsoryJudgeSums,
                             p.CompulsoryRoundScore, p.CompulsoryBonus, p.CompulsoryExtraSum,
                             p.CompulsoryRoundTotal},
                            p);
        p.CompulsoryTotal =
            CombineRounds(state.SheetInput.CompulsoryRoundsFlown, p.CompulsoryRoundTotal);
    }

    p.FreeTotal = 0.0;
    if (c.FreeRounds > 0) {
        ComputeFlightRounds(state,
                            {SectionFree, c.FreeRounds, c.FreeItems, c.FreeJudges,
                             c.FreeBonusPercent, state.FreeMultiplier, state.FreeCatalogue,
                             p.FreePoints, p.FreeKIndex, p.FreeBonusFlag, p.FreeExtraPoints,
                             p.FreeJudgeSums, p.FreeRoundScore, p.FreeBonus, p.FreeExtraSum,
                             p.FreeRoundTotal},
                            p);
        p.FreeTotal = CombineRounds(state.SheetInput.FreeRoundsFlown, p.FreeRoundTotal);
    }

    p.FlightTotal = p.CompulsoryTotal + p.FreeTotal;
    p.OverallTotal = p.BuildTotal + p.FlightTotal;
}

void ComputeScores(ContestState& state) {
    TParticipant& p = state.CurrentParticipant;
    ComputeRecord(state, p);
    ComputePlacings(state);

    const int current = state.CurrentNumber;
    if (current >= 1 && current <= MaxParticipants) {
        const TParticipant& slot = state.Participants[current];
        p.OverallPlace = slot.OverallPlace;
        p.BuildPlace = slot.BuildPlace;
        p.CompulsoryPlace = slot.CompulsoryPlace;
        p.FreePlace = slot.FreePlace;
        p.FlightPlace = slot.FlightPlace;
    }
}

void ComputePlacings(ContestState& state) {
    if (state.ParticipantCount <= 0) return;
    const TContestConfig& c = state.Config;
    using P = TParticipant;
    PlaceBy(state, [](const P& p) { return p.OverallTotal; },
            [](P& p) -> int32_t& { return p.OverallPlace; });
    if (c.BuildEnabled > 0) {
        PlaceBy(state, [](const P& p) { return p.BuildTotal; },
                [](P& p) -> int32_t& { return p.BuildPlace; });
    }
    if (c.CompulsoryRounds > 0) {
        PlaceBy(state, [](const P& p) { return p.CompulsoryTotal; },
                [](P& p) -> int32_t& { return p.CompulsoryPlace; });
    }
    if (c.FreeRounds > 0) {
        PlaceBy(state, [](const P& p) { return p.FreeTotal; },
                [](P& p) -> int32_t& { return p.FreePlace; });
    }
    if (c.CompulsoryRounds > 0 || c.FreeRounds > 0) {
        PlaceBy(state, [](const P& p) { return p.FlightTotal; },
                [](P& p) -> int32_t& { return p.FlightPlace; });
    }
}

void RecomputeAllParticipants(ContestState& state) {
    for (int k = 1; k <= state.ParticipantCount; ++k) {
        state.CurrentParticipant = state.Participants[k];
        if (state.CataloguesLoaded) {
            ComputeScores(state);
            state.Participants[k] = state.CurrentParticipant;
        }
    }
    if (state.CurrentNumber >= 1 && state.CurrentNumber <= MaxParticipants) {
        state.CurrentParticipant = state.Participants[state.CurrentNumber];
    }
    ComputePlacings(state);
}

}  // namespace qm7
