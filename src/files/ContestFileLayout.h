// The layout of one participant block of the contest file, walked in file order by the
// reader and by the writer alike, so that the two can never disagree on it.
#pragma once

#include <algorithm>
#include <limits>

#include "ContestModel.h"

namespace qm7 {

// The counts that fix the shape of a block, taken from the configuration and held to
// the ranges of the record, so that no count can lead outside an array.
struct ContestFileShape {
    struct Section {
        int units = 0;  // the build judging: always one; a flight section: its rounds
        int items = 0;
        int judges = 0;
    };
    OneBased<Section, 3> sections;  // by section number

    int Rounds(int32_t section) const { return sections[section].units; }

    static ContestFileShape Of(const TContestConfig& c) {
        ContestFileShape shape;
        for (const int32_t section : Sections) {
            const TSectionConfig& s = c.Section(section);
            // The block always holds the build judging's lines.
            shape.sections[section] = {
                section == SectionBuild ? 1 : std::clamp(s.Rounds, 0, MaxRounds),
                std::clamp(s.Items, 0, MaxItems), std::clamp(s.Judges, 0, MaxJudges)};
        }
        return shape;
    }
};

// Column widths and decimals of the values of a block, and the largest magnitude a
// value may have (points and extra points as the sheet takes them typed).
struct RealField {
    int width;
    int decimals;
    double largest = std::numeric_limits<double>::max();
};
inline constexpr RealField PointField{6, 1, LargestPointValue};
inline constexpr RealField JudgeSumField{8, 1};
inline constexpr RealField BonusField{7, 1};
inline constexpr RealField ExtraField{6, 1, LargestPointValue};
inline constexpr RealField TotalField{10, 2};
inline constexpr int KIndexWidth = 2;

// Walks the lines of one judged unit (the build judging or one flight round), a
// TJudgedUnit (const for the writer): the item lines, the judge-sum line and the bonus line.
template <typename Io, typename Unit>
void VisitUnit(Io& io, int items, int judges, Unit& u) {
    for (int i = 1; i <= items; ++i) {
        io.Int(u.KIndex[i], KIndexWidth);
        for (int j = 1; j <= judges; ++j)
            io.Real(u.Points[i][j], PointField);
        io.EndLine();
    }
    for (int j = 1; j <= judges; ++j)
        io.Real(u.JudgeSums[j], JudgeSumField);
    io.Real(u.Score, JudgeSumField);
    io.EndLine();
    io.Flag(u.BonusFlag);
    io.Real(u.Bonus, BonusField);
    for (int e = 1; e <= MaxExtraPoints; ++e)
        io.Real(u.ExtraPoints[e], ExtraField);
    io.Real(u.ExtraSum, JudgeSumField);
    io.Real(u.Result, JudgeSumField);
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

    for (const int32_t section : Sections) {
        const ContestFileShape::Section& held = shape.sections[section];
        for (int s = 1; s <= held.units; ++s)
            VisitUnit(io, held.items, held.judges, p.Unit(section, s));
    }

    // The totals line holds only the totals of the sections held.
    const int compulsoryRounds = shape.Rounds(SectionCompulsory);
    const int freeRounds = shape.Rounds(SectionFree);
    io.Real(p.Build.Result, TotalField);
    if (compulsoryRounds > 0)
        io.Real(p.CompulsoryTotal, TotalField);
    if (freeRounds > 0)
        io.Real(p.FreeTotal, TotalField);
    if (compulsoryRounds > 0 && freeRounds > 0)
        io.Real(p.FlightTotal, TotalField);
    io.Real(p.OverallTotal, TotalField);
    io.EndLine();
}

}  // namespace qm7
