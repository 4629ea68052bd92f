/*
 * Finds the places that refer to a catalogue entry and rewrites these references when entries
 * change position. A reference is the entry's position, held as a default in the configuration and
 * as a K index in the participants' units. The catalogue's kind decides which sections are looked
 * at. The search covers the items and units the configuration holds, whereas renumbering goes
 * through all the stored ones, so that references out of use at present keep pointing to the right
 * entry.
 */
#include "CatalogueUse.h"

#include "Windows1252CodePage.h"

namespace qm7 {

namespace {

// Compulsory and free flights share one catalogue, so a change to it concerns both sections.
std::vector<int32_t> SectionsOf(CatalogueKind kind) {
    if (kind == CatalogueKind::Build)
        return {SectionBuild};
    return {SectionCompulsory, SectionFree};
}

// "Baubewertung, Wertungspunkt 3", "Pflicht 2, Figur 5"; round 0 leaves the round out.
std::string ItemPlace(int32_t section, int round, int item) {
    // The text is UTF-8, with the two escaped bytes standing for "ü"; the escape ends before the
    // "r" because that is no hexadecimal digit.
    std::string place;
    if (section == SectionBuild)
        place = "Baubewertung";
    else
        place = section == SectionCompulsory ? "Pflicht" : "K\xC3\xBCr";
    if (section != SectionBuild && round > 0)
        place += ' ' + std::to_string(round);
    place += section == SectionBuild ? ", Wertungspunkt " : ", Figur ";
    return place + std::to_string(item);
}

// Calls use(section, round, item) for every item of a unit the configuration holds whose
// K index is entry.
template <typename Use>
void ForEachUse(const TContestConfig& config, const TParticipant& p, CatalogueKind kind, int entry,
                Use use) {
    for (const int32_t section : SectionsOf(kind)) {
        const TSectionConfig& c = config.Section(section);
        // The configured number of units is capped at what a participant has room for, which keeps
        // p.Unit within range.
        for (int round = 1; round <= std::min(c.HeldUnits(section), UnitsOf(section)); ++round) {
            const TJudgedUnit& unit = p.Unit(section, round);
            for (int i = 1; i <= c.ItemCount(); ++i) {
                // The building section is reported with round 0, which ItemPlace leaves out; a
                // caller who needs the unit itself has to turn it back into 1.
                if (unit.KIndex[i] == entry)
                    use(section, section == SectionBuild ? 0 : round, i);
            }
        }
    }
}

std::string NameOf(const TParticipant& p) {
    return p.Name.empty() ? std::string("Teilnehmer ohne Namen") : Windows1252BytesToUtf8(p.Name);
}

// newPositions is indexed by the old position, with slot 0 unused, and 0 as a value means no new
// position. With {0, 2, 1, 0} entry 1 becomes 2 and 2 becomes 1, while 3 and anything outside the
// table, such as 0 or 7, stay as they are.
int32_t MovedPosition(int32_t position, const std::vector<int>& newPositions) {
    if (position < 1 || static_cast<std::size_t>(position) >= newPositions.size())
        return position;
    const int moved = newPositions[static_cast<std::size_t>(position)];
    return moved == 0 ? position : moved;
}

void RenumberParticipant(TParticipant& p, CatalogueKind kind,
                         const std::vector<int>& newPositions) {
    for (const int32_t section : SectionsOf(kind)) {
        // Runs over all units and all MaxItems, not just those configured; otherwise a round or
        // item taken into use later would show a wrong entry.
        for (int round = 1; round <= UnitsOf(section); ++round) {
            TJudgedUnit& unit = p.Unit(section, round);
            for (int i = 1; i <= MaxItems; ++i)
                unit.KIndex[i] = MovedPosition(unit.KIndex[i], newPositions);
        }
    }
}

}  // namespace

std::vector<std::string> CatalogueEntryUsers(const ContestState& state, CatalogueKind kind,
                                             int entry) {
    std::vector<std::string> users;
    const TContestConfig& config = state.Config;
    // The default entries stand in the configuration file whether a section is held or not.
    for (const int32_t section : SectionsOf(kind)) {
        const TSectionConfig& c = config.Section(section);
        for (int i = 1; i <= c.ItemCount(); ++i) {
            if (c.DefaultK[i] == entry)
                users.push_back("Vorgabe " + ItemPlace(section, 0, i));
        }
    }
    // Participants count from 1, and the clamp keeps the loop inside the table whatever count the
    // state holds.
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int n = 1; n <= count; ++n) {
        const TParticipant& p = state.Participants[n];
        ForEachUse(config, p, kind, entry, [&](int32_t section, int round, int item) {
            users.push_back(NameOf(p) + ": " + ItemPlace(section, round, item));
        });
    }
    // The working copy counts where it holds an entry not yet saved: one that differs from
    // its record in the table, or for a new participant from the default entry.
    const TParticipant& current = state.CurrentParticipant;
    // A number outside the table means a new participant, who has no record to compare with.
    const bool inTable = state.CurrentNumber >= 1 && state.CurrentNumber <= count;
    ForEachUse(config, current, kind, entry, [&](int32_t section, int round, int item) {
        // max turns the building section's round 0 back into unit 1.
        const int32_t saved = inTable ? state.Participants[state.CurrentNumber]
                                            .Unit(section, std::max(round, 1))
                                            .KIndex[item]
                                      : config.Section(section).DefaultK[item];
        // If the record holds 4 and the working copy 7, a search for 7 lists the copy as not
        // saved. If the record holds 7 too, the loop above has already named it, and an untouched
        // default stands among the "Vorgabe" lines.
        if (saved != entry)
            users.push_back(NameOf(current) +
                            " (nicht gespeichert): " + ItemPlace(section, round, item));
    });
    return users;
}

// To be called once per rearrangement: the references are overwritten in place, so a second call
// with the same table would move them again.
void RenumberCatalogueReferences(ContestState& state, CatalogueKind kind,
                                 const std::vector<int>& newPositions) {
    for (const int32_t section : SectionsOf(kind)) {
        PerItem<int32_t>& defaults = state.Config.WritableSection(section).DefaultK;
        // Covers the items beyond ItemCount as well, so that raising the number of items later
        // brings up valid defaults.
        for (int i = 1; i <= MaxItems; ++i)
            defaults[i] = MovedPosition(defaults[i], newPositions);
    }
    // Goes to MaxParticipants rather than ParticipantCount, so slots beyond the present count are
    // renumbered too.
    for (int n = 1; n <= MaxParticipants; ++n)
        RenumberParticipant(state.Participants[n], kind, newPositions);
    // Both copies must move along with the table; left in the old numbering, the working copy
    // would differ from its record and CatalogueEntryUsers would report entries as not saved that
    // nobody changed.
    RenumberParticipant(state.CurrentParticipant, kind, newPositions);
    RenumberParticipant(state.SavedParticipant, kind, newPositions);
}

}  // namespace qm7
