// The layout of one participant block of the contest file, walked in file order by the
// reader and by the writer alike, so that the two can never disagree on it.
#pragma once

#include <algorithm>

#include "ContestModel.h"

namespace qm7 {

// The counts that fix the shape of a block, taken from the configuration and held to
// the ranges of the record, so that no count can lead outside an array.
struct ContestFileShape {
    int buildItems = 0;
    int buildJudges = 0;
    int compulsoryRounds = 0;
    int compulsoryItems = 0;
    int compulsoryJudges = 0;
    int freeRounds = 0;
    int freeItems = 0;
    int freeJudges = 0;

    static ContestFileShape Of(const TContestConfig& c) {
        return {std::clamp(c.BuildItems, 0, MaxItems),
                std::clamp(c.BuildJudges, 0, MaxJudges),
                std::clamp(c.CompulsoryRounds, 0, MaxRounds),
                std::clamp(c.CompulsoryItems, 0, MaxItems),
                std::clamp(c.CompulsoryJudges, 0, MaxJudges),
                std::clamp(c.FreeRounds, 0, MaxRounds),
                std::clamp(c.FreeItems, 0, MaxItems),
                std::clamp(c.FreeJudges, 0, MaxJudges)};
    }
};

// Column widths and decimals of the values of a block.
struct RealField {
    int width;
    int decimals;
};
inline constexpr RealField PointField{6, 1};
inline constexpr RealField JudgeSumField{8, 1};
inline constexpr RealField BonusField{7, 1};
inline constexpr RealField ExtraField{6, 1};
inline constexpr RealField TotalField{10, 2};
inline constexpr int KIndexWidth = 2;

// Walks the lines of one judged unit (the build judging or one flight round):
// the item lines, the judge-sum line and the bonus line. kIndex(i), points(i, j),
// judgeSum(j) and extra(e) give references to the unit's fields.
// The participant is const for the writer, so the field references are auto&.
void VisitUnit(auto& io, int items, int judges, auto kIndex, auto points, auto judgeSum,
               auto& score, auto& bonusFlag, auto& bonus, auto extra, auto& extraSum, auto& total) {
    for (int i = 1; i <= items; ++i) {
        io.Int(kIndex(i), KIndexWidth);
        for (int j = 1; j <= judges; ++j)
            io.Real(points(i, j), PointField);
        io.EndLine();
    }
    for (int j = 1; j <= judges; ++j)
        io.Real(judgeSum(j), JudgeSumField);
    io.Real(score, JudgeSumField);
    io.EndLine();
    io.Flag(bonusFlag);
    io.Real(bonus, BonusField);
    for (int e = 1; e <= MaxExtraPoints; ++e)
        io.Real(extra(e), ExtraField);
    io.Real(extraSum, JudgeSumField);
    io.Real(total, JudgeSumField);
    io.EndLine();
}

// Walks a whole participant block (a TParticipant, const for the writer). The io
// provides Text (a whole line), Int (width 0: not aligned), Real, Flag and EndLine.
template <typename Io, typename Participant>
void VisitParticipantBlock(Io& io, Participant& p, const ContestFileShape& shape) {
    io.Text(p.Name);
    io.Text(p.Club);
    io.Int(p.StartNumber, 0);
    io.EndLine();
    io.Text(p.Model);
    io.Int(p.Channel, 0);
    io.EndLine();
    io.Int(p.Noise, 0);
    io.EndLine();

    VisitUnit(
        io, shape.buildItems, shape.buildJudges, [&](int i) -> auto& { return p.BuildKIndex[i]; },
        [&](int i, int j) -> auto& { return p.BuildPoints[i][j]; },
        [&](int j) -> auto& { return p.BuildJudgeSums[j]; }, p.BuildScore, p.BuildBonusFlag,
        p.BuildBonus, [&](int e) -> auto& { return p.BuildExtraPoints[e]; }, p.BuildExtraSum,
        p.BuildTotal);

    for (int s = 1; s <= shape.compulsoryRounds; ++s) {
        VisitUnit(
            io, shape.compulsoryItems,
            shape.compulsoryJudges, [&](int i) -> auto& { return p.CompulsoryKIndex[i][s]; },
            [&](int i, int j) -> auto& { return p.CompulsoryPoints[i][j][s]; },
            [&](int j) -> auto& { return p.CompulsoryJudgeSums[j][s]; }, p.CompulsoryRoundScore[s],
            p.CompulsoryBonusFlag[s],
            p.CompulsoryBonus[s], [&](int e) -> auto& { return p.CompulsoryExtraPoints[e][s]; },
            p.CompulsoryExtraSum[s], p.CompulsoryRoundTotal[s]);
    }
    for (int s = 1; s <= shape.freeRounds; ++s) {
        VisitUnit(
            io, shape.freeItems,
            shape.freeJudges, [&](int i) -> auto& { return p.FreeKIndex[i][s]; },
            [&](int i, int j) -> auto& { return p.FreePoints[i][j][s]; },
            [&](int j) -> auto& { return p.FreeJudgeSums[j][s]; }, p.FreeRoundScore[s],
            p.FreeBonusFlag[s],
            p.FreeBonus[s], [&](int e) -> auto& { return p.FreeExtraPoints[e][s]; },
            p.FreeExtraSum[s], p.FreeRoundTotal[s]);
    }

    // The totals line holds only the totals of the sections held.
    io.Real(p.BuildTotal, TotalField);
    if (shape.compulsoryRounds > 0)
        io.Real(p.CompulsoryTotal, TotalField);
    if (shape.freeRounds > 0)
        io.Real(p.FreeTotal, TotalField);
    if (shape.compulsoryRounds > 0 && shape.freeRounds > 0)
        io.Real(p.FlightTotal, TotalField);
    io.Real(p.OverallTotal, TotalField);
    io.EndLine();
}

}  // namespace qm7
