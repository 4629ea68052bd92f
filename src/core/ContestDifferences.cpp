// Differences between two participant tables as German texts.
#include "ContestDifferences.h"

#include "Windows1252CodePage.h"

namespace qm7 {

namespace {

// "1 Punkt", "3 Punkte".
std::string Counted(int count, const char* one, const char* many) {
    // Zero would take the plural, but UnitChanges asks only for counts above 0.
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The unit's name as the score sheet shows it: "Baubewertung", "Pflicht 2", "Kür 1".
std::string UnitName(int32_t section, int32_t round) {
    if (section == SectionBuild)
        return "Baubewertung";
    // The escapes are the UTF-8 bytes of "ü", unlike the Windows-1252 bytes that the records hold.
    // Any section other than build and compulsory is named as the free one.
    return (section == SectionCompulsory ? "Pflicht " : "K\xC3\xBCr ") + std::to_string(round);
}

// "Verein geändert", "Name, Verein und Modell geändert"; empty when nothing changed.
std::string IdentityChanges(const TParticipant& a, const TParticipant& b) {
    std::vector<const char*> fields;
    if (a.Name != b.Name)
        fields.push_back("Name");
    if (a.Club != b.Club)
        fields.push_back("Verein");
    if (a.StartNumber != b.StartNumber)
        fields.push_back("Startnummer");
    if (a.Model != b.Model)
        fields.push_back("Modell");
    if (a.Channel != b.Channel)
        fields.push_back("Kanal");
    if (a.Noise != b.Noise)
        fields.push_back("Ger\xC3\xA4usch");
    if (fields.empty())
        return {};
    std::string text;
    // The separator goes before each field but the first, and the last one gets " und ". With
    // three fields, n = 1 adds ", " and n = 2 adds " und ", as in "Name, Verein und Modell".
    for (size_t n = 0; n < fields.size(); ++n) {
        if (n > 0)
            text += n + 1 == fields.size() ? " und " : ", ";
        text += fields[n];
    }
    return text + " ge\xC3\xA4ndert";
}

// "Pflicht 2, 3 Punkte geändert" for the entries of one unit that differ: points within
// the held items and judges, extra points and the bonus flag ("Punkte"), and the chosen
// catalogue entries ("Katalognummern"); empty when none differ.
std::string UnitChanges(const TSectionConfig& held, int32_t section, int32_t round,
                        const TJudgedUnit& a, const TJudgedUnit& b) {
    int points = 0;
    int entries = 0;
    // Values left over in items or judges beyond the configured counts are ignored, so they cause
    // no reported change.
    for (int32_t i = 1; i <= held.ItemCount(); ++i) {
        for (int32_t j = 1; j <= held.JudgeCount(); ++j)
            points += a.Points[i][j] != b.Points[i][j] ? 1 : 0;
        entries += a.KIndex[i] != b.KIndex[i] ? 1 : 0;
    }
    for (int32_t e = 1; e <= MaxExtraPoints; ++e)
        points += a.ExtraPoints[e] != b.ExtraPoints[e] ? 1 : 0;
    // The flag is counted together with the points: two changed judge points and a changed flag in
    // the second compulsory round give "Pflicht 2, 3 Punkte geändert".
    points += a.BonusFlag != b.BonusFlag ? 1 : 0;
    if (points == 0 && entries == 0)
        return {};
    std::string text = UnitName(section, round) + ", ";
    if (points > 0)
        text += Counted(points, "Punkt", "Punkte");
    if (points > 0 && entries > 0)
        text += " und ";
    if (entries > 0)
        text += Counted(entries, "Katalognummer", "Katalognummern");
    return text + " ge\xC3\xA4ndert";
}

// Everything that changed of one participant, the parts joined by "; "; empty when
// nothing did.
std::string ParticipantChanges(const TContestConfig& config, const TParticipant& a,
                               const TParticipant& b) {
    std::string text = IdentityChanges(a, b);
    for (const int32_t section : Sections) {
        const TSectionConfig& held = config.Section(section);
        // Both limits are needed: the configured rounds may exceed what a record has room for, and
        // UnitsOf keeps the index within the record.
        for (int32_t round = 1; round <= held.HeldUnits(section) && round <= UnitsOf(section);
             ++round) {
            const std::string unit =
                UnitChanges(held, section, round, a.Unit(section, round), b.Unit(section, round));
            if (unit.empty())
                continue;
            // Text is already there when identity fields or an earlier unit changed, so the first
            // part gets no separator whichever kind it is.
            if (!text.empty())
                text += "; ";
            text += unit;
        }
    }
    return text;
}

int32_t CountOf(const ContestState& state) {
    return std::clamp(state.ParticipantCount, 0, MaxParticipants);
}

}  // namespace

std::vector<std::string> ContestDifferences(const TContestConfig& config,
                                            const ContestState& before, const ContestState& after) {
    const int32_t beforeCount = CountOf(before);
    const int32_t afterCount = CountOf(after);
    // matchOf[n]: the slot of `before` matched with slot n of `after` (0: none).
    OneBased<int32_t, MaxParticipants> matchOf{};
    // Marks slots of the earlier table as taken, so that one record is not paired with two later
    // ones. Those still unmarked at the end are the removed participants.
    OneBased<bool, MaxParticipants> matched{};
    // One pass pairs each still unmatched later record with the first free earlier record that the
    // given test accepts. The matchOf condition ends the search on a hit and skips records paired
    // by a previous pass. Duplicates are thus paired in table order.
    const auto match = [&](auto same) {
        for (int32_t n = 1; n <= afterCount; ++n) {
            for (int32_t m = 1; m <= beforeCount && matchOf[n] == 0; ++m) {
                if (!matched[m] && same(before.Participants[m], after.Participants[n])) {
                    matchOf[n] = m;
                    matched[m] = true;
                }
            }
        }
    };
    // Name and club must run over the whole table before start numbers are tried. If A with number
    // 1 and B with number 2 swap numbers, this pass pairs A with A and B with B, and two changed
    // start numbers are reported; matching by number first would report two renamed participants.
    match([](const TParticipant& a, const TParticipant& b) {
        return a.Name == b.Name && a.Club == b.Club;
    });
    // Catches participants whose name or club was changed. Number 0 is left out, or unrelated
    // records without a number would be paired.
    match([](const TParticipant& a, const TParticipant& b) {
        return a.StartNumber != 0 && a.StartNumber == b.StartNumber;
    });

    std::vector<std::string> differences;
    for (int32_t n = 1; n <= afterCount; ++n) {
        const TParticipant& now = after.Participants[n];
        // Taken from the later table, so a renamed participant is listed under the new name.
        const std::string name = Windows1252BytesToUtf8(now.Name);
        if (matchOf[n] == 0) {
            differences.push_back(name + " hinzugekommen");
        } else if (const std::string changes =
                       ParticipantChanges(config, before.Participants[matchOf[n]], now);
                   !changes.empty()) {
            differences.push_back(name + ": " + changes);
        }
    }
    // Runs after the later table's loop, which puts the removed participants last.
    for (int32_t m = 1; m <= beforeCount; ++m) {
        if (!matched[m])
            differences.push_back(Windows1252BytesToUtf8(before.Participants[m].Name) +
                                  " entfernt");
    }
    return differences;
}

}  // namespace qm7
