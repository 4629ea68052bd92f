#include "PhoneJudging.h"

#include <cmath>

namespace qm7 {

bool IsPhonePoint(double value) {
    if (!std::isfinite(value) || value < 0.0 || value > 10.0)
        return false;
    const double halves = value * 2.0;
    return halves == std::floor(halves);
}

std::optional<std::string> PhoneEntryProblem(const PhoneEntry& entry, int items, int judges) {
    if (entry.Judge < 1 || entry.Judge > judges)
        return "Punktwerter " + std::to_string(entry.Judge) + " gibt es in diesem Durchgang nicht.";
    if (entry.Points.empty())
        return std::string("Es wurden keine Punkte gesendet.");
    for (const auto& [item, value] : entry.Points) {
        if (item < 1 || item > items)
            return "Position " + std::to_string(item) + " gibt es in diesem Durchgang nicht.";
        if (!IsPhonePoint(value))
            return "Position " + std::to_string(item) +
                   ": Punkte gehen von 0 bis 10 in halben Schritten.";
    }
    return std::nullopt;
}

EntryTaken ArrivedPoints::Take(const PhoneEntry& entry) {
    std::map<int32_t, double>& kept = points_[{entry.Unit, entry.Judge}];
    for (const auto& [item, value] : entry.Points)
        kept[item] = value;
    return flying_ && *flying_ == entry.Unit ? EntryTaken::ForFlyingUnit : EntryTaken::ForOtherUnit;
}

std::map<int32_t, double> ArrivedPoints::PointsOf(const FlownUnit& unit, int32_t judge) const {
    const auto found = points_.find({unit, judge});
    return found == points_.end() ? std::map<int32_t, double>() : found->second;
}

bool ArrivedPoints::HasPoints(const FlownUnit& unit) const {
    const auto first = points_.lower_bound({unit, 0});
    return first != points_.end() && first->first.first == unit;
}

std::vector<std::pair<FlownUnit, std::vector<int32_t>>> ArrivedPoints::OtherUnits() const {
    std::vector<std::pair<FlownUnit, std::vector<int32_t>>> units;
    for (const auto& [key, points] : points_) {
        const auto& [unit, judge] = key;
        if (flying_ && *flying_ == unit)
            continue;
        if (units.empty() || !(units.back().first == unit))
            units.push_back({unit, {}});
        units.back().second.push_back(judge);
    }
    return units;
}

void ArrivedPoints::Forget(const FlownUnit& unit) {
    auto first = points_.lower_bound({unit, 0});
    while (first != points_.end() && first->first.first == unit)
        first = points_.erase(first);
}

}  // namespace qm7
