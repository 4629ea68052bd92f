// How consistently each judge scored, section by section (build judging, counted
// compulsory rounds, counted free rounds): deviation from the panel's median per item,
// how often the judge's sum was dropped, and how the judge's order of the participants
// agrees with the section's result. Pure functions of the state; the caller recomputes
// the totals first. Texts are Windows-1252 bytes, as the state holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "Rankings.h"

namespace qm7 {

// Shown in place of the figures of a section with fewer than three judges or three
// participants.
inline constexpr const char* TooFewForAnalysis =
    "Zu wenige Punktwerter oder Teilnehmer f\xFCr eine Auswertung.";

struct JudgeConsistency {
    int32_t judge = 0;
    // Over every item of every counted unit: the judge's points minus the median of the
    // panel's points for that item, as mean and as mean amount.
    double meanDeviation = 0.0;
    double meanAbsoluteDeviation = 0.0;
    // Counted units in which the judge's sum was dropped as highest or lowest.
    int32_t dropped = 0;
    // Spearman's rank correlation of the participants' order by the judge's sums with
    // their order by the section's result; none when either order has no spread.
    std::optional<double> rankCorrelation;
    // The mean amount is more than twice the median of the panel's mean amounts.
    bool conspicuous = false;
};

struct SectionConsistency {
    int32_t section = 0;
    int32_t judges = 0;
    int32_t participants = 0;
    int32_t countedRounds = 0;                   // the build judging: 1
    bool enough = false;                         // three judges and three participants at least
    std::vector<JudgeConsistency> judgeFigures;  // empty unless enough and rounds counted
};

// The held sections in order, each with the figures of its judges.
std::vector<SectionConsistency> AnalyseJudges(const ContestState& state);

// Spearman's rank correlation of two equally long series, tied values taking the mean
// of their ranks; none when fewer than two values or either series is constant.
std::optional<double> RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

// The caption and lines of the list "Punktwerter-Auswertung".
RankingList JudgeAnalysisList(const ContestState& state);

}  // namespace qm7
