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
        if (!reader.ReadInt(*value))
            return false;
    }
    reader.SkipSeparator();
    *line.shortName = reader.ReadText();
    reader.SkipLine();
    return true;
}

bool ReadHeadLines(TextReader& reader, TContestConfig& c) {
    reader.SkipLine();
    return ReadSection(reader, c.Build.Title,
                       {&c.Build.Rounds, &c.Build.Items, &c.Build.Judges, &c.Build.BonusPercent,
                        &c.Build.ExtraEnabled, &c.Build.ShortName}) &&
           ReadSection(
               reader, c.Compulsory.Title,
               {&c.Compulsory.Rounds, &c.Compulsory.Items, &c.Compulsory.Judges,
                &c.Compulsory.BonusPercent, &c.Compulsory.ExtraEnabled, &c.Compulsory.ShortName}) &&
           ReadSection(reader, c.Free.Title,
                       {&c.Free.Rounds, &c.Free.Items, &c.Free.Judges, &c.Free.BonusPercent,
                        &c.Free.ExtraEnabled, &c.Free.ShortName});
}

void Clamp(TContestConfig& c) {
    c.Build.Rounds = std::clamp(c.Build.Rounds, 0, 1);
    c.Compulsory.Rounds = std::clamp(c.Compulsory.Rounds, 0, MaxRounds);
    c.Free.Rounds = std::clamp(c.Free.Rounds, 0, MaxRounds);
    for (int32_t* items : {&c.Build.Items, &c.Compulsory.Items, &c.Free.Items}) {
        *items = std::clamp(*items, 1, MaxItems);
    }
    for (int32_t* judges : {&c.Build.Judges, &c.Compulsory.Judges, &c.Free.Judges}) {
        *judges = std::clamp(*judges, 1, MaxJudges);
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
    if (headRead)
        ReadDefaultKLines(reader, config);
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
