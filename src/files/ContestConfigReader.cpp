#include "ContestConfigReader.h"

#include <algorithm>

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
        if (!reader.ReadInt(*value)) return false;
    }
    reader.SkipSeparator();
    *line.shortName = reader.ReadText();
    reader.SkipLine();
    return true;
}

bool ReadHeadLines(TextReader& reader, TContestConfig& c) {
    reader.SkipLine();
    return ReadSection(reader, c.BuildTitle,
                       {&c.BuildEnabled, &c.BuildItems, &c.BuildJudges, &c.BuildBonusPercent,
                        &c.BuildExtraEnabled, &c.BuildShortName}) &&
           ReadSection(reader, c.CompulsoryTitle,
                       {&c.CompulsoryRounds, &c.CompulsoryItems, &c.CompulsoryJudges,
                        &c.CompulsoryBonusPercent, &c.CompulsoryExtraEnabled,
                        &c.CompulsoryShortName}) &&
           ReadSection(reader, c.FreeTitle,
                       {&c.FreeRounds, &c.FreeItems, &c.FreeJudges, &c.FreeBonusPercent,
                        &c.FreeExtraEnabled, &c.FreeShortName});
}

void Clamp(TContestConfig& c) {
    c.BuildEnabled = std::clamp(c.BuildEnabled, 0, 1);
    c.CompulsoryRounds = std::clamp(c.CompulsoryRounds, 0, MaxRounds);
    c.FreeRounds = std::clamp(c.FreeRounds, 0, MaxRounds);
    for (int32_t* items : {&c.BuildItems, &c.CompulsoryItems, &c.FreeItems}) {
        *items = std::clamp(*items, 1, MaxItems);
    }
    for (int32_t* judges : {&c.BuildJudges, &c.CompulsoryJudges, &c.FreeJudges}) {
        *judges = std::clamp(*judges, 1, MaxJudges);
    }
}

bool ReadDefaultKLine(TextReader& reader, PerItem<int32_t>& defaults, int32_t items) {
    for (int i = 1; i <= items; ++i) {
        if (!reader.ReadInt(defaults[i])) return false;
    }
    reader.SkipLine();
    return true;
}

void ReadDefaultKLines(TextReader& reader, TContestConfig& c) {
    if (!ReadDefaultKLine(reader, c.BuildDefaultK, c.BuildItems)) return;
    if (!ReadDefaultKLine(reader, c.CompulsoryDefaultK, c.CompulsoryItems)) return;
    if (c.FreeRounds > 0) ReadDefaultKLine(reader, c.FreeDefaultK, c.FreeItems);
}

}  // namespace

void ParseContestConfig(TContestConfig& config, const std::string* bytes) {
    config = TContestConfig{};
    if (bytes == nullptr) {
        Clamp(config);
        return;
    }
    TextReader reader(*bytes);
    const bool headRead = ReadHeadLines(reader, config);
    Clamp(config);
    // After a failure in the head lines the default K entries stay 0.
    if (headRead) ReadDefaultKLines(reader, config);
}

void ReadContestConfig(TContestConfig& config, const QString& directory) {
    std::string bytes;
    const QString path = PathIn(directory, QString::fromLatin1(ContestConfigFileName));
    if (ReadWholeFile(path, bytes)) {
        ParseContestConfig(config, &bytes);
    } else {
        // Missing or unreadable: nothing read, the clamps still apply.
        ParseContestConfig(config, nullptr);
    }
}

}  // namespace qm7
