// The largest contest the program holds (50 participants, 15 items, 5 judges, build
// judging, 3 compulsory and 3 free rounds, catalogues loaded): recomputing it, saving
// and loading its file, and, as the floor for saving, a plain write of the same bytes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <string>

#include "AtomicSave.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "ScoreComputation.h"

namespace {

using namespace qm7;

void SetFullConfiguration(TContestConfig& c) {
    c.BuildEnabled = 1;
    c.BuildItems = MaxItems;
    c.BuildJudges = MaxJudges;
    c.BuildBonusPercent = 10;
    c.BuildExtraEnabled = 1;
    c.BuildShortName = "Bau";
    c.CompulsoryRounds = MaxRounds;
    c.CompulsoryItems = MaxItems;
    c.CompulsoryJudges = MaxJudges;
    c.CompulsoryBonusPercent = 5;
    c.CompulsoryExtraEnabled = 1;
    c.CompulsoryShortName = "Pflicht";
    c.FreeRounds = MaxRounds;
    c.FreeItems = MaxItems;
    c.FreeJudges = MaxJudges;
    c.FreeBonusPercent = 5;
    c.FreeExtraEnabled = 1;
    c.FreeShortName = "K\xFCr";
}

void SetCatalogues(ContestState& state) {
    for (TKFactorCatalogue* catalogue :
         {&state.BuildCatalogue, &state.CompulsoryCatalogue, &state.FreeCatalogue}) {
        catalogue->Count = MaxCatalogueEntries;
        for (int e = 1; e <= MaxCatalogueEntries; ++e) {
            catalogue->Numbers[e] = e;
            catalogue->KValues[e] = 5 + e % 11;
            catalogue->Names[e] = "Figur " + std::to_string(e);
        }
    }
    state.BuildCatalogue.Count = MaxBuildCatalogueEntries;
    state.CataloguesLoaded = true;
}

double Point(std::mt19937& engine) {
    return 0.5 * static_cast<double>(engine() % 21);
}

void FillParticipant(TParticipant& p, int n, std::mt19937& engine) {
    p.Name = "Teilnehmer " + std::to_string(n) + " M\xFCller";
    p.Club = "MFC H\xFClben";
    p.StartNumber = n;
    p.Model = "Fieseler Storch";
    p.Channel = 60 + n % 20;
    p.Noise = 80;
    for (int i = 1; i <= MaxItems; ++i) {
        p.BuildKIndex[i] = 1 + (i - 1) % MaxBuildCatalogueEntries;
        for (int j = 1; j <= MaxJudges; ++j)
            p.BuildPoints[i][j] = Point(engine);
        for (int s = 1; s <= MaxRounds; ++s) {
            p.CompulsoryKIndex[i][s] = i;
            p.FreeKIndex[i][s] = 15 + i;
            for (int j = 1; j <= MaxJudges; ++j) {
                p.CompulsoryPoints[i][j][s] = Point(engine);
                p.FreePoints[i][j][s] = Point(engine);
            }
        }
    }
    p.BuildBonusFlag = n % 2 == 0;
    p.BuildExtraPoints[1] = 1.5;
    for (int s = 1; s <= MaxRounds; ++s) {
        p.CompulsoryBonusFlag[s] = n % 3 == 0;
        p.FreeBonusFlag[s] = n % 3 != 0;
        p.CompulsoryExtraPoints[2][s] = 0.5;
        p.FreeExtraPoints[3][s] = 1.0;
    }
}

// The full contest, computed, with its file in a temporary folder.
struct FullContest {
    QTemporaryDir dir;
    std::unique_ptr<ContestState> state = std::make_unique<ContestState>();
    std::string path;

    FullContest() {
        AllocateParticipants(*state);
        SetFullConfiguration(state->Config);
        SetCatalogues(*state);
        state->SheetInput.CompulsoryRoundsFlown = 3;
        state->SheetInput.FreeRoundsFlown = 3;
        std::mt19937 engine(50);
        for (int n = 1; n <= MaxParticipants; ++n) {
            FillParticipant(state->Participants[++state->ParticipantCount], n, engine);
        }
        state->CurrentNumber = 1;
        RecomputeAllParticipants(*state);
        path = QFile::encodeName(dir.filePath("voll.dat")).toStdString();
        state->ContestFileName = path;
        state->ContestFileOpen = true;
    }
};

FullContest& Contest() {
    static FullContest contest;
    return contest;
}

void BM_RecomputeAllParticipants(benchmark::State& bench) {
    ContestState& state = *Contest().state;
    for (auto _ : bench) {
        RecomputeAllParticipants(state);
        benchmark::DoNotOptimize(state.Participants[MaxParticipants].OverallTotal);
    }
}
BENCHMARK(BM_RecomputeAllParticipants)->Unit(benchmark::kMicrosecond);

void BM_WriteContestFile(benchmark::State& bench) {
    ContestState& state = *Contest().state;
    for (auto _ : bench) {
        const FileStatus status = WriteContestFile(state);
        if (!status)
            bench.SkipWithError(status.message.c_str());
    }
    bench.counters["bytes"] =
        static_cast<double>(QFileInfo(Contest().dir.filePath("voll.dat")).size());
}
BENCHMARK(BM_WriteContestFile)->Unit(benchmark::kMicrosecond);

// The text of the file alone, without recomputation and without touching the disk.
void BM_FormatContestFile(benchmark::State& bench) {
    const ContestState& state = *Contest().state;
    std::string bytes;
    for (auto _ : bench) {
        const FileStatus status = FormatContestFile(state, " QM7 - 16.12.26 10:30:00", bytes);
        if (!status)
            bench.SkipWithError(status.message.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FormatContestFile)->Unit(benchmark::kMicrosecond);

void BM_LoadContestFile(benchmark::State& bench) {
    FullContest& contest = Contest();
    if (!WriteContestFile(*contest.state))
        bench.SkipWithError("write failed");
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = contest.state->Config;
    for (auto _ : bench) {
        const FileStatus status = LoadContestFile(*state, contest.path);
        if (!status)
            bench.SkipWithError(status.message.c_str());
        benchmark::DoNotOptimize(state->ParticipantCount);
    }
}
BENCHMARK(BM_LoadContestFile)->Unit(benchmark::kMicrosecond);

void BM_ParseContestFile(benchmark::State& bench) {
    FullContest& contest = Contest();
    if (!WriteContestFile(*contest.state))
        bench.SkipWithError("write failed");
    std::string bytes;
    ReadWholeFile(QString::fromStdString(contest.path), bytes);
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = contest.state->Config;
    for (auto _ : bench) {
        const FileStatus status = ParseContestFile(*state, bytes);
        if (!status)
            bench.SkipWithError(status.message.c_str());
        benchmark::DoNotOptimize(state->ParticipantCount);
    }
}
BENCHMARK(BM_ParseContestFile)->Unit(benchmark::kMicrosecond);

// The floor for saving: the same bytes written plainly to a file in the same folder.
void BM_PlainWriteOfTheSameBytes(benchmark::State& bench) {
    FullContest& contest = Contest();
    if (!WriteContestFile(*contest.state))
        bench.SkipWithError("write failed");
    std::string bytes;
    ReadWholeFile(QString::fromStdString(contest.path), bytes);
    const QString target = contest.dir.filePath("roh.dat");
    for (auto _ : bench) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size())) {
            bench.SkipWithError("plain write failed");
        }
        file.close();
    }
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// The same bytes through the atomic save alone (temporary file, flush to disk, rename):
// what the safe save costs beyond the plain write.
void BM_AtomicSaveOfTheSameBytes(benchmark::State& bench) {
    FullContest& contest = Contest();
    if (!WriteContestFile(*contest.state))
        bench.SkipWithError("write failed");
    std::string bytes;
    ReadWholeFile(QString::fromStdString(contest.path), bytes);
    const QString target = contest.dir.filePath("sicher.dat");
    for (auto _ : bench) {
        const FileStatus status = SaveFileAtomically(target, bytes, "sicher.dat");
        if (!status)
            bench.SkipWithError(status.message.c_str());
    }
}
BENCHMARK(BM_AtomicSaveOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
