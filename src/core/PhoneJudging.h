// Points that judges send from their phones: the unit the scorer has set as flying now,
// and every judge's points as they arrive, kept per unit and judge until the scorer
// takes them onto the sheet. Points for another unit than the one flying are kept apart
// and listed, never put into the flying unit.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qm7 {

struct ContestState;

// One judged unit: a participant (by start number), a section and its round (1 for the
// build judging).
struct FlownUnit {
    int32_t StartNumber = 0;
    int32_t Section = 0;
    int32_t Round = 0;

    friend bool operator==(const FlownUnit&, const FlownUnit&) = default;
    friend bool operator<(const FlownUnit& a, const FlownUnit& b) {
        return std::tie(a.StartNumber, a.Section, a.Round) <
               std::tie(b.StartNumber, b.Section, b.Round);
    }
};

// One sending of one judge: the unit meant and the points of some of its items.
struct PhoneEntry {
    int32_t Judge = 0;
    FlownUnit Unit;
    std::map<int32_t, double> Points;  // item -> points
};

// A point a judge can give: 0 to 10 in halves.
bool IsPhonePoint(double value);

// Why an entry cannot be taken, in German, or nothing: a judge, item or point outside
// the section's items and judges (items, judges) or the scale.
std::optional<std::string> PhoneEntryProblem(const PhoneEntry& entry, int items, int judges);

// Why an entry cannot be taken in this contest, in German, or nothing: beyond the above,
// a start number no participant has, a section not held or a round beyond its rounds.
std::optional<std::string> PhoneEntryProblem(const ContestState& state, const PhoneEntry& entry);

// The participant of the table with the start number, or 0.
int32_t ParticipantWithStartNumber(const ContestState& state, int32_t startNumber);

// What became of an entry.
enum class EntryTaken { ForFlyingUnit, ForOtherUnit };

class ArrivedPoints {
public:
    // The unit flying now; its points are the ones the sheet shows as arrived.
    void SetFlying(const FlownUnit& unit) { flying_ = unit; }
    void ClearFlying() { flying_.reset(); }
    const std::optional<FlownUnit>& Flying() const { return flying_; }

    // Keeps the entry's points (a point sent again replaces the one before) and says
    // whether they belong to the unit flying now.
    EntryTaken Take(const PhoneEntry& entry);

    // A judge's arrived points for a unit, item -> points; empty when none arrived.
    std::map<int32_t, double> PointsOf(const FlownUnit& unit, int32_t judge) const;

    // Whether any judge sent points for the unit.
    bool HasPoints(const FlownUnit& unit) const;

    // The units with arrived points other than the one flying, in order, each with the
    // judges that sent points for it.
    std::vector<std::pair<FlownUnit, std::vector<int32_t>>> OtherUnits() const;

    // The unit's points were taken onto the sheet (or thrown away): forgotten here.
    void Forget(const FlownUnit& unit);

private:
    std::optional<FlownUnit> flying_;
    std::map<std::pair<FlownUnit, int32_t>, std::map<int32_t, double>> points_;
};

// What a judge's page shows: the unit flying now with its participant, the items of its
// section with their catalogue names, and the points of this judge that have arrived.
// Texts in Windows-1252, as the contest holds them.
struct PhonePage {
    int32_t Judge = 0;
    bool Flying = false;  // a unit is set as flying and this judge judges its section
    FlownUnit Unit;
    std::string Name;       // the participant
    std::string UnitTitle;  // the section's title, a flight section's with its round
    std::vector<std::pair<int32_t, std::string>> Items;  // item number, catalogue name
    std::map<int32_t, double> Arrived;                   // this judge's points kept
};

PhonePage PhonePageFor(const ContestState& state, const ArrivedPoints& arrived, int32_t judge);

}  // namespace qm7
