/*
 * Finds pilots of one club whose names are nearly equal and turns such a pair into an alias.
 * FindLookAlikes takes its pilots from MakeCupTable, so spellings already joined by an alias
 * arrive as one row and are not reported again.
 */
#include "CupLookAlikes.h"

#include <algorithm>
#include <unordered_map>

namespace qm7 {

bool OneLetterApart(const std::string& a, const std::string& b) {
    const std::string& longer = a.size() >= b.size() ? a : b;
    const std::string& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < shorter.size() && shorter[i] == longer[i])
        ++i;
    if (i == longer.size())
        return false;  // the same text
    // The rest after one letter changed (same length) or one letter added (longer).
    const std::size_t skip = longer.size() == shorter.size() ? 1 : 0;
    // For "jansen" and "janssen" the common start is 4 letters and skip is 0, so "en" is compared
    // with "en". For "meier" and "meyer" it is 2 letters and skip is 1, so "er" meets "er".
    return shorter.compare(i + skip, std::string::npos, longer, i + 1, std::string::npos) == 0;
}

std::vector<CupLookAlike> FindLookAlikes(const CupRule& rule,
                                         const std::vector<CupContest>& contests) {
    // The season's pilots as the table lists them, grouped by club.
    const CupTable table = MakeCupTable(rule, contests);
    std::vector<const CupRow*> seen;
    std::vector<std::size_t> firstContest;
    for (const CupRow& row : table.rows) {
        std::size_t first = 0;
        while (first < row.results.size() && !row.results[first])
            ++first;
        seen.push_back(&row);
        firstContest.push_back(first);
    }
    std::vector<std::size_t> order(seen.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The table is sorted by total, so the rows are put in order of their first contest here;
    // those with the same first contest keep the table's order.
    std::stable_sort(order.begin(), order.end(), [&firstContest](std::size_t a, std::size_t b) {
        return firstContest[a] < firstContest[b];
    });
    std::unordered_map<std::string, std::vector<const CupRow*>> byClub;
    std::vector<CupLookAlike> pairs;
    for (const std::size_t i : order) {
        const CupRow& row = *seen[i];
        std::vector<const CupRow*>& club = byClub[LowerCaseText(row.club)];
        const std::string name = LowerCaseText(row.name);
        for (const CupRow* earlier : club) {
            if (OneLetterApart(LowerCaseText(earlier->name), name))
                pairs.push_back({earlier->name, earlier->club, row.name, row.club});
        }
        // Added only after the comparison, so a row never meets itself and each pair comes up
        // once, the earlier spelling first.
        club.push_back(&row);
    }
    return pairs;
}

void AddAlias(CupRule& rule, const CupLookAlike& pair) {
    rule.aliases.push_back({pair.otherName, pair.otherClub, pair.name, pair.club});
}

}  // namespace qm7
