/*
 * Checks a contest configuration, formats it as the text of "qm7.ini" and saves it.
 * WriteContestConfig first compares it with what the present file parses to; only a difference
 * leads on to ContestConfigProblem and the atomic save. The formatter checks nothing itself, so
 * its callers must pass a configuration that the check accepts.
 */
#include "ContestConfigWriter.h"

#include <array>

#include "AtomicSave.h"
#include "ContestConfigReader.h"
#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

namespace {

constexpr const char* LineEnd = "\r\n";

// Points into the configuration given to NamedSections, so it must not outlive that object.
struct NamedSection {
    const char* name;  // as the messages name it
    const TSectionConfig* config;
    int maxRounds;
};

// The order decides which section's problem is reported first. Rounds is an on/off switch for the
// build judging, hence its maximum of 1.
std::array<NamedSection, 3> NamedSections(const TContestConfig& c) {
    return {{{"Baubewertung", &c.Build, 1},
             {"Pflicht", &c.Compulsory, MaxRounds},
             {"Kür", &c.Free, MaxRounds}}};
}

// For "Pflicht", "Bonus (Prozent)", 120, 0 and 100 the text ends in "Pflicht: Bonus (Prozent) 120
// liegt nicht zwischen 0 und 100."
std::string RangeProblem(const char* section, const char* what, int value, int low, int high) {
    return std::string(" Wettbewerb einrichten, ") + section + ": " + what + " " +
           std::to_string(value) + " liegt nicht zwischen " + std::to_string(low) + " und " +
           std::to_string(high) + ".";
}

void AppendSection(std::string& out, const TSectionConfig& s) {
    out += s.Title + LineEnd;
    // The blank after the fifth number is the one separator the reader skips before the short
    // name.
    for (int32_t value : {s.Rounds, s.Items, s.Judges, s.BonusPercent, s.ExtraEnabled})
        out += std::to_string(value) + ' ';
    out += s.ShortName + LineEnd;
}

// Writes exactly Items entries, the number the reader takes from this line. Items must lie within
// the array's range.
void AppendDefaultK(std::string& out, const TSectionConfig& s) {
    for (int i = 1; i <= s.Items; ++i) {
        if (i > 1)
            out += ' ';
        out += std::to_string(s.DefaultK[i]);
    }
    out += LineEnd;
}

}  // namespace

std::optional<std::string> ContestConfigProblem(const TContestConfig& config) {
    // The reader finds its values by line position, so a line break inside a text would shift
    // everything after it.
    if (TextReader::HoldsLineEnd(config.Description))
        return " Wettbewerb einrichten: Die Bezeichnung des Wettbewerbs darf keinen "
               "Zeilenumbruch enthalten.";
    for (const NamedSection& s : NamedSections(config)) {
        const TSectionConfig& c = *s.config;
        // The reader would clamp rounds, items and judges to these ranges, so a value outside them
        // would come back changed; it is refused instead.
        if (c.Rounds < 0 || c.Rounds > s.maxRounds)
            return RangeProblem(s.name, "Durchgänge", c.Rounds, 0, s.maxRounds);
        if (c.Items < 1 || c.Items > MaxItems)
            return RangeProblem(s.name, "Anzahl der Wertungspunkte", c.Items, 1, MaxItems);
        if (c.Judges < 1 || c.Judges > MaxJudges)
            return RangeProblem(s.name, "Anzahl der Punktwerter", c.Judges, 1, MaxJudges);
        if (c.BonusPercent < 0 || c.BonusPercent > 100)
            return RangeProblem(s.name, "Bonus (Prozent)", c.BonusPercent, 0, 100);
        if (c.ExtraEnabled < 0 || c.ExtraEnabled > 1)
            return RangeProblem(s.name, "Zusatzpunkte", c.ExtraEnabled, 0, 1);
        if (TextReader::HoldsLineEnd(c.Title) || TextReader::HoldsLineEnd(c.ShortName))
            return std::string(" Wettbewerb einrichten, ") + s.name +
                   ": Titel und Kurzname dürfen keinen Zeilenumbruch enthalten.";
        // Relies on the Items check above to keep the index within DefaultK.
        for (int i = 1; i <= c.Items; ++i) {
            if (c.DefaultK[i] < 0)
                return std::string(" Wettbewerb einrichten, ") + s.name +
                       ": Der Eintrag des Wertungspunkts " + std::to_string(i) + " ist negativ.";
        }
    }
    return std::nullopt;
}

std::string FormatContestConfig(const TContestConfig& config) {
    std::string out = config.Description + LineEnd;
    AppendSection(out, config.Build);
    AppendSection(out, config.Compulsory);
    AppendSection(out, config.Free);
    AppendDefaultK(out, config.Build);
    AppendDefaultK(out, config.Compulsory);
    // Written even when there are no free rounds, though the reader then skips this line;
    // StoredContestConfig shows those entries as the reader leaves them.
    AppendDefaultK(out, config.Free);
    return out;
}

TContestConfig StoredContestConfig(const TContestConfig& config) {
    return ParseContestConfig(FormatContestConfig(config));
}

FileStatus WriteContestConfig(const TContestConfig& config, const QString& directory) {
    const QString path = PathIn(directory, QString::fromLatin1(ContestConfigFileName));
    const FileRead present = ReadRegularFile(path);
    // This comparison must come before the check: the reader keeps a bonus of 120 as it stands, so
    // an unchanged configuration holding it succeeds here.
    if (present.outcome == ReadOutcome::Read) {
        const ContestConfigRead read = ParseContestConfigFile(present.bytes.toStdString());
        // The Fault test matters because a file cut short can still give equal values through the
        // defaults; such a file is written anew.
        if (!read.Fault && read.Config == config)
            return FileStatus::Success();  // it already says this, in its own spacing
    }
    if (const std::optional<std::string> problem = ContestConfigProblem(config))
        return FileStatus::Failure(*problem);
    return SaveFileAtomically(path, FormatContestConfig(config), ContestConfigFileName);
}

}  // namespace qm7
