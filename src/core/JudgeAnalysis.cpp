/*
 * Measures how far each judge strays from the rest of the panel and prints the figures as a German
 * text list. JudgeAnalysisList takes its sections from AnalyseJudges, which lets JudgeFigures walk
 * participants, rounds and items only where there is enough to compare. Deviations are taken from
 * MedianOf, the agreement in order from RankCorrelation. Section totals and judge sums are read as
 * the state holds them, so they must be up to date before the call.
 */
#include "JudgeAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "Median.h"
#include "TextColumns.h"

namespace qm7 {

namespace {

constexpr int MinimumForAnalysis = 3;

// The ranks 1..n of the values, tied values sharing the mean of the ranks they cover.
std::vector<double> AverageRanks(const std::vector<double>& values) {
    // Sorts positions instead of the values, so that each rank can be written back to the place
    // its value came from. The values 5, 7, 7, 9 get the ranks 1, 2.5, 2.5, 4.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return values[x] < values[y]; });
    std::vector<double> ranks(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]])
            ++last;
        // Positions count from 0 and ranks from 1, hence the + 2 for the two ends. A tie at
        // positions 1 and 2 covers ranks 2 and 3: (1 + 2 + 2) / 2 = 2.5.
        const double rank = (static_cast<double>(first + last) + 2.0) / 2.0;
        for (std::size_t k = first; k <= last; ++k)
            ranks[order[k]] = rank;
        first = last + 1;
    }
    return ranks;
}

// The units that count: the build judging's one, a flight section's counted rounds.
int32_t CountedRounds(const ContestState& state, int32_t section) {
    const TSectionConfig& c = state.Config.Section(section);
    const int32_t held = std::clamp(c.HeldUnits(section), 0, UnitsOf(section));
    if (section == SectionBuild)
        return held;
    // Flown rounds count only as far as they are held: 3 flown with 2 held give 2.
    return std::min(std::clamp(state.SheetInput.RoundsFlown(section), 0, MaxRounds), held);
}

// Sums up per judge first and divides at the end. Needs judges, participants and countedRounds of
// s already set. The state's arrays count from 1, the vectors here from 0, hence the - 1 in their
// indices.
std::vector<JudgeConsistency> JudgeFigures(const ContestState& state, const SectionConsistency& s) {
    const int32_t judges = s.judges;
    const int32_t items = state.Config.Section(s.section).ItemCount();
    const int count = s.participants;
    std::vector<JudgeConsistency> figures(static_cast<std::size_t>(judges));
    std::vector<std::vector<double>> judgeSums(static_cast<std::size_t>(judges),
                                               std::vector<double>(count, 0.0));
    std::vector<double> results(static_cast<std::size_t>(count), 0.0);
    std::vector<double> panel(static_cast<std::size_t>(judges));
    long long itemsScored = 0;
    for (int k = 1; k <= count; ++k) {
        const TParticipant& p = state.Participants[k];
        results[k - 1] = p.SectionTotal(s.section);
        for (int r = 1; r <= s.countedRounds; ++r) {
            const TJudgedUnit& u = p.Unit(s.section, r);
            for (int j = 1; j <= judges; ++j) {
                // A dropped sum is held negated.
                judgeSums[j - 1][k - 1] += std::fabs(u.JudgeSums[j]);
                // The sign bit is tested because a dropped sum of zero is -0.0, which a comparison
                // with 0 would miss.
                if (std::signbit(u.JudgeSums[j]))
                    ++figures[j - 1].dropped;
            }
            for (int i = 1; i <= items; ++i) {
                for (int j = 1; j <= judges; ++j)
                    panel[j - 1] = u.Points[i][j];
                // MedianOf sorts its own copy, so panel keeps the judges' order. Points of 6, 7
                // and 9 have the median 7 and give the deviations -1, 0 and +2.
                const double median = MedianOf(panel);
                for (int j = 1; j <= judges; ++j) {
                    const double deviation = u.Points[i][j] - median;
                    figures[j - 1].meanDeviation += deviation;
                    figures[j - 1].meanAbsoluteDeviation += std::fabs(deviation);
                }
                ++itemsScored;
            }
        }
    }
    std::vector<double> amounts;
    for (int j = 1; j <= judges; ++j) {
        JudgeConsistency& f = figures[j - 1];
        f.judge = j;
        if (itemsScored > 0) {
            f.meanDeviation /= static_cast<double>(itemsScored);
            f.meanAbsoluteDeviation /= static_cast<double>(itemsScored);
        }
        f.rankCorrelation = RankCorrelation(judgeSums[j - 1], results);
        amounts.push_back(f.meanAbsoluteDeviation);
    }
    // Amounts of 0.2, 0.3 and 0.7 have the median 0.3, so the third judge is conspicuous (0.7 >
    // 0.6). In full agreement the median is 0 and nobody is marked, as 0 is not greater than 0.
    const double panelAmount = MedianOf(amounts);
    for (JudgeConsistency& f : figures)
        f.conspicuous = f.meanAbsoluteDeviation > 2.0 * panelAmount;
    return figures;
}

// A deviation with its sign: "+2.00", "-0.50", "0.00".
std::string SignedText(double value) {
    const std::string text = FormatFixed(value, 2);
    // Judged on the rounded text, not the value: 0.004 is shown as 0.00 and must not get a plus.
    const bool zero = text.find_first_not_of("-0.") == std::string::npos;
    return value > 0 && !zero ? "+" + text : text;
}

std::string RightAligned(const std::string& text, int width) {
    const int size = static_cast<int>(text.size());
    return size >= width ? text : std::string(static_cast<std::size_t>(width - size), ' ') + text;
}

// "Pflicht: Durchgang 1–2, 4 Teilnehmer, 3 Punktwerter".
std::string SectionHeading(const ContestState& state, const SectionConsistency& s) {
    std::string heading = state.Config.Section(s.section).ShortName + ":";
    if (s.section != SectionBuild) {
        if (s.countedRounds == 0)
            heading += " kein Durchgang gewertet,";
        else if (s.countedRounds == 1)
            heading += " Durchgang 1,";
        else
            heading += " Durchg\xE4nge 1\x96" + std::to_string(s.countedRounds) + ",";
    }
    return heading + " " + std::to_string(s.participants) + " Teilnehmer, " +
           std::to_string(s.judges) + " Punktwerter";
}

}  // namespace

// The usual correlation coefficient, taken over ranks. Ranks 1, 2, 3 against 1, 3, 2 have a
// product sum of 1 and square sums of 2 each, giving 1 / sqrt(2 * 2) = 0.5.
std::optional<double> RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.size() < 2)
        return std::nullopt;
    const std::vector<double> ra = AverageRanks(a);
    const std::vector<double> rb = AverageRanks(b);
    // Both rank series have the mean (n + 1) / 2.
    const double mean = (static_cast<double>(a.size()) + 1.0) / 2.0;
    double products = 0.0;
    double squaresA = 0.0;
    double squaresB = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        products += (ra[k] - mean) * (rb[k] - mean);
        squaresA += (ra[k] - mean) * (ra[k] - mean);
        squaresB += (rb[k] - mean) * (rb[k] - mean);
    }
    // Ranks and mean are multiples of one half, so a constant series gives exactly 0 here;
    // dividing would then be 0 / 0.
    if (squaresA == 0.0 || squaresB == 0.0)
        return std::nullopt;
    return products / std::sqrt(squaresA * squaresB);
}

std::vector<SectionConsistency> AnalyseJudges(const ContestState& state) {
    std::vector<SectionConsistency> sections;
    for (const int32_t section : Sections) {
        const TSectionConfig& c = state.Config.Section(section);
        if (c.HeldUnits(section) <= 0)
            continue;
        SectionConsistency s;
        s.section = section;
        s.judges = c.JudgeCount();
        s.participants = std::clamp(state.ParticipantCount, 0, MaxParticipants);
        s.countedRounds = CountedRounds(state, section);
        s.enough = s.judges >= MinimumForAnalysis && s.participants >= MinimumForAnalysis;
        if (s.enough && s.countedRounds > 0)
            s.judgeFigures = JudgeFigures(state, s);
        sections.push_back(std::move(s));
    }
    return sections;
}

RankingList JudgeAnalysisList(const ContestState& state) {
    RankingList list;
    list.caption = "Punktwerter-Auswertung";
    list.lines = {list.caption};
    for (const SectionConsistency& s : AnalyseJudges(state)) {
        list.lines.emplace_back();
        list.lines.push_back(SectionHeading(state, s));
        if (!s.enough) {
            list.lines.push_back(std::string("  ") + TooFewForAnalysis);
            continue;
        }
        if (s.judgeFigures.empty())
            continue;
        list.lines.push_back("  PW  Abweichung   Betrag  gestrichen  Rangkorrelation");
        for (const JudgeConsistency& f : s.judgeFigures) {
            // The widths 4, 12, 9, 12 and 17 match the header line above and must change together
            // with it. One byte is one character in this text, so the dash for a missing
            // correlation is padded correctly.
            std::string line =
                IntToRight(f.judge, 4) + RightAligned(SignedText(f.meanDeviation), 12) +
                RealToRight(f.meanAbsoluteDeviation, 9, 2) + IntToRight(f.dropped, 12) +
                RightAligned(
                    f.rankCorrelation ? FormatFixed(*f.rankCorrelation, 2) : std::string("\x96"),
                    17);
            if (f.conspicuous)
                line += "  auff\xE4llig";
            list.lines.push_back(line);
        }
    }
    list.lines.emplace_back();
    // Some literals are split after a hex escape because the escape would otherwise take in
    // following letters that are hex digits, such as the b and e of "ber".
    for (const char* legend : {
             "Abweichung: Punkte je Bewertung \xFC"
             "ber (+) oder unter (-) dem",
             "Median aller Punktwerter, im Mittel; Betrag: dasselbe ohne",
             "Vorzeichen; gestrichen: wie oft die Summe als h\xF6"
             "chste oder",
             "niedrigste gestrichen wurde; Rangkorrelation (Spearman): die",
             "Reihenfolge nach den Summen des Punktwerters gegen\xFC"
             "ber dem",
             "Ergebnis, 1 gleich, -1 umgekehrt, \x96 ohne Unterschiede; auff\xE4llig:",
             "Betrag \xFC"
             "ber dem Doppelten des Medians aller Punktwerter.",
         })
        list.lines.push_back(legend);
    return list;
}

}  // namespace qm7
