/*
 * Translates between a CupRule and the text of its rule file, in both directions. Reading turns
 * the bytes into Windows-1252 text and passes it line by line to RuleLines, which remembers the
 * current section and fills a fresh rule; the first line it objects to ends the read. Writing
 * checks the texts, builds the whole file in memory and then saves it. Parsing and building hand
 * over their result only on success, so a failed call leaves the caller's rule or bytes untouched.
 */
#include "CupRuleFile.h"

#include <QFileInfo>
#include <optional>

#include "AtomicSave.h"
#include "FileAccess.h"
#include "RankingTables.h"
#include "TextReader.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

constexpr const char* AllResults = "alle";
constexpr int32_t MaxPointsPerPlace = 100000;

// Expects the name in lower case, as TakeSetting passes it. CupRuleText writes the same RankingId
// that is compared here.
std::optional<RankingKind> RankingNamed(const std::string& name) {
    for (const RankingKind kind :
         {RankingKind::Overall, RankingKind::Build, RankingKind::Compulsory, RankingKind::Free,
          RankingKind::Flight}) {
        if (name == RankingId(kind))
            return kind;
    }
    // The umlaut is the single Windows-1252 byte FC, since ParseCupRule converts UTF-8 text before
    // its lines get here.
    if (name == "k\xFCr")
        return RankingKind::Free;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<int32_t>> ParseCupPoints(const std::string& text) {
    std::vector<int32_t> points;
    std::string token;
    const auto take = [&]() {
        // An empty token comes from neighbouring separators and is no error: in "25, 20" the blank
        // after the comma finds nothing to take.
        if (token.empty())
            return true;
        int32_t value = 0;
        if (!ParseInt(token, value) || value < 0 || value > MaxPointsPerPlace)
            return false;
        points.push_back(value);
        token.clear();
        return true;
    };
    for (const char c : text) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!take())
                return std::nullopt;
        } else {
            token += c;
        }
    }
    // The last number has no separator behind it and is taken here. An empty text, or one of
    // separators alone, has left points empty and is refused.
    if (!take() || points.empty())
        return std::nullopt;
    return points;
}

std::string CupPointsText(const std::vector<int32_t>& points) {
    std::string text;
    for (std::size_t i = 0; i < points.size(); ++i)
        text += (i ? " " : "") + std::to_string(points[i]);
    return text;
}

namespace {

// "Name; Verein" as its two parts; none without the semicolon.
std::optional<std::pair<std::string, std::string>> NameAndClub(const std::string& text) {
    const std::size_t semicolon = text.find(';');
    // A second semicolon would leave open where the club begins, so "A; B; C" is refused.
    if (semicolon == std::string::npos || text.find(';', semicolon + 1) != std::string::npos)
        return std::nullopt;
    std::string name = TrimmedText(text.substr(0, semicolon));
    // The name is required, the club is not: "Hans Meier;" passes with an empty club.
    if (name.empty())
        return std::nullopt;
    return std::pair{std::move(name), TrimmedText(text.substr(semicolon + 1))};
}

enum class Section { None, Cup, Aliases };

// Takes trimmed lines in file order, since a section line decides how those after it are read. It
// writes straight into the rule it was given, which must outlive it and may be half filled when a
// line is refused.
class RuleLines {
public:
    explicit RuleLines(CupRule& rule) : rule_(rule) {}

    // An empty text when the line was taken, otherwise what is wrong with it.
    std::string Take(const std::string& line) {
        // Has to come first: front() and back() below need a line that is not empty.
        if (line.empty() || line[0] == ';' || line[0] == '#')
            return {};
        if (line.front() == '[' && line.back() == ']') {
            // A line that gets here has both brackets, so size() - 2 cannot wrap round; "[]" gives
            // an empty name and is refused as unknown.
            const std::string name = LowerCaseText(TrimmedText(line.substr(1, line.size() - 2)));
            if (name == "cup")
                section_ = Section::Cup;
            else if (name == "aliase")
                section_ = Section::Aliases;
            else
                return "unbekannter Abschnitt " + line;
            return {};
        }
        // Splits at the first "=", so a title may hold more of them: "Titel=A=B" gives "A=B".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return "ein Eintrag braucht \"=\": " + line;
        const std::string key = TrimmedText(line.substr(0, equals));
        const std::string value = TrimmedText(line.substr(equals + 1));
        // An alias begins with a pilot's name, which is passed on in its own case; a setting's key
        // is lowered before it is compared.
        if (section_ == Section::Aliases)
            return TakeAlias(key, value);
        if (section_ == Section::Cup)
            return TakeSetting(LowerCaseText(key), value);
        return "Eintrag vor dem Abschnitt [Cup]: " + line;
    }

private:
    // A setting given twice overwrites the earlier value, whereas aliases add up.
    std::string TakeSetting(const std::string& key, const std::string& value) {
        if (key == "titel") {
            rule_.title = value;
        } else if (key == "wertung") {
            const auto kind = RankingNamed(LowerCaseText(value));
            if (!kind)
                return "unbekannte Wertung " + value + " (gesamt, bau, pflicht, kuer, flug)";
            rule_.ranking = *kind;
        } else if (key == "punkte") {
            const auto points = ParseCupPoints(value);
            if (!points)
                return std::string(CupPointsProblem) + ": " + value;
            rule_.pointsPerPlace = *points;
        } else if (key == "beste") {
            // In bestCount 0 stands for all results. The number 0 in the file is refused, so
            // "alle" is the way to ask for it, and CupRuleText writes it back as "alle".
            int32_t best = 0;
            if (LowerCaseText(value) == AllResults)
                best = 0;
            else if (!ParseInt(value, best) || best < 1)
                return "Beste braucht \"alle\" oder eine ganze Zahl ab 1: " + value;
            rule_.bestCount = best;
        } else {
            return "unbekannter Eintrag " + key;
        }
        return {};
    }

    std::string TakeAlias(const std::string& variant, const std::string& pilot) {
        const auto from = NameAndClub(variant);
        const auto to = NameAndClub(pilot);
        if (!from || !to)
            return "ein Alias braucht \"Name; Verein = Name; Verein\": " + variant + " = " + pilot;
        rule_.aliases.push_back({from->first, from->second, to->first, to->second});
        return {};
    }

    CupRule& rule_;
    Section section_ = Section::None;
};

}  // namespace

FileStatus ParseCupRule(std::string_view bytes, const std::string& fileName, CupRule& rule) {
    const std::optional<Utf8InWindows1252> utf8 = ReadUtf8AsWindows1252(bytes);
    const std::string text = utf8 ? utf8->text : std::string(bytes);
    // Filled aside, so that rule keeps its old content when a later line is refused.
    CupRule read;
    RuleLines lines(read);
    TextReader reader(text);
    while (!reader.AtEnd()) {
        const int number = reader.LineNumber();
        const std::string problem = lines.Take(TrimmedText(reader.ReadText()));
        if (!problem.empty()) {
            return FileStatus::Failure(" " + fileName + ", Zeile " + std::to_string(number) + ": " +
                                       Windows1252ToUtf8(problem));
        }
        reader.SkipLine();
    }
    rule = std::move(read);
    return FileStatus::Success();
}

FileStatus CupRuleText(const CupRule& rule, std::string& bytes) {
    // A line end would split an entry in two. ";" and "=" matter in aliases, where they separate
    // the parts; a title is the rest of its line and may hold them.
    const auto unfit = [](const std::string& text, bool alias) {
        return TextReader::HoldsLineEnd(text) ||
               (alias && text.find_first_of(";=") != std::string::npos);
    };
    if (unfit(rule.title, false))
        return FileStatus::Failure(" Der Titel des Cups darf keinen Zeilenumbruch enthalten.");
    std::string text =
        "[Cup]\r\nTitel=" + rule.title + "\r\nWertung=" + RankingId(rule.ranking) + "\r\nPunkte=";
    text += CupPointsText(rule.pointsPerPlace) + "\r\nBeste=" +
            (rule.bestCount > 0 ? std::to_string(rule.bestCount) : std::string(AllResults)) +
            "\r\n\r\n[Aliase]\r\n";
    for (const CupAlias& alias : rule.aliases) {
        for (const std::string* part : {&alias.name, &alias.club, &alias.asName, &alias.asClub}) {
            if (unfit(*part, true)) {
                return FileStatus::Failure(
                    " Name oder Verein eines Alias darf weder \";\" noch "
                    "\"=\" noch einen Zeilenumbruch enthalten: " +
                    Windows1252ToUtf8(*part));
            }
        }
        text +=
            alias.name + "; " + alias.club + " = " + alias.asName + "; " + alias.asClub + "\r\n";
    }
    bytes = std::move(text);
    return FileStatus::Success();
}

FileStatus ReadCupRuleFile(const QString& path, CupRule& rule) {
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    const FileRead read = ReadRegularFile(path);
    if (read.outcome != ReadOutcome::Read)
        return FileStatus::Failure(ReadOutcomeMessage(read.outcome, fileName));
    return ParseCupRule(std::string_view(read.bytes.constData(), read.bytes.size()), fileName,
                        rule);
}

FileStatus WriteCupRuleFile(const QString& path, const CupRule& rule) {
    std::string bytes;
    // The text is made before the file is touched, so a rule that does not fit leaves the old file
    // in place.
    if (const FileStatus text = CupRuleText(rule, bytes); !text)
        return text;
    return SaveFileAtomically(path, bytes, QFileInfo(path).fileName().toStdString());
}

}  // namespace qm7
