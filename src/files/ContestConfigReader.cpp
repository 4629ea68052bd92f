#include "ContestConfigReader.h"

#include <algorithm>
#include <array>

#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

namespace {

struct SectionLine {
    int32_t* switchOrRounds;
    int32_t* items;
    int32_t* judges;
    int32_t* bonusPercent;
    int32_t* extraEnabled;
    std::string* shortName;
};

// A title line, then the line of five integers, one separator and the short name.
bool ReadSection(TextReader& reader, std::string& title, const SectionLine& line) {
    title = reader.ReadText();
    reader.SkipLine();
    for (int32_t* value :
         {line.switchOrRounds, line.items, line.judges, line.bonusPercent, line.extraEnabled}) {
        if (!reader.ReadInt(*value))
            return false;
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

bool ReadHeadLines(TextReader& reader, TContestConfig& c) {
    reader.SkipLine();
    for (TSectionConfig* s : SectionsOf(c)) {
        if (!ReadSection(reader, s->Title,
                         {&s->Rounds, &s->Items, &s->Judges, &s->BonusPercent, &s->ExtraEnabled,
                          &s->ShortName}))
            return false;
    }
    return true;
}

void Clamp(TContestConfig& c) {
    for (TSectionConfig* s : SectionsOf(c)) {
        // The build judging is held or not; a flight section has up to three rounds.
        s->Rounds = std::clamp(s->Rounds, 0, s == &c.Build ? 1 : MaxRounds);
        s->Items = std::clamp(s->Items, 1, MaxItems);
        s->Judges = std::clamp(s->Judges, 1, MaxJudges);
    }
}

bool ReadDefaultKLine(TextReader& reader, PerItem<int32_t>& defaults, int32_t items) {
    for (int i = 1; i <= items; ++i) {
        if (!reader.ReadInt(defaults[i]))
            return false;
    }
    reader.SkipLine();
    return true;
}

void ReadDefaultKLines(TextReader& reader, TContestConfig& c) {
    if (!ReadDefaultKLine(reader, c.Build.DefaultK, c.Build.Items))
        return;
    if (!ReadDefaultKLine(reader, c.Compulsory.DefaultK, c.Compulsory.Items))
        return;
    if (c.Free.Rounds > 0)
        ReadDefaultKLine(reader, c.Free.DefaultK, c.Free.Items);
}

}  // namespace

TContestConfig DefaultContestConfig() {
    TContestConfig config;
    Clamp(config);
    return config;
}

TContestConfig ParseContestConfig(const std::string& bytes) {
    TContestConfig config;
    TextReader reader(bytes);
    const bool headRead = ReadHeadLines(reader, config);
    Clamp(config);
    // After a failure in the head lines the default K entries stay 0.
    if (headRead)
        ReadDefaultKLines(reader, config);
    return config;
}

TContestConfig ReadContestConfig(const QString& directory) {
    const std::optional<std::string> bytes =
        ReadWholeFile(PathIn(directory, QString::fromLatin1(ContestConfigFileName)));
    return bytes ? ParseContestConfig(*bytes) : DefaultContestConfig();
}

}  // namespace qm7
