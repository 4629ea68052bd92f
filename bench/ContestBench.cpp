// The largest contest the program holds (50 participants, 15 items, 5 judges, build
// judging, 3 compulsory and 3 free rounds, catalogues loaded): recomputing it, the lists
// of the judges' analysis and of the firmness of the placings, saving and loading its
// file, and, as the floor for saving, a plain write of the same bytes.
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

// The list "Punktrichter-Auswertung", lines included (one frame is 16 ms).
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

// The usual save while judging: one point of one participant changed since the last save
// (a block written anew, the others as written before).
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
          "BM_PlainWriteOfTheSameBytes", 0}});
}
