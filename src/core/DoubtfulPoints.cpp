#include "DoubtfulPoints.h"

#include <algorithm>
#include <cmath>

#include "TextColumns.h"

namespace qm7 {

namespace {

// A median needs at least this many other judges' points to stand for the panel.
constexpr std::size_t FewestOtherJudges = 2;

// Far below a tenth of a point, far above the error of differences of typed points.
constexpr double Tolerance = 1e-9;

}  // namespace

std::vector<std::optional<double>> DoubtfulPoints(const std::vector<std::optional<double>>& typed,
                                                  double distance) {
    std::vector<std::optional<double>> marked(typed.size());
    // Also a distance that is not a number turns the marking off.
    if (!(distance > 0))
        return marked;
    std::vector<double> others;
    for (std::size_t judge = 0; judge < typed.size(); ++judge) {
        if (!typed[judge] || !std::isfinite(*typed[judge]))
            continue;
        others.clear();
        for (std::size_t other = 0; other < typed.size(); ++other) {
            if (other != judge && typed[other] && std::isfinite(*typed[other]))
                others.push_back(*typed[other]);
        }
        if (others.size() < FewestOtherJudges)
            continue;
        const double deviation = *typed[judge] - MedianOf(others);
        if (std::fabs(deviation) > distance + Tolerance)
            marked[judge] = deviation;
    }
    return marked;
}

std::string DoubtfulPointTooltip(double deviation) {
    return "weicht um " + FormatFixed(std::fabs(deviation), 1) +
           " vom Mittel der anderen Punktwerter ab";
}

}  // namespace qm7
