#include "ContestConfigReader.h"

#include <algorithm>
#include <array>

#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

namespace {

// Reads the lines in order and notes the first place where the bytes stop being read as
// they stand; the values from there on keep their defaults.
class ConfigLines {
public:
    explicit ConfigLines(const std::string& bytes) : reader_(bytes) {
        if (bytes.empty())
            Note(EmptyFileReason);
    }

    TextReader& Reader() { return reader_; }
    const std::optional<IncompleteRead>& Fault() const { return fault_; }

    // A number due where only the end of the file is left reads as 0, noted.
    bool ReadInt(int32_t& value) {
        if (reader_.OnlyBlanksLeft())
            Note(EndsEarlyReason);
        if (reader_.ReadInt(value))
            return true;
        Note(MalformedNumberReason);
        return false;
    }
    // Called once the lines wanted are read: a last line without line end was cut.
    void Finish() {
        if (reader_.AtEnd() && reader_.LastLineUnended())
            Note(CutLineReason);
    }

private:
    void Note(const char* reason) {
        if (!fault_)
            fault_ = IncompleteRead{ContestConfigFileName, reader_.LineNumber(), reason};
    }

    TextReader reader_;
    std::optional<IncompleteRead> fault_;
};

struct SectionLine {
    int* numbersLine;  // where the line of numbers was read
    int32_t* switchOrRounds;
    int32_t* items;
    int32_t* judges;
    int32_t* bonusPercent;
    int32_t* extraEnabled;
    std::string* shortName;
};

// A title line, then the line of five integers, one separator and the short name.
bool ReadSection(ConfigLines& lines, std::string& title, const SectionLine& line) {
    TextReader& reader = lines.Reader();
    title = reader.ReadText();
    reader.SkipLine();
    for (int32_t* value :
         {line.switchOrRounds, line.items, line.judges, line.bonusPercent, line.extraEnabled}) {
        if (!lines.ReadInt(*value))
            return false;
        *line.numbersLine = reader.LineNumber();
    }
    reader.SkipSeparator();
    *line.shortName = reader.ReadText();
    reader.SkipLine();
    return true;
}

// The build judging, compulsory and free sections in file order.
std::array<TSectionConfig*, 3> SectionsOf(TContestConfig& c) {
    return {&c.Build, &c.Compulsory, &c.Free};
}

// The section lines read whole, and the line each one's numbers were read on.
struct HeadLines {
    int sectionsRead = 0;
    std::array<int, 3> numbersLine{};
};

bool ReadHeadLines(ConfigLines& lines, TContestConfig& c, HeadLines& head) {
    c.Description = lines.Reader().ReadText();
    lines.Reader().SkipLine();
    for (TSectionConfig* s : SectionsOf(c)) {
        if (!ReadSection(
                lines, s->Title,
                {&head.numbersLine[static_cast<std::size_t>(head.sectionsRead)], &s->Rounds,
                 &s->Items, &s->Judges, &s->BonusPercent, &s->ExtraEnabled, &s->ShortName}))
            return false;
        // A line read past the end of the file holds no counts of its own.
        if (!lines.Fault())
            ++head.sectionsRead;
    }
    return true;
}

// Holds the counts to their ranges; what changed in the first sectionsRead sections (those
// read from the file) is noted in clamped.
void Clamp(TContestConfig& c, const HeadLines& head = {},
           std::vector<ClampedValue>* clamped = nullptr) {
    constexpr int32_t numbers[] = {SectionBuild, SectionCompulsory, SectionFree};
    int k = 0;
    for (TSectionConfig* s : SectionsOf(c)) {
        const int32_t section = numbers[k];
        const bool noted = clamped != nullptr && k < head.sectionsRead;
        const int line = head.numbersLine[static_cast<std::size_t>(k)];
        ++k;
        const auto hold = [&](int32_t& value, int32_t low, int32_t high, const char* what) {
            const int32_t taken = std::clamp(value, low, high);
            if (noted && taken != value)
                clamped->push_back({line, section, what, value, taken});
            value = taken;
        };
        // The build judging is held or not; a flight section has up to three rounds.
        hold(s->Rounds, 0, s == &c.Build ? 1 : MaxRounds,
             s == &c.Build ? "Schalter (ein/aus)" : "Durchgänge");
        hold(s->Items, 1, MaxItems, "Anzahl der Wertungspunkte");
        hold(s->Judges, 1, MaxJudges, "Anzahl der Punktwerter");
    }
}

bool ReadDefaultKLine(ConfigLines& lines, PerItem<int32_t>& defaults, int32_t items) {
    for (int i = 1; i <= items; ++i) {
        if (!lines.ReadInt(defaults[i]))
            return false;
    }
    lines.Reader().SkipLine();
    return true;
}

bool ReadDefaultKLines(ConfigLines& lines, TContestConfig& c) {
    if (!ReadDefaultKLine(lines, c.Build.DefaultK, c.Build.Items))
        return false;
    if (!ReadDefaultKLine(lines, c.Compulsory.DefaultK, c.Compulsory.Items))
        return false;
    // Without free rounds line 10 is not read.
    if (c.Free.Rounds > 0)
        return ReadDefaultKLine(lines, c.Free.DefaultK, c.Free.Items);
    return true;
}

}  // namespace

TContestConfig DefaultContestConfig() {
    TContestConfig config;
    Clamp(config);
    return config;
}

ContestConfigRead ParseContestConfigFile(const std::string& bytes) {
    ContestConfigRead read;
    TContestConfig& config = read.Config;
    ConfigLines lines(bytes);
    HeadLines head;
    const bool headRead = ReadHeadLines(lines, config, head);
    Clamp(config, head, &read.Clamped);
    // After a failure in the head lines the default K entries stay 0.
    if (headRead && ReadDefaultKLines(lines, config))
        lines.Finish();
    read.Fault = lines.Fault();
    return read;
}

TContestConfig ParseContestConfig(const std::string& bytes) {
    return ParseContestConfigFile(bytes).Config;
}

ContestConfigRead ReadContestConfigFile(const QString& directory) {
    const FileRead file =
        ReadRegularFile(PathIn(directory, QString::fromLatin1(ContestConfigFileName)));
    if (file.outcome == ReadOutcome::Read)
        return ParseContestConfigFile(file.bytes.toStdString());
    ContestConfigRead read{DefaultContestConfig(), std::nullopt, {}};
    if (const std::optional<std::string> reason = UnreadFileReason(file.outcome))
        read.Fault = IncompleteRead{ContestConfigFileName, 1, *reason};
    return read;
}

TContestConfig ReadContestConfig(const QString& directory) {
    return ReadContestConfigFile(directory).Config;
}

std::string ConfigIncompleteMessage(const IncompleteRead& read) {
    return IncompleteReadMessage(read, "Ab dieser Zeile gelten die Standardwerte.");
}

}  // namespace qm7
