/*
 * Lays out the ranking lists as fixed-width text from placings and totals already stored in the
 * state; nothing is computed or placed here. MakeRankingList picks the names and a line function
 * for the ranking, and AppendInPlacingOrder runs that function over the slots that
 * SlotsInPlacingOrder returns. GesamtFileLines shares the title, header and line layout of the
 * overall list and differs only in the gap before the total.
 */
#include "Rankings.h"

#include <algorithm>
#include <functional>

#include "TextColumns.h"

namespace qm7 {

namespace {

constexpr const char* HeaderPrefix = "Platz Name             Modell         ";
constexpr const char* OverallHeader =
    "Platz Name             Modell         Gesamt     Bau     Flug";

using LineOf = std::function<std::string(const TParticipant&)>;

// Participant lines in placing order; placings outside 1..count give no line.
void AppendInPlacingOrder(const ContestState& state, RankingKind kind, const LineOf& lineOf,
                          std::vector<std::string>& lines) {
    // The lines are added behind what the vector already holds, so the title and header must be in
    // place before the call.
    for (const int k : SlotsInPlacingOrder(state, kind))
        lines.push_back(lineOf(state.Participants[k]));
}

// A line of the four section lists; the build list has two blanks after the full stop.
std::string SectionLine(int32_t place, const char* afterStop, const TParticipant& p, double total) {
    // The extra blank in the build list moves its name, model and total one column to the right of
    // those in the other section lists.
    return IntToRight(place, 3) + afterStop + PadToWidth(p.Name, 15) + "  " +
           PadToWidth(p.Model, 12) + RealToRight(total, 8, 1);
}

// The overall line; the window puts three blanks between model and total, the file none.
std::string OverallLine(const TParticipant& p, const char* beforeTotal) {
    // The three numbers are rounded separately, so the printed parts need not add up to the
    // printed total: 10.04 and 10.04 show as 10.0 each, their sum 20.08 as 20.1.
    return IntToRight(p.OverallPlace, 3) + ". " + PadToWidth(p.Name, 16) + " " +
           PadToWidth(p.Model, 12) + beforeTotal + RealToRight(p.OverallTotal, 8, 1) + " " +
           RealToRight(p.Build.Result, 8, 1) + " " + RealToRight(p.FlightTotal, 8, 1);
}

}  // namespace

std::vector<int> SlotsInPlacingOrder(const ContestState& state, RankingKind kind) {
    // The clamp keeps the slot numbers inside the table whatever the stored count says; a count of
    // zero or less gives an empty list.
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    std::vector<int> slots;
    // Slots 1 to 4 with placings 2, 1, 2, 4 come out as 2, 1, 3, 4: the tied slots 1 and 3 keep
    // their table order, and the pass for placing 3 finds nobody.
    for (int v = 1; v <= count; ++v) {
        for (int k = 1; k <= count; ++k) {
            if (PlaceIn(state.Participants[k], kind) == v)
                slots.push_back(k);
        }
    }
    return slots;
}

// Returns the stored placing as it is. ComputePlacings writes only the rankings that are held, so
// for another one this is whatever the record last contained.
int32_t PlaceIn(const TParticipant& p, RankingKind kind) {
    switch (kind) {
        case RankingKind::Build:
            return p.BuildPlace;
        case RankingKind::Compulsory:
            return p.CompulsoryPlace;
        case RankingKind::Free:
            return p.FreePlace;
        case RankingKind::Flight:
            return p.FlightPlace;
        case RankingKind::Overall:
            break;
    }
    return p.OverallPlace;
}

std::string OverallTitle(const TContestConfig& config) {
    std::string title = "Gesamtergebnis ";
    bool first = true;
    // The flag changes only when a name is really added, so the bracket opens before the first
    // section present. If the first section is not held and the others are named C and F, the
    // title is "Gesamtergebnis ( C, F )".
    const auto append = [&](bool present, const std::string& name) {
        if (!present)
            return;
        title += first ? "( " : ", ";
        title += name;
        first = false;
    };
    for (const int32_t section : Sections) {
        const TSectionConfig& held = config.Section(section);
        append(held.Rounds > 0, held.ShortName);
    }
    title += " )";
    return title;
}

RankingList MakeRankingList(const ContestState& state, RankingKind kind) {
    const TContestConfig& c = state.Config;
    RankingList list;
    std::string name;
    LineOf lineOf;
    // The section and flight cases set both name and lineOf and go on to the shared end, while the
    // overall case returns early with its own title and header. A new kind that takes the shared
    // end must set lineOf, since calling an empty std::function throws.
    switch (kind) {
        case RankingKind::Build:
            name = c.Build.ShortName;
            lineOf = [](const TParticipant& p) {
                return SectionLine(p.BuildPlace, ".  ", p, p.Build.Result);
            };
            break;
        case RankingKind::Compulsory:
            name = c.Compulsory.ShortName;
            lineOf = [](const TParticipant& p) {
                return SectionLine(p.CompulsoryPlace, ". ", p, p.CompulsoryTotal);
            };
            break;
        case RankingKind::Free:
            name = c.Free.ShortName;
            lineOf = [](const TParticipant& p) {
                return SectionLine(p.FreePlace, ". ", p, p.FreeTotal);
            };
            break;
        case RankingKind::Flight:
            name = c.Compulsory.ShortName + " und " + c.Free.ShortName;
            lineOf = [](const TParticipant& p) {
                return SectionLine(p.FlightPlace, ". ", p, p.FlightTotal);
            };
            break;
        case RankingKind::Overall: {
            const std::string title = OverallTitle(c);
            list.caption = title;
            list.lines = {title, OverallHeader};
            AppendInPlacingOrder(
                state, kind, [](const TParticipant& p) { return OverallLine(p, "   "); },
                list.lines);
            return list;
        }
    }
    // The flight list names its sections in two ways: short names C and F give the caption
    // "Ergebnis C und F" but the column heading "C, F". The title line in the list also starts
    // with a blank that the caption lacks.
    list.caption = "Ergebnis " + name;
    const std::string header =
        kind == RankingKind::Flight ? c.Compulsory.ShortName + ", " + c.Free.ShortName : name;
    list.lines = {" Ergebnis " + name, HeaderPrefix + header};
    AppendInPlacingOrder(state, kind, lineOf, list.lines);
    return list;
}

std::vector<std::string> GesamtFileLines(const ContestState& state) {
    std::vector<std::string> lines = {OverallTitle(state.Config), OverallHeader};
    // Without the three blanks the numbers stand three columns further left than in the window,
    // although the header line is the same.
    AppendInPlacingOrder(
        state, RankingKind::Overall, [](const TParticipant& p) { return OverallLine(p, ""); },
        lines);
    return lines;
}

}  // namespace qm7
