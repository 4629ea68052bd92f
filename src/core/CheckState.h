// Which judged units (a participant's build judging or one compulsory or free round) a
// check entry has confirmed: a second person typed the unit's points again and both
// entries agreed. A unit stays checked only while its points are as they were checked:
// each checked unit keeps a fingerprint of its points, and a unit whose points differ
// from it counts as unchecked. The list "Prüfstand" shows per participant which units
// are typed, checked or not typed. No Qt; texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

// The text the fingerprint is taken of: the unit's values as the contest file writes
// them, under the section's configured item and judge counts, joined by single blanks:
// for each item its K index (decimal) and its judges' points (one decimal, "."), then the
// bonus flag ("0" or "1"), then the three extra points (one decimal). For example, two
// items and three judges: "3 8.0 7.5 9.0 4 6.0 6.5 7.0 1 0.0 2.5 0.0".
std::string UnitFingerprintText(const TSectionConfig& section, const TJudgedUnit& unit);

// The fingerprint of a unit: the 64-bit FNV-1a hash of UnitFingerprintText, as 16
// lowercase hex digits.
std::string UnitFingerprint(const TSectionConfig& section, const TJudgedUnit& unit);

// One checked unit as the check file holds it. The participant is identified by start
// number and name as the record holds them, so that a participant renumbered or renamed
// no longer matches; the build judging's round is always 1.
struct CheckedUnit {
    int32_t StartNumber = 0;
    std::string Name;         // Windows-1252, as the record holds it
    int32_t Section = 0;      // SectionBuild, SectionCompulsory or SectionFree
    int32_t Round = 1;        // 1..3; 1 for the build judging
    std::string CheckedAt;    // when it was checked, "14.06.2026 10:30:00"
    std::string Fingerprint;  // UnitFingerprint of the unit as checked

    bool operator==(const CheckedUnit&) const = default;
};

// A unit's state in the list "Prüfstand".
enum class UnitCheckStatus {
    NotTyped,  // every point and extra point of the unit is 0, and it is not checked
    Typed,     // some value typed, not checked (or changed since its check)
    Checked,   // checked, and its points are as they were checked
};

// "nicht eingegeben", "eingegeben", "geprüft" (Windows-1252).
std::string UnitCheckStatusText(UnitCheckStatus status);

// The checked units of one contest, in memory. The window keeps one beside the
// ContestState; the check file beside the contest file stores it (CheckStateFile.h).
// Slots are table slots 1..ParticipantCount of state.Participants; a slot, section or
// round outside the contest's configuration is never checked and is never marked.
class CheckState {
public:
    // True when the unit of the table slot is checked and its points are unchanged.
    bool IsChecked(const ContestState& state, int32_t slot, int32_t section, int32_t round) const;
    // The same for any record, e.g. the working copy of the sheet.
    bool IsChecked(const TContestConfig& config, const TParticipant& p, int32_t section,
                   int32_t round) const;

    // Records the unit of the table slot as checked now, with its points as they stand
    // in the table (so: save the unit first, then mark it). checkedAt is the time text,
    // "14.06.2026 10:30:00" (CheckTimeText in CheckStateFile.h; a unit with a time of
    // another form is not written to the check file). Replaces an earlier
    // check of the same unit. False, with nothing recorded, for a unit the contest does
    // not hold.
    bool MarkChecked(const ContestState& state, int32_t slot, int32_t section, int32_t round,
                     const std::string& checkedAt);
    bool MarkChecked(const TContestConfig& config, const TParticipant& p, int32_t section,
                     int32_t round, const std::string& checkedAt);

    // Forgets the check of a unit (nothing when it has none).
    void Unmark(const TParticipant& p, int32_t section, int32_t round);

    // The record of the unit's check, also when its points changed since; nullptr when
    // it has none. Valid until the state is next changed.
    const CheckedUnit* Find(const TParticipant& p, int32_t section, int32_t round) const;

    // The unit's state for the list "Prüfstand".
    UnitCheckStatus StatusOf(const TContestConfig& config, const TParticipant& p, int32_t section,
                             int32_t round) const;

    // Forgets every check that no unit of the table matches any more (a participant
    // renamed, renumbered or deleted, a unit changed since its check).
    void DropStale(const ContestState& state);

    // Adds a unit as read from the check file; a later one of the same unit replaces it.
    void Add(const CheckedUnit& unit);
    void Clear() { units_.clear(); }
    bool Empty() const { return units_.empty(); }

    // Every checked unit, ordered by start number, name, section and round.
    std::vector<CheckedUnit> Units() const;

    bool operator==(const CheckState&) const = default;

private:
    using Key = std::tuple<int32_t, std::string, int32_t, int32_t>;
    static Key KeyOf(const TParticipant& p, int32_t section, int32_t round);
    std::map<Key, CheckedUnit> units_;
};

// True when the configuration holds the unit: the build judging when it is held (round
// 1), a compulsory or free round within the section's rounds.
bool ContestHoldsUnit(const TContestConfig& config, int32_t section, int32_t round);

// The caption of the list "Prüfstand" (Windows-1252).
inline constexpr const char* CheckListCaption =
    "Pr\xFC"
    "fstand";

// The list "Prüfstand": a title and a heading line, then one line per participant in
// table order: start number right-aligned in 3, a blank, the name in 16, then for each
// unit the contest holds (Bau, P1..P3, K1..K3) a blank and its state in 7: "geprüft",
// "offen" (typed, not checked) or "–" (not typed); then a legend. At most 76 characters
// a line, so that it prints on one line of a page.
std::vector<std::string> CheckListLines(const ContestState& state, const CheckState& checks);

}  // namespace qm7
