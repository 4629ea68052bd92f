#include "CupStandings.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace qm7 {

namespace {

// A pilot as listed in the table: the name and club shown and the key that finds the row.
struct ListedPilot {
    std::string name;
    std::string club;
    std::string key;
};

// The pilot of an entry after the rule's aliases.
class PilotNames {
public:
    explicit PilotNames(const CupRule& rule) {
        for (const CupAlias& alias : rule.aliases) {
            std::string name = TrimmedText(alias.asName);
            std::string club = TrimmedText(alias.asClub);
            std::string key = PilotKey(name, club);
            aliasOf_[PilotKey(alias.name, alias.club)] = {std::move(name), std::move(club),
                                                          std::move(key)};
        }
    }
    ListedPilot Listed(const CupEntry& entry) const {
        std::string key = PilotKey(entry.name, entry.club);
        const auto alias = aliasOf_.find(key);
        if (alias != aliasOf_.end())
            return alias->second;
        return {TrimmedText(entry.name), TrimmedText(entry.club), std::move(key)};
    }

private:
    std::unordered_map<std::string, ListedPilot> aliasOf_;
};

// Marks every result beyond the best count as not counting and adds up the others; of
// equal points the earlier contest counts.
void CountBest(CupRow& row, int32_t bestCount) {
    std::vector<std::size_t> held;
    for (std::size_t c = 0; c < row.results.size(); ++c) {
        if (row.results[c])
            held.push_back(c);
    }
    std::stable_sort(held.begin(), held.end(), [&row](std::size_t a, std::size_t b) {
        return row.results[a]->points > row.results[b]->points;
    });
    row.total = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        CupResult& result = *row.results[held[i]];
        result.counts = bestCount <= 0 || i < static_cast<std::size_t>(bestCount);
        if (result.counts)
            row.total += result.points;
    }
}

// Sorts the rows by total, equal totals keeping their order, and gives each the placing
// of the contest lists: one more than the number of rows with a greater total.
void PlaceRows(std::vector<CupRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CupRow& a, const CupRow& b) { return a.total > b.total; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool tied = i > 0 && rows[i].total == rows[i - 1].total;
        rows[i].place = tied ? rows[i - 1].place : static_cast<int32_t>(i) + 1;
    }
}

}  // namespace

CupContest CupContestOf(const ContestState& state, RankingKind kind, std::string title) {
    CupContest contest;
    contest.title = std::move(title);
    for (const int k : SlotsInPlacingOrder(state, kind)) {
        const TParticipant& p = state.Participants[k];
        contest.entries.push_back({p.Name, p.Club, PlaceIn(p, kind)});
    }
    return contest;
}

CupTable MakeCupTable(const CupRule& rule, const std::vector<CupContest>& contests) {
    CupTable table;
    table.title = rule.title;
    const PilotNames names(rule);
    std::unordered_map<std::string, std::size_t> rowOf;
    for (std::size_t c = 0; c < contests.size(); ++c) {
        table.contestTitles.push_back(contests[c].title);
        for (const CupEntry& entry : contests[c].entries) {
            ListedPilot pilot = names.Listed(entry);
            const auto [found, added] = rowOf.try_emplace(std::move(pilot.key), table.rows.size());
            if (added) {
                CupRow row;
                row.name = std::move(pilot.name);
                row.club = std::move(pilot.club);
                row.results.resize(contests.size());
                table.rows.push_back(std::move(row));
            }
            // A pilot placed twice in one contest (two models) keeps the better result.
            std::optional<CupResult>& result = table.rows[found->second].results[c];
            const int32_t points = PointsForPlace(rule, entry.place);
            if (!result || result->points < points)
                result = CupResult{points, true};
        }
    }
    for (CupRow& row : table.rows)
        CountBest(row, rule.bestCount);
    PlaceRows(table.rows);
    return table;
}

}  // namespace qm7
