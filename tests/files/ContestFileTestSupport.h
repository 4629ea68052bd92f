// Shared helpers of the contest file tests: configurations, catalogues, participants
// filled with values that survive the file's columns, and byte helpers.
#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "ContestModel.h"

namespace contest_test {

using namespace qm7;

// The configuration of the muster.dat fixture: build 2 items, 3 judges; one compulsory
// round of 2 items, 3 judges, 10 % bonus; no free rounds.
inline TContestConfig MusterConfig() {
    TContestConfig c;
    c.Build.Rounds = 1;
    c.Build.Items = 2;
    c.Build.Judges = 3;
    c.Compulsory.Rounds = 1;
    c.Compulsory.Items = 2;
    c.Compulsory.Judges = 3;
    c.Compulsory.BonusPercent = 10;
    c.Free.Rounds = 0;
    c.Free.Items = 1;
    c.Free.Judges = 1;
    return c;
}

// Catalogue entry 1: K 10, entry 2: K 8, entry 3: K 5, entry 5: K 6; multipliers 1.
inline void LoadMusterCatalogues(ContestState& state) {
    for (TKFactorCatalogue* catalogue :
         {&state.BuildCatalogue, &state.CompulsoryCatalogue, &state.FreeCatalogue}) {
        catalogue->KValues[1] = 10;
        catalogue->KValues[2] = 8;
        catalogue->KValues[3] = 5;
        catalogue->KValues[5] = 6;
        catalogue->Count = 5;
    }
    state.CataloguesLoaded = true;
    state.SheetInput.CompulsoryRoundsFlown = 1;
    state.SheetInput.FreeRoundsFlown = 0;
}

inline TContestConfig Shape(int buildEnabled, int buildItems, int buildJudges, int compulsoryRounds,
                            int compulsoryItems, int compulsoryJudges, int freeRounds,
                            int freeItems, int freeJudges) {
    TContestConfig c;
    c.Build.Rounds = buildEnabled;
    c.Build.Items = buildItems;
    c.Build.Judges = buildJudges;
    c.Compulsory.Rounds = compulsoryRounds;
    c.Compulsory.Items = compulsoryItems;
    c.Compulsory.Judges = compulsoryJudges;
    c.Free.Rounds = freeRounds;
    c.Free.Items = freeItems;
    c.Free.Judges = freeJudges;
    return c;
}

// The largest contest: 15 items, 5 judges, build judging, 3 compulsory and 3 free rounds.
inline TContestConfig FullSizeConfig() {
    return Shape(1, 15, 5, 3, 15, 5, 3, 15, 5);
}

inline std::unique_ptr<ContestState> NewState(const TContestConfig& config) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = config;
    return state;
}

// A value of one decimal (or two for totals) derived from a seed, negative for some
// seeds, so that every written field carries a value of its own.
inline double Tenths(int seed) {
    return ((seed * 37) % 2001 - 600) / 10.0;
}
inline double Hundredths(int seed) {
    return ((seed * 53) % 200001 - 50000) / 100.0;
}

// Fills every field the file holds under config with values that read back exactly;
// fields the file does not hold stay zero, and the totals that are derived on reading
// follow the reader's rule.
inline TParticipant MakeParticipant(const TContestConfig& config, int seed) {
    TParticipant p;
    p.Name = "Teilnehmer " + std::to_string(seed);
    p.Club = "MFC K\xF6ln";
    p.StartNumber = seed;
    p.Model = "Modell " + std::to_string(seed % 7);
    p.Channel = 30 + seed % 50;
    p.Noise = 75 + seed % 10;
    int k = seed * 100;
    auto unit = [&](int items, int judges, auto kIndex, auto points, auto judgeSum, double& score,
                    bool& flag, double& bonus, auto extra, double& extraSum, double& total) {
        for (int i = 1; i <= items; ++i) {
            kIndex(i) = 1 + (k++ % 40);
            for (int j = 1; j <= judges; ++j)
                points(i, j) = (k++ % 21) * 0.5;
        }
        for (int j = 1; j <= judges; ++j)
            judgeSum(j) = Tenths(k++);
        score = Tenths(k++);
        flag = (k++ % 2) == 0;
        bonus = Tenths(k++);
        for (int e = 1; e <= MaxExtraPoints; ++e)
            extra(e) = Tenths(k++);
        extraSum = Tenths(k++);
        total = Tenths(k++);
    };
    unit(
        config.Build.Items, config.Build.Judges, [&](int i) -> auto& { return p.Build.KIndex[i]; },
        [&](int i, int j) -> auto& { return p.Build.Points[i][j]; },
        [&](int j) -> auto& { return p.Build.JudgeSums[j]; }, p.Build.Score, p.Build.BonusFlag,
        p.Build.Bonus, [&](int e) -> auto& { return p.Build.ExtraPoints[e]; }, p.Build.ExtraSum,
        p.Build.Result);
    for (int s = 1; s <= config.Compulsory.Rounds; ++s) {
        unit(
            config.Compulsory.Items,
            config.Compulsory.Judges, [&](int i) -> auto& { return p.Compulsory[s].KIndex[i]; },
            [&](int i, int j) -> auto& { return p.Compulsory[s].Points[i][j]; },
            [&](int j) -> auto& { return p.Compulsory[s].JudgeSums[j]; }, p.Compulsory[s].Score,
            p.Compulsory[s].BonusFlag,
            p.Compulsory[s].Bonus, [&](int e) -> auto& { return p.Compulsory[s].ExtraPoints[e]; },
            p.Compulsory[s].ExtraSum, p.Compulsory[s].Result);
    }
    for (int s = 1; s <= config.Free.Rounds; ++s) {
        unit(
            config.Free.Items,
            config.Free.Judges, [&](int i) -> auto& { return p.Free[s].KIndex[i]; },
            [&](int i, int j) -> auto& { return p.Free[s].Points[i][j]; },
            [&](int j) -> auto& { return p.Free[s].JudgeSums[j]; }, p.Free[s].Score,
            p.Free[s].BonusFlag,
            p.Free[s].Bonus, [&](int e) -> auto& { return p.Free[s].ExtraPoints[e]; },
            p.Free[s].ExtraSum, p.Free[s].Result);
    }
    p.Build.Result = Hundredths(k++);
    p.CompulsoryTotal = config.Compulsory.Rounds > 0 ? Hundredths(k++) : 0.0;
    p.FreeTotal = config.Free.Rounds > 0 ? Hundredths(k++) : 0.0;
    p.FlightTotal = config.Compulsory.Rounds > 0 && config.Free.Rounds > 0
                        ? Hundredths(k++)
                        : p.CompulsoryTotal + p.FreeTotal;
    p.OverallTotal = Hundredths(k++);
    return p;
}

// Puts count participants made by MakeParticipant into the table.
inline void FillTable(ContestState& state, int count) {
    for (int n = 1; n <= count; ++n)
        state.Participants[n] = MakeParticipant(state.Config, n);
    state.ParticipantCount = count;
}

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

inline std::string FixtureBytes(const char* name) {
    return ReadBytes(QString(QM7_FIXTURES) + "/contest/" + name);
}

// The lines of a file, split at CR LF; a missing CR before a LF is kept visible.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string LocalName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace contest_test
