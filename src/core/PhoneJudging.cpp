/*
 * Checks points sent by judges' phones, builds the page a phone shows and keeps the points that
 * have arrived. ArrivedPoints::Take checks nothing itself, so an entry has to pass
 * PhoneEntryProblem first. PhonePageFor joins the contest's data with the arrived points of the
 * unit now flying. The arrived points are ordered by unit, then judge, and the methods that handle
 * a whole unit depend on that order. The contest state is read here but not changed.
 */
#include "PhoneJudging.h"

#include <algorithm>
#include <cmath>

#include "ContestModel.h"

namespace qm7 {

bool IsPhonePoint(double value) {
    // NaN compares false with both bounds and would pass the range test alone.
    if (!std::isfinite(value) || value < 0.0 || value > 10.0)
        return false;
    // Doubling is exact in binary floating point, so no tolerance is needed: 7.5 gives 15 and
    // passes, 7.3 gives about 14.6 and fails.
    const double halves = value * 2.0;
    return halves == std::floor(halves);
}

std::optional<std::string> PhoneEntryProblem(const PhoneEntry& entry, int items, int judges) {
    if (entry.Judge < 1 || entry.Judge > judges)
        return "Punktwerter " + std::to_string(entry.Judge) + " gibt es in diesem Durchgang nicht.";
    if (entry.Points.empty())
        return std::string("Es wurden keine Punkte gesendet.");
    // Items left out are no problem: an entry may carry some of the items, and Take merges them
    // with those sent before.
    for (const auto& [item, value] : entry.Points) {
        if (item < 1 || item > items)
            return "Position " + std::to_string(item) + " gibt es in diesem Durchgang nicht.";
        if (!IsPhonePoint(value))
            return "Position " + std::to_string(item) +
                   ": Punkte gehen von 0 bis 10 in halben Schritten.";
    }
    return std::nullopt;
}

int32_t ParticipantWithStartNumber(const ContestState& state, int32_t startNumber) {
    const int32_t count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int32_t n = 1; n <= count; ++n) {
        // When a start number occurs twice, the first slot in table order is returned.
        if (state.Participants[n].StartNumber == startNumber)
            return n;
    }
    return 0;
}

namespace {

// The section is held and the round one of its rounds (the build judging has one).
bool RoundHeld(const TContestConfig& config, const FlownUnit& unit) {
    if (unit.Section == SectionBuild)
        return config.Build.Rounds > 0 && unit.Round == 1;
    // Other section numbers stop here, before the configuration is asked for such a section.
    if (unit.Section != SectionCompulsory && unit.Section != SectionFree)
        return false;
    return unit.Round >= 1 &&
           unit.Round <= std::clamp(config.Section(unit.Section).Rounds, 0, MaxRounds);
}

}  // namespace

std::optional<std::string> PhoneEntryProblem(const ContestState& state, const PhoneEntry& entry) {
    // Start number 0 is refused even when a participant in the table has it.
    if (entry.Unit.StartNumber == 0 ||
        ParticipantWithStartNumber(state, entry.Unit.StartNumber) == 0)
        return "Startnummer " + std::to_string(entry.Unit.StartNumber) +
               " gibt es in diesem Wettbewerb nicht.";
    // Must come before the section is looked up below, since the section number comes from the
    // entry.
    if (!RoundHeld(state.Config, entry.Unit))
        return std::string("Diesen Durchgang gibt es in diesem Wettbewerb nicht.");
    const TSectionConfig& section = state.Config.Section(entry.Unit.Section);
    return PhoneEntryProblem(entry, section.ItemCount(), section.JudgeCount());
}

PhonePage PhonePageFor(const ContestState& state, const ArrivedPoints& arrived, int32_t judge) {
    PhonePage page;
    page.Judge = judge;
    // Each early return hands back a page with just the judge number filled in; Flying is set once
    // all checks have passed.
    if (!arrived.Flying())
        return page;
    const FlownUnit unit = *arrived.Flying();
    const int32_t slot = ParticipantWithStartNumber(state, unit.StartNumber);
    if (slot == 0 || !RoundHeld(state.Config, unit))
        return page;
    const TSectionConfig& section = state.Config.Section(unit.Section);
    if (judge < 1 || judge > section.JudgeCount())
        return page;
    const TParticipant& participant = state.Participants[slot];
    const TKFactorCatalogue& catalogue = CatalogueOf(state, unit.Section).Catalogue;
    page.Flying = true;
    page.Unit = unit;
    page.Name = participant.Name;
    page.UnitTitle = section.Title;
    if (unit.Section != SectionBuild)
        page.UnitTitle += " " + std::to_string(unit.Round);
    const TJudgedUnit& points = participant.Unit(unit.Section, unit.Round);
    for (int32_t item = 1; item <= section.ItemCount(); ++item) {
        const int32_t entry = points.KIndex[item];
        page.Items.push_back(
            {item, PerEntry<std::string>::InRange(entry) ? catalogue.Names[entry] : std::string()});
    }
    page.Arrived = arrived.PointsOf(unit, judge);
    return page;
}

EntryTaken ArrivedPoints::Take(const PhoneEntry& entry) {
    // Later points replace earlier ones item by item: 1: 7.0 and 2: 8.0 followed by 2: 8.5 leave
    // 1: 7.0 and 2: 8.5. The key is created even for an entry without points, which would then
    // count in HasPoints.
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
    // Judges count from 1, so {unit, 0} sorts before the unit's keys, and the first key found from
    // there shows whether the unit has one.
    const auto first = points_.lower_bound({unit, 0});
    return first != points_.end() && first->first.first == unit;
}

std::vector<std::pair<FlownUnit, std::vector<int32_t>>> ArrivedPoints::OtherUnits() const {
    std::vector<std::pair<FlownUnit, std::vector<int32_t>>> units;
    for (const auto& [key, points] : points_) {
        const auto& [unit, judge] = key;
        if (flying_ && *flying_ == unit)
            continue;
        // A unit's keys lie next to each other, so comparing with the last group is enough: (A,1),
        // (A,3), (B,2) become A with judges 1 and 3, then B with judge 2.
        if (units.empty() || !(units.back().first == unit))
            units.push_back({unit, {}});
        units.back().second.push_back(judge);
    }
    return units;
}

void ArrivedPoints::Forget(const FlownUnit& unit) {
    auto first = points_.lower_bound({unit, 0});
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    while (first != points_.end() && first->first.first == unit)
        first = points_.erase(first);
}

}  // namespace qm7
