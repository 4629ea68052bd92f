/*
 * Turns one participant's stored scores into text, once as lines for a window and once as rows for
 * a printed page. Both forms walk the held sections in the order of Sections, take a SectionView
 * of each and build the judged units from the same line helpers, so a change to such a helper
 * shows in both. They differ in headings, blank rows and the placings. No score is worked out
 * here: sums, totals and places are read from the participant, so they must be up to date before
 * the call.
 */
#include "ParticipantReport.h"

#include <algorithm>
#include <cmath>

#include "TextColumns.h"

namespace qm7 {

namespace {

// The length of "Summe Punktwerter: ", so that the judges' points and the sums below them start at
// the same column. Change both together.
constexpr int ItemTextWidth = 19;
constexpr const char* PrintedRule =
    "_____________________________________________________________________";  // 69

// Where a section's values live in the record and which of its units are reported.
struct SectionView {
    int32_t section;
    const TSectionConfig& config;
    const TKFactorCatalogue& catalogue;
    int32_t rounds;  // counted rounds; 0 for the build judging, which has none
    double total;
};

// The counted rounds are clamped to 0..MaxRounds, so a number out of range in the state cannot
// lead the round loops past the last round. The view refers to the configuration instead of
// copying it, so it must not outlive state.
SectionView ViewOf(const ContestState& state, const TParticipant& p, int32_t section) {
    return {section, state.Config.Section(section), CatalogueOf(state, section).Catalogue,
            std::clamp(state.SheetInput.RoundsFlown(section), 0, MaxRounds),
            p.SectionTotal(section)};
}

// The catalogue's entry text at an item's K index; none outside the catalogue.
std::string ItemText(const TKFactorCatalogue& catalogue, int32_t kIndex) {
    return PerEntry<std::string>::InRange(kIndex) ? catalogue.Names[kIndex] : std::string();
}

std::string ItemLine(const SectionView& s, const TJudgedUnit& unit, int item) {
    std::string line = ItemText(s.catalogue, unit.KIndex[item]);
    // A shorter text, also the empty one of a K index outside the catalogue, is filled up with
    // blanks. A longer one is not cut and pushes its points to the right.
    if (line.size() < ItemTextWidth)
        line.resize(ItemTextWidth, ' ');
    // Two blanks and a field of 5 make 7 characters per judge, the width JudgeSumLine gives each
    // sum: judge 2's points end at character 19 + 14 = 33 in both lines.
    for (int j = 1; j <= s.config.JudgeCount(); ++j)
        line += "  " + RealToRight(unit.Points[item][j], 5, 1);
    return line;
}

// The sums of dropped judges are held negated; the report shows their amount.
std::string JudgeSumLine(const SectionView& s, const TJudgedUnit& unit) {
    std::string line = "Summe Punktwerter: ";
    for (int j = 1; j <= s.config.JudgeCount(); ++j)
        line += RealToRight(std::fabs(unit.JudgeSums[j]), 7, 1);
    return line + RealToRight(unit.Score, 10, 1);
}

std::string BonusLine(const char* label, const TJudgedUnit& unit) {
    return label + RealToRight(unit.Bonus, 10, 1);
}

std::string ExtraLine(const TJudgedUnit& unit) {
    std::string line = "Zusatzpunkte :";
    // All MaxExtraPoints values are written, zeros too; the blank after each makes a column of 11
    // characters.
    for (int e = 1; e <= MaxExtraPoints; ++e)
        line += RealToRight(unit.ExtraPoints[e], 10, 1) + " ";
    return line + RealToRight(unit.ExtraSum, 10, 1);
}

std::string RoundLine(const SectionView& s, int round, const TJudgedUnit& unit) {
    return s.config.ShortName + " Durchgang: " + std::to_string(round) +
           RealToRight(unit.Result, 13, 1);
}

// The units a section reports: the build judging its one unit (round 0), a flight
// section its counted rounds.
std::vector<int> ReportedRounds(const SectionView& s) {
    // The flight rounds count from 1. With no counted rounds a flight section yields an empty
    // list, and the reports show just its heading and its total.
    if (s.section == SectionBuild)
        return {0};
    std::vector<int> rounds;
    for (int r = 1; r <= s.rounds; ++r)
        rounds.push_back(r);
    return rounds;
}

// Asks the configuration, not the rounds counted so far, so a section that is planned but not yet
// flown still appears.
bool Held(const ContestState& state, int32_t section) {
    return state.Config.Section(section).Rounds > 0;
}

std::vector<std::string> IdentityLines(const TParticipant& p) {
    return {"Name    : " + p.Name, "Verein  : " + p.Club, "Modell  : " + p.Model,
            "Startnr.: " + std::to_string(p.StartNumber)};
}

// Rows of the printed page: a text is written at the current row, Next moves on.
class RowWriter {
public:
    // Grows the list up to the current row on demand, so rows passed over with Next become empty
    // texts. A second Write without a Next between replaces the first.
    void Write(const std::string& text) {
        if (rows_.size() <= row_)
            rows_.resize(row_ + 1);
        rows_[row_] = text;
    }
    // Creates no row by itself: a Next after the last Write leaves no empty row at the end.
    void Next() { ++row_; }
    // Moves the rows out of the writer, so it is called once, after the last Write.
    std::vector<std::string> Take() { return std::move(rows_); }

private:
    std::vector<std::string> rows_;
    std::size_t row_ = 0;
};

}  // namespace

std::string ParticipantReportCaption(const TParticipant& p) {
    return "Ergebnis von " + p.Name + "...";
}

std::vector<std::string> ParticipantReportLines(const ContestState& state, const TParticipant& p) {
    std::vector<std::string> lines = IdentityLines(p);
    lines.push_back(" ");
    for (const int32_t section : Sections) {
        if (!Held(state, section))
            continue;
        const SectionView s = ViewOf(state, p, section);
        const bool build = section == SectionBuild;
        lines.push_back("Ergebnis " + s.config.ShortName + ":");
        for (const int r : ReportedRounds(s)) {
            const TJudgedUnit& unit = p.Unit(section, r);
            if (!build)
                lines.push_back("Durchgang " + std::to_string(r));
            for (int i = 1; i <= s.config.ItemCount(); ++i)
                lines.push_back(ItemLine(s, unit, i));
            lines.push_back(JudgeSumLine(s, unit));
            if (s.config.BonusPercent > 0)
                lines.push_back(BonusLine(build ? "Bonus :" : "Bonus :            ", unit));
            if (s.config.ExtraEnabled > 0)
                lines.push_back(ExtraLine(unit));
            if (!build)
                lines.push_back(RoundLine(s, r, unit));
        }
        lines.push_back("Summe " + s.config.ShortName + (build ? ": " : ":") +
                        RealToRight(s.total, 10, 1));
        lines.push_back(" ");
    }
    const TContestConfig& c = state.Config;
    // The flight sum covers both flight sections, so it is left out unless both are held.
    if (Held(state, SectionCompulsory) && Held(state, SectionFree)) {
        lines.push_back("Summe " + c.Compulsory.ShortName + " und " + c.Free.ShortName + " :" +
                        RealToRight(p.FlightTotal, 10, 1));
    }
    lines.push_back("Summe Geamtpunkte:" + RealToRight(p.OverallTotal, 10, 1));
    // Unlike on the printed page, all three places are listed whether or not their sections are
    // held.
    lines.push_back("Platzierungen: " + c.Build.ShortName + ": " + std::to_string(p.BuildPlace) +
                    ".Platz " + "Flug: " + std::to_string(p.FlightPlace) + ".Platz " +
                    "Gesamt: " + std::to_string(p.OverallPlace) + ".Platz");
    return lines;
}

std::vector<std::string> PrintedReportRows(const ContestState& state, const TParticipant& p) {
    RowWriter rows;
    for (const std::string& line : IdentityLines(p)) {
        rows.Write(line);
        rows.Next();
    }
    for (const int32_t section : Sections) {
        if (!Held(state, section))
            continue;
        const SectionView s = ViewOf(state, p, section);
        const bool build = section == SectionBuild;
        // The identity lines leave the writer on row 4 (counted from 0), so this step keeps row 4
        // empty and puts the first heading on row 5.
        rows.Next();
        rows.Write("Ergebnis " + s.config.ShortName + (build ? "" : ":"));
        rows.Next();
        for (const int r : ReportedRounds(s)) {
            const TJudgedUnit& unit = p.Unit(section, r);
            if (!build) {
                rows.Write("Durchgang: " + std::to_string(r));
                rows.Next();
            }
            for (int i = 1; i <= s.config.ItemCount(); ++i) {
                rows.Write(ItemLine(s, unit, i));
                rows.Next();
            }
            rows.Write(PrintedRule);
            rows.Next();
            rows.Write(JudgeSumLine(s, unit));
            // Together with the Next before the following line, this leaves a blank row under a
            // flight round's sums. With the sums on row 20 and neither bonus nor extra points, the
            // round line goes to row 22; with a bonus, the bonus takes row 22 and the round line
            // row 23.
            if (!build)
                rows.Next();
            if (s.config.BonusPercent > 0) {
                rows.Next();
                rows.Write(BonusLine("Bonus :", unit));
            }
            if (s.config.ExtraEnabled > 0) {
                rows.Next();
                rows.Write(ExtraLine(unit));
            }
            if (!build) {
                rows.Next();
                rows.Write(RoundLine(s, r, unit));
                rows.Next();
            }
        }
        // The build judging's unit ends with the writer still on its last text, which the total
        // would overwrite without this step. A flight round has already moved on after its round
        // line.
        if (build)
            rows.Next();
        rows.Write("Summe " + s.config.ShortName + RealToRight(s.total, 10, 1));
        rows.Next();
        // With the Next that opens a following section, this leaves two blank rows after a flight
        // total, against one after the build judging's.
        if (!build)
            rows.Next();
    }

    rows.Write("Summe Geamtpunkte:" + RealToRight(p.OverallTotal, 10, 1));
    rows.Next();
    rows.Next();
    const TContestConfig& c = state.Config;
    const bool build = Held(state, SectionBuild);
    const bool compulsory = Held(state, SectionCompulsory);
    const bool free = Held(state, SectionFree);
    std::string placings = "Platzierungen.. ";
    if (build)
        placings += c.Build.ShortName + ": " + std::to_string(p.BuildPlace);
    // FlightPlace is a single number, so its label names both flight sections or the one that is
    // held.
    if (compulsory && free)
        placings += " Flug (" + c.Compulsory.ShortName + ", " + c.Free.ShortName + "): ";
    else if (compulsory)
        placings += c.Compulsory.ShortName + ": ";
    else if (free)
        placings += c.Free.ShortName + ": ";
    if (compulsory || free)
        placings += std::to_string(p.FlightPlace);
    // An overall place is shown only when the build judging is combined with at least one flight
    // section.
    if (build && (compulsory || free))
        placings += " Gesamt: " + std::to_string(p.OverallPlace);
    rows.Write(placings);
    return rows.Take();
}

}  // namespace qm7
