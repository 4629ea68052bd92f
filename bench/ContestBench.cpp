// The largest contest the program holds (50 participants, 15 items, 5 judges, build
// judging, 3 compulsory and 3 free rounds, catalogues loaded): recomputing it, the lists
// of the judges' analysis and of the firmness of the placings, saving (the first save
// after opening, a save after one edit) and loading its file, and, as the floor for
// saving, a plain write of the same bytes. The output ends with the ratios and with each
// action's median against one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "AtomicSave.h"
#include "BenchRatios.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "FullSizeContest.h"
#include "JudgeAnalysis.h"
#include "MemorySetup.h"
#include "PlacingFirmness.h"
#include "ScoreComputation.h"

namespace {

using namespace qm7;

// The full contest, computed, with its file in a temporary folder.
struct FullContest {
    QTemporaryDir dir;
    std::unique_ptr<ContestState> state = std::make_unique<ContestState>();
    std::string path;

    FullContest() {
        AllocateParticipants(*state);
        fullsize::SetConfiguration(state->Config);
        fullsize::SetCatalogues(*state);
        state->SheetInput.CompulsoryRoundsFlown = 3;
        state->SheetInput.FreeRoundsFlown = 3;
        fullsize::FillParticipants(*state);
        RecomputeAllParticipants(*state);
        path = FileSystemPath(dir.filePath("voll.dat"));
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

// The list "Punktwerter-Auswertung", lines included (one frame is 16 ms).
void BM_JudgeAnalysisList(benchmark::State& bench) {
    const ContestState& state = *Contest().state;
    for (auto _ : bench) {
        const RankingList list = JudgeAnalysisList(state);
        benchmark::DoNotOptimize(list.lines.data());
    }
}
BENCHMARK(BM_JudgeAnalysisList)->Unit(benchmark::kMicrosecond);

// The list "Platzierungen prüfen": the table recomputed with every judge and with each
// of the five left out, lines included.
void BM_PlacingFirmnessList(benchmark::State& bench) {
    const ContestState& state = *Contest().state;
    for (auto _ : bench) {
        const RankingList list = PlacingFirmnessList(state);
        benchmark::DoNotOptimize(list.lines.data());
    }
}
BENCHMARK(BM_PlacingFirmnessList)->Unit(benchmark::kMicrosecond);

// The first save after the file was opened: the table as the load left it (a contest
// of its own, so that the loads leave the other benchmarks' table alone).
void BM_SaveAfterOpening(benchmark::State& bench) {
    FullContest& contest = Contest();
    auto state = std::make_unique<ContestState>(*contest.state);
    const std::string path = FileSystemPath(contest.dir.filePath("geoeffnet.dat"));
    state->ContestFileName = path;
    if (!SaveContestFile(*state))
        bench.SkipWithError("write failed");
    for (auto _ : bench) {
        bench.PauseTiming();
        const FileStatus loaded = LoadContestFile(*state, path);
        bench.ResumeTiming();
        if (!loaded)
            bench.SkipWithError(loaded.message.c_str());
        const FileStatus status = SaveContestFile(*state);
        if (!status)
            bench.SkipWithError(status.message.c_str());
    }
}
BENCHMARK(BM_SaveAfterOpening)->Unit(benchmark::kMicrosecond);

// The save of an unchanged table, again.
void BM_WriteContestFile(benchmark::State& bench) {
    ContestState& state = *Contest().state;
    for (auto _ : bench) {
        const FileStatus status = SaveContestFile(state);
        if (!status)
            bench.SkipWithError(status.message.c_str());
    }
    bench.counters["bytes"] =
        static_cast<double>(QFileInfo(Contest().dir.filePath("voll.dat")).size());
}
BENCHMARK(BM_WriteContestFile)->Unit(benchmark::kMicrosecond);

// The usual save while judging: one point of one participant changed since the last save.
void BM_WriteContestFileAfterOnePointChanged(benchmark::State& bench) {
    ContestState& state = *Contest().state;
    int n = 0;
    for (auto _ : bench) {
        n = n % 50 + 1;
        double& points = state.Participants[n].Compulsory[1].Points[1][1];
        points = points == 5.0 ? 5.5 : 5.0;
        const FileStatus status = SaveContestFile(state);
        if (!status)
            bench.SkipWithError(status.message.c_str());
    }
}
BENCHMARK(BM_WriteContestFileAfterOnePointChanged)->Unit(benchmark::kMicrosecond);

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
    if (!SaveContestFile(*contest.state))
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
    if (!SaveContestFile(*contest.state))
        bench.SkipWithError("write failed");
    const std::string bytes = ReadWholeFile(QString::fromStdString(contest.path)).value_or("");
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
    if (!SaveContestFile(*contest.state))
        bench.SkipWithError("write failed");
    const std::string bytes = ReadWholeFile(QString::fromStdString(contest.path)).value_or("");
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
    if (!SaveContestFile(*contest.state))
        bench.SkipWithError("write failed");
    const std::string bytes = ReadWholeFile(QString::fromStdString(contest.path)).value_or("");
    const QString target = contest.dir.filePath("sicher.dat");
    for (auto _ : bench) {
        const FileStatus status = SaveFileAtomically(target, bytes, "sicher.dat");
        if (!status)
            bench.SkipWithError(status.message.c_str());
    }
}
BENCHMARK(BM_AtomicSaveOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// One frame of the screen: what a user perceives as an answer at once.
constexpr double FrameMilliseconds = 16.0;

}  // namespace

int main(int argc, char** argv) {
    qm7::KeepLargeBuffersOnTheHeap();  // as the program does
    return qm7::bench::RunWithRatios(
        argc, argv,
        {{"save / atomic write of the same bytes", "BM_WriteContestFile",
          "BM_AtomicSaveOfTheSameBytes", 1.3},
         {"save after one point changed / atomic write of the same bytes",
          "BM_WriteContestFileAfterOnePointChanged", "BM_AtomicSaveOfTheSameBytes", 0},
         {"formatting the file / atomic write of the same bytes", "BM_FormatContestFile",
          "BM_AtomicSaveOfTheSameBytes", 0.3},
         {"atomic write / plain write of the same bytes", "BM_AtomicSaveOfTheSameBytes",
          "BM_PlainWriteOfTheSameBytes", 0}},
        {{"first save after opening", "BM_SaveAfterOpening", FrameMilliseconds},
         {"save after one point changed", "BM_WriteContestFileAfterOnePointChanged",
          FrameMilliseconds},
         {"save of the unchanged table", "BM_WriteContestFile", FrameMilliseconds},
         {"loading the file", "BM_LoadContestFile", FrameMilliseconds},
         {"recomputing all participants", "BM_RecomputeAllParticipants", FrameMilliseconds},
         {"list of the judges' analysis", "BM_JudgeAnalysisList", FrameMilliseconds},
         {"list of the firmness of the placings", "BM_PlacingFirmnessList", FrameMilliseconds}});
}
