/*
 * Turns the checked units of a contest into lines of text and back, and keeps them in a file
 * beside the contest file. ParseUnitLine decides alone what a valid line is: reading drops the
 * lines it refuses, and writing runs each line it has built back through it. Reading reports no
 * errors and falls back to an empty CheckState, while writing returns a FileStatus.
 */
#include "CheckStateFile.h"

#include "AtomicSave.h"
#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

namespace {

constexpr char CommentMark = ';';
// The literals are split after \xFC because a following "f" is a hex digit and would be taken into
// the escape. "K\xFCr" needs no split, as "r" is not one.
constexpr const char* CommentLine =
    "; QM7 Pr\xFC"
    "fstand: Startnummer Wertung(1 Bau, 2 Pflicht, 3 K\xFCr) Durchgang Datum Zeit "
    "Pr\xFC"
    "fsumme Name";

// "dd.mm.yyyy hh:mm:ss": where the digits and the separators stand.
constexpr std::string_view TimePattern = "00.00.0000 00:00:00";
constexpr std::size_t FingerprintLength = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A '0' in the pattern takes any digit and every other character must match itself. Only the shape
// counts: 99.99.9999 99:99:99 passes too.
bool MatchesTimePattern(std::string_view text) {
    if (text.size() != TimePattern.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (TimePattern[k] == '0' ? !IsDigit(text[k]) : text[k] != TimePattern[k])
            return false;
    }
    return true;
}

// Upper-case hex digits are refused, so a fingerprint has just one spelling.
bool IsFingerprint(std::string_view text) {
    if (text.size() != FingerprintLength)
        return false;
    for (const char c : text) {
        if (!IsDigit(c) && !(c >= 'a' && c <= 'f'))
            return false;
    }
    return true;
}

// One unit line, after its comment check; false when it does not have the file's form.
bool ParseUnitLine(std::string_view line, CheckedUnit& unit) {
    TextReader reader(line);
    // A missing number would read as the 0 of the end; the line must hold all three.
    int32_t values[3] = {};
    for (int32_t& value : values) {
        if (reader.OnlyBlanksLeft() || !reader.ReadInt(value))
            return false;
    }
    // The fields are filled before they are checked, so after a false return the unit may hold
    // parts of a refused line and must not be used.
    unit.StartNumber = values[0];
    unit.Section = values[1];
    unit.Round = values[2];
    const bool build = unit.Section == SectionBuild;
    if (unit.Section < SectionBuild || unit.Section > SectionFree || unit.Round < 1 ||
        unit.Round > (build ? 1 : MaxRounds))
        return false;
    // Takes the single blank after the round, so that rest starts at the time. A second blank
    // would shift the time and fail its pattern.
    if (reader.ReadChar() != ' ')
        return false;
    const std::string rest = reader.ReadText();
    // The time, a blank, the fingerprint, a blank, then the name (which may be empty).
    const std::size_t nameAt = TimePattern.size() + 1 + FingerprintLength + 1;
    // The size test must come first, as the accesses after it rely on it. With 19 characters of
    // time and 16 of fingerprint, nameAt is 37; a line that stops right after the fingerprint has
    // 36 and passes with an empty name.
    if (rest.size() < nameAt - 1 || !MatchesTimePattern(std::string_view(rest).substr(0, 19)) ||
        rest[TimePattern.size()] != ' ' ||
        !IsFingerprint(std::string_view(rest).substr(TimePattern.size() + 1, FingerprintLength)))
        return false;
    if (rest.size() >= nameAt && rest[nameAt - 1] != ' ')
        return false;
    unit.CheckedAt = rest.substr(0, TimePattern.size());
    unit.Fingerprint = rest.substr(TimePattern.size() + 1, FingerprintLength);
    unit.Name = rest.size() > nameAt ? rest.substr(nameAt) : std::string();
    return unit.Name.size() <= MaxIdentityLength;
}

}  // namespace

std::string CheckFileOf(const std::string& contestFileName) {
    return contestFileName + CheckFileSuffix;
}

// HH gives the 24-hour clock. An invalid QDateTime gives an empty text, which the time pattern
// refuses, so FormatCheckState would leave such a unit out.
std::string CheckTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toStdString();
}

CheckState ParseCheckState(std::string_view bytes) {
    CheckState checks;
    TextReader lines(bytes);
    while (!lines.AtEnd()) {
        const std::string line = lines.ReadText();
        lines.SkipLine();
        // Each line gets a fresh unit and its own reader, so a malformed line cannot spill into
        // the next one.
        CheckedUnit unit;
        if (!line.empty() && line.front() != CommentMark && ParseUnitLine(line, unit))
            checks.Add(unit);
    }
    return checks;
}

std::string FormatCheckState(const CheckState& checks) {
    std::string text = std::string(CommentLine) + "\r\n";
    for (const CheckedUnit& unit : checks.Units()) {
        CheckedUnit probe;
        // The name stands last because it may hold blanks; what precedes it is split by form and
        // fixed length.
        std::string line = std::to_string(unit.StartNumber) + ' ' + std::to_string(unit.Section) +
                           ' ' + std::to_string(unit.Round) + ' ' + unit.CheckedAt + ' ' +
                           unit.Fingerprint + ' ' + unit.Name;
        // Only what reads back as the same unit is written.
        if (TextReader::HoldsLineEnd(line) || !ParseUnitLine(line, probe) || !(probe == unit))
            continue;
        text += line + "\r\n";
    }
    return text;
}

CheckState ReadCheckState(const std::string& contestFileName) {
    const std::optional<std::string> bytes = ReadWholeFile(LocalPath(CheckFileOf(contestFileName)));
    return bytes ? ParseCheckState(*bytes) : CheckState{};
}

FileStatus WriteCheckState(const CheckState& checks, const std::string& contestFileName) {
    const std::string path = CheckFileOf(contestFileName);
    return SaveFileAtomically(LocalPath(path), FormatCheckState(checks), path);
}

}  // namespace qm7
