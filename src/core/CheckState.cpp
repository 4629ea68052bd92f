/*
 * Remembers which judged units were confirmed and works out afresh at each question whether a
 * confirmation still holds. Marking a unit stores a hash of its values under start number, name,
 * section and round; asking rebuilds the hash from the present values and compares. Edited points
 * therefore need no notice here: the old record stays in the map and stops matching until
 * DropStale removes it. The overloads taking a table slot resolve it to a record and forward to
 * those taking a configuration and a participant.
 */
#include "CheckState.h"

#include <algorithm>

#include "TextColumns.h"

namespace qm7 {

namespace {

constexpr uint64_t FnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t FnvPrime = 1099511628211ull;

// FNV-1a folds in the byte first and multiplies afterwards; the other order is FNV-1 and gives
// different hashes. The unsigned product wraps modulo 2^64, as the algorithm expects.
uint64_t Fnv1a64(const std::string& text) {
    uint64_t hash = FnvOffsetBasis;
    for (const char c : text) {
        // Without the cast, a byte such as 0xFC would be sign-extended where char is signed and
        // would flip the upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= FnvPrime;
    }
    return hash;
}

// The round a unit is kept under: the build judging has one, whatever round is shown.
int32_t StoredRound(int32_t section, int32_t round) {
    return section == SectionBuild ? 1 : round;
}

// K indices and the bonus flag are not looked at, so a new participant whose items already carry
// default catalogue entries still counts as not typed.
bool AllZero(const TSectionConfig& section, const TJudgedUnit& unit) {
    for (int i = 1; i <= section.ItemCount(); ++i) {
        for (int j = 1; j <= section.JudgeCount(); ++j) {
            if (unit.Points[i][j] != 0)
                return false;
        }
    }
    for (const double extra : unit.ExtraPoints) {
        if (extra != 0)
            return false;
    }
    return true;
}

const TParticipant* SlotOf(const ContestState& state, int32_t slot) {
    // The count is held to the table's size, so a count above 50 cannot lead to a slot beyond the
    // table.
    if (slot < 1 || slot > std::clamp(state.ParticipantCount, 0, MaxParticipants))
        return nullptr;
    return &state.Participants[slot];
}

// The units of the list, in its column order, with their column labels.
struct ListedUnit {
    int32_t section;
    int32_t round;
    std::string label;
};

std::vector<ListedUnit> ListedUnits(const TContestConfig& config) {
    std::vector<ListedUnit> units;
    for (const int32_t section : Sections) {
        // The build judging also runs through three rounds here, but ContestHoldsUnit accepts it
        // for round 1 alone. With the build judging, two compulsory rounds and one free round
        // held, the columns are Bau, P1, P2, K1.
        for (int32_t round = 1; round <= MaxRounds; ++round) {
            if (!ContestHoldsUnit(config, section, round))
                continue;
            units.push_back({section, round,
                             section == SectionBuild ? std::string("Bau")
                                                     : (section == SectionCompulsory ? "P" : "K") +
                                                           std::to_string(round)});
        }
    }
    return units;
}

// The state's short form in the list.
const char* ListMark(UnitCheckStatus status) {
    switch (status) {
        case UnitCheckStatus::Checked:
            // The literal is split because a hex escape takes in all hex digits that follow, and
            // the "f" of "ft" would be read as part of it.
            return "gepr\xFC"
                   "ft";
        case UnitCheckStatus::Typed:
            return "offen";
        case UnitCheckStatus::NotTyped:
            break;
    }
    return "\x96";
}

// With all seven units held, a line takes 3 + 1 + 16 characters for number and name and 7 times 1
// + 7 for the marks, 76 in all. "geprüft" fills the mark width exactly.
constexpr int NameWidth = 16;
constexpr int MarkWidth = 7;

}  // namespace

std::string UnitFingerprintText(const TSectionConfig& section, const TJudgedUnit& unit) {
    std::string text;
    const auto add = [&text](const std::string& value) {
        if (!text.empty())
            text += ' ';
        text += value;
    };
    // Check files store hashes of this text, so a change to its order, separators or number format
    // makes stored checks stop matching. The loops follow the configured counts, so changing the
    // section's items or judges also ends a check.
    for (int i = 1; i <= section.ItemCount(); ++i) {
        add(std::to_string(unit.KIndex[i]));
        for (int j = 1; j <= section.JudgeCount(); ++j)
            add(FormatFixed(unit.Points[i][j], 1));
    }
    add(unit.BonusFlag ? "1" : "0");
    for (const double extra : unit.ExtraPoints)
        add(FormatFixed(extra, 1));
    return text;
}

std::string UnitFingerprint(const TSectionConfig& section, const TJudgedUnit& unit) {
    static constexpr char Hex[] = "0123456789abcdef";
    uint64_t hash = Fnv1a64(UnitFingerprintText(section, unit));
    std::string text(16, '0');
    // Fills from the right with the lowest four bits first; sixteen steps use up the 64 bits, and
    // small hashes keep their leading zeros.
    for (int k = 15; k >= 0; --k, hash >>= 4)
        text[static_cast<std::size_t>(k)] = Hex[hash & 0xF];
    return text;
}

std::string UnitCheckStatusText(UnitCheckStatus status) {
    switch (status) {
        case UnitCheckStatus::Checked:
            return "gepr\xFC"
                   "ft";
        case UnitCheckStatus::Typed:
            return "eingegeben";
        case UnitCheckStatus::NotTyped:
            break;
    }
    return "nicht eingegeben";
}

bool ContestHoldsUnit(const TContestConfig& config, int32_t section, int32_t round) {
    if (section == SectionBuild)
        return round == 1 && config.Build.HeldUnits(SectionBuild) > 0;
    if (section != SectionCompulsory && section != SectionFree)
        return false;
    // HeldUnits returns the configured rounds unclamped, so the limit to MaxRounds keeps an
    // accepted round usable as an index into the record's rounds.
    return round >= 1 && round <= std::min(config.Section(section).HeldUnits(section), MaxRounds);
}

CheckState::Key CheckState::KeyOf(const TParticipant& p, int32_t section, int32_t round) {
    return {p.StartNumber, p.Name, section, StoredRound(section, round)};
}

bool CheckState::IsChecked(const ContestState& state, int32_t slot, int32_t section,
                           int32_t round) const {
    const TParticipant* p = SlotOf(state, slot);
    return p != nullptr && IsChecked(state.Config, *p, section, round);
}

bool CheckState::IsChecked(const TContestConfig& config, const TParticipant& p, int32_t section,
                           int32_t round) const {
    // Must come before the test below, which knows the build judging under round 1 alone. A build
    // judging asked for while round 2 is shown would otherwise count as unchecked.
    round = StoredRound(section, round);
    // Also keeps p.Unit below from being reached with a round outside the record.
    if (!ContestHoldsUnit(config, section, round))
        return false;
    const CheckedUnit* checked = Find(p, section, round);
    return checked != nullptr &&
           checked->Fingerprint == UnitFingerprint(config.Section(section), p.Unit(section, round));
}

bool CheckState::MarkChecked(const ContestState& state, int32_t slot, int32_t section,
                             int32_t round, const std::string& checkedAt) {
    const TParticipant* p = SlotOf(state, slot);
    return p != nullptr && MarkChecked(state.Config, *p, section, round, checkedAt);
}

bool CheckState::MarkChecked(const TContestConfig& config, const TParticipant& p, int32_t section,
                             int32_t round, const std::string& checkedAt) {
    round = StoredRound(section, round);
    if (!ContestHoldsUnit(config, section, round))
        return false;
    Add({p.StartNumber, p.Name, section, round, checkedAt,
         UnitFingerprint(config.Section(section), p.Unit(section, round))});
    return true;
}

void CheckState::Unmark(const TParticipant& p, int32_t section, int32_t round) {
    units_.erase(KeyOf(p, section, round));
}

const CheckedUnit* CheckState::Find(const TParticipant& p, int32_t section, int32_t round) const {
    const auto found = units_.find(KeyOf(p, section, round));
    return found == units_.end() ? nullptr : &found->second;
}

UnitCheckStatus CheckState::StatusOf(const TContestConfig& config, const TParticipant& p,
                                     int32_t section, int32_t round) const {
    // Asked first, so that a unit confirmed with all points at 0 shows as checked and not as
    // untyped.
    if (IsChecked(config, p, section, round))
        return UnitCheckStatus::Checked;
    // Reads the unit even when the contest does not hold it, so callers must pass a round of 1..3
    // for a flight section. CheckListLines passes held units.
    if (AllZero(config.Section(section), p.Unit(section, round)))
        return UnitCheckStatus::NotTyped;
    return UnitCheckStatus::Typed;
}

void CheckState::DropStale(const ContestState& state) {
    // Collects the checks that still match into a new map; whatever no table row claims is dropped
    // with the old one.
    std::map<Key, CheckedUnit> kept;
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int slot = 1; slot <= count; ++slot) {
        const TParticipant& p = state.Participants[slot];
        for (const int32_t section : Sections) {
            for (int32_t round = 1; round <= UnitsOf(section); ++round) {
                if (IsChecked(state.Config, p, section, round)) {
                    const Key key = KeyOf(p, section, round);
                    // The lookup cannot fail, since IsChecked has just found this key. Two rows
                    // with the same number and name share one record, and the second emplace
                    // changes nothing.
                    kept.emplace(key, units_.at(key));
                }
            }
        }
    }
    units_ = std::move(kept);
}

void CheckState::Add(const CheckedUnit& unit) {
    // The round goes into the key as given; MarkChecked has already brought the build judging to
    // round 1.
    units_.insert_or_assign(Key{unit.StartNumber, unit.Name, unit.Section, unit.Round}, unit);
}

std::vector<CheckedUnit> CheckState::Units() const {
    std::vector<CheckedUnit> units;
    units.reserve(units_.size());
    for (const auto& entry : units_)
        units.push_back(entry.second);
    return units;
}

std::vector<std::string> CheckListLines(const ContestState& state, const CheckState& checks) {
    // Determined once, so the heading and the participants' lines have the same columns.
    const std::vector<ListedUnit> units = ListedUnits(state.Config);
    std::string heading = "Nr. " + PadToWidth("Name", NameWidth);
    for (const ListedUnit& unit : units)
        heading += ' ' + PadToWidth(unit.label, MarkWidth);
    heading.erase(heading.find_last_not_of(' ') + 1);
    std::vector<std::string> lines = {CheckListCaption, heading};

    int typed = 0;
    int checked = 0;
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int slot = 1; slot <= count; ++slot) {
        const TParticipant& p = state.Participants[slot];
        std::string line = IntToRight(p.StartNumber, 3) + ' ' + PadToWidth(p.Name, NameWidth);
        for (const ListedUnit& unit : units) {
            const UnitCheckStatus status =
                checks.StatusOf(state.Config, p, unit.section, unit.round);
            // A checked unit counts as typed too, even with all points at 0, so the legend's first
            // number cannot exceed its second. One checked, one open and one untyped unit give "1
            // von 2".
            typed += status != UnitCheckStatus::NotTyped ? 1 : 0;
            checked += status == UnitCheckStatus::Checked ? 1 : 0;
            line += ' ' + PadToWidth(ListMark(status), MarkWidth);
        }
        // The last column's blanks say nothing.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    const std::vector<std::string> legend = {
        "",
        std::to_string(checked) + " von " + std::to_string(typed) +
            " eingegebenen Wertungen gepr\xFC"
            "ft.",
        "gepr\xFC"
        "ft: zweimal gleich eingegeben und seither unver\xE4ndert",
        "offen:   eingegeben, nicht gepr\xFC"
        "ft (oder seit der Pr\xFC"
        "fung ge\xE4ndert)",
        "\x96:       nicht eingegeben",
    };
    lines.insert(lines.end(), legend.begin(), legend.end());
    return lines;
}

}  // namespace qm7
