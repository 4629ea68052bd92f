/*
 * Lays out a finished CupTable as fixed-width text. CupTableLines builds the heading and the pilot
 * lines from the same column widths, so a width changed in one place moves both, and it ends with
 * the legend that CupContestLegend words for each contest.
 */
#include "CupLines.h"

#include "TextColumns.h"

namespace qm7 {

namespace {

constexpr int NameWidth = 16;
constexpr int ClubWidth = 16;
constexpr int CellWidth = 6;
constexpr int TotalWidth = 8;

// The text right-aligned in width characters, never cut.
std::string ToRight(const std::string& text, int width) {
    // Comparing before subtracting keeps the unsigned difference from wrapping when the text is
    // wider than its column; such a text gets no blanks and pushes the rest of the line right.
    const auto blanks = static_cast<std::size_t>(width) > text.size()
                            ? static_cast<std::size_t>(width) - text.size()
                            : 0;
    return std::string(blanks, ' ') + text;
}

}  // namespace

std::string CupResultText(const std::optional<CupResult>& result) {
    if (!result)
        return "\x96";  // en dash
    const std::string points = std::to_string(result->points);
    return result->counts ? points : "(" + points + ")";
}

std::string CupContestLegend(const CupTable& table, std::size_t contest) {
    // The index counts from 0 and the number shown from 1; the index must be below the number of
    // titles.
    return IntToRight(static_cast<int64_t>(contest) + 1, 4) + ". " + table.contestTitles[contest];
}

std::vector<std::string> CupTableLines(const CupTable& table) {
    std::vector<std::string> lines = {table.title};
    std::string heading =
        "Platz " + PadToWidth("Name", NameWidth) + " " + PadToWidth("Verein", ClubWidth);
    for (std::size_t c = 0; c < table.contestTitles.size(); ++c)
        heading += ToRight(std::to_string(c + 1) + ".", CellWidth);
    heading += ToRight("Gesamt", TotalWidth);
    lines.push_back(heading);
    for (const CupRow& row : table.rows) {
        std::string line = IntToRight(row.place, 4) + ". " + PadToWidth(row.name, NameWidth) + " " +
                           PadToWidth(row.club, ClubWidth);
        // MakeCupTable gives each row one result per contest, empty ones included, which keeps the
        // cells under their column numbers.
        for (const std::optional<CupResult>& result : row.results)
            line += ToRight(CupResultText(result), CellWidth);
        line += IntToRight(row.total, TotalWidth);
        lines.push_back(line);
    }
    lines.emplace_back();
    for (std::size_t c = 0; c < table.contestTitles.size(); ++c)
        lines.push_back(CupContestLegend(table, c));
    return lines;
}

}  // namespace qm7
