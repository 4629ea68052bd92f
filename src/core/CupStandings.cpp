#include "CupStandings.h"

#include <algorithm>
#include <functional>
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

// One result of a pilot while the table is made: the contest and its points.
struct HeldResult {
    std::size_t contest = 0;
    CupResult result;
};

// Marks every result beyond the best count as not counting and returns the sum of the
// others; of equal points the earlier contest counts. Linear in the pilot's results: the
// points of the last result counting are found without sorting them all.
int32_t CountBest(std::vector<HeldResult>& held, int32_t bestCount) {
    const bool all = bestCount <= 0 || static_cast<std::size_t>(bestCount) >= held.size();
    int32_t threshold = 0;          // the points of the last result counting
    std::size_t equalCounting = 0;  // how many results of exactly those points count
    if (!all) {
        std::vector<int32_t> points;
        points.reserve(held.size());
        for (const HeldResult& h : held)
            points.push_back(h.result.points);
        const auto last = points.begin() + (bestCount - 1);
        std::nth_element(points.begin(), last, points.end(), std::greater<>());
        threshold = *last;
        const auto above = std::count_if(points.begin(), points.end(),
                                         [threshold](int32_t p) { return p > threshold; });
        equalCounting = static_cast<std::size_t>(bestCount) - static_cast<std::size_t>(above);
    }
    int32_t total = 0;
    for (HeldResult& h : held) {
        CupResult& result = h.result;
        const bool equal = result.points == threshold && equalCounting > 0;
        result.counts = all || result.points > threshold || equal;
        if (!all && equal)
            --equalCounting;
        if (result.counts)
            total += result.points;
    }
    return total;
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
    // Each pilot's results in contest order, gathered first: far fewer than the table's
    // cells when a season is long.
    std::vector<std::vector<HeldResult>> held;
    for (std::size_t c = 0; c < contests.size(); ++c) {
        table.contestTitles.push_back(contests[c].title);
        for (const CupEntry& entry : contests[c].entries) {
            ListedPilot pilot = names.Listed(entry);
            const auto [found, added] = rowOf.try_emplace(std::move(pilot.key), table.rows.size());
            if (added) {
                CupRow row;
                row.name = std::move(pilot.name);
                row.club = std::move(pilot.club);
                table.rows.push_back(std::move(row));
                held.emplace_back();
            }
            // A pilot placed twice in one contest (two models) keeps the better result.
            std::vector<HeldResult>& results = held[found->second];
            const int32_t points = PointsForPlace(rule, entry.place);
            if (results.empty() || results.back().contest != c)
                results.push_back({c, {points, true}});
            else if (results.back().result.points < points)
                results.back().result.points = points;
        }
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        CupRow& row = table.rows[r];
        row.total = CountBest(held[r], rule.bestCount);
        row.results.resize(contests.size());
        for (const HeldResult& h : held[r])
            row.results[h.contest] = h.result;
    }
    PlaceRows(table.rows);
    return table;
}

}  // namespace qm7
