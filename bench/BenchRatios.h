// A console report that ends with the ratios of the benchmarks to their floors: each
// benchmark's median real time (its only time without repetitions) over its floor's,
// named, with its target where there is one.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qm7::bench {

struct Ratio {
    const char* name;      // what is compared, as printed
    const char* measured;  // benchmark names
    const char* floor;
    double target;  // the ratio not to exceed; 0: none
};

// A time of its own, not a ratio: a benchmark's median, against a limit in milliseconds
// where there is one (0: none).
struct Limit {
    const char* name;
    const char* measured;
    double milliseconds;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::vector<Ratio> ratios, std::vector<Limit> limits)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular),
          ratios_(std::move(ratios)),
          limits_(std::move(limits)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.str();
            if (!median && medians_.count(name) != 0)
                continue;
            seconds_[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                medians_[name] = true;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const Ratio& ratio : ratios_) {
            const auto measured = seconds_.find(ratio.measured);
            const auto floor = seconds_.find(ratio.floor);
            if (measured == seconds_.end() || floor == seconds_.end() || floor->second <= 0)
                continue;
            const double value = measured->second / floor->second;
            std::printf("ratio %-52s %6.2f", ratio.name, value);
            if (ratio.target > 0)
                std::printf("   target <= %.2f: %s", ratio.target,
                            value <= ratio.target ? "met" : "NOT met");
            std::printf("\n");
        }
        for (const Limit& limit : limits_) {
            const auto measured = seconds_.find(limit.measured);
            if (measured == seconds_.end())
                continue;
            const double ms = measured->second * 1e3;
            std::printf("time  %-52s %6.2f ms", limit.name, ms);
            if (limit.milliseconds > 0)
                std::printf("   target <= %.2f ms: %s", limit.milliseconds,
                            ms <= limit.milliseconds ? "met" : "NOT met");
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> ratios_;
    std::vector<Limit> limits_;
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

// Runs the benchmarks chosen on the command line and prints the ratios at the end.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios,
                         std::vector<Limit> limits = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(ratios), std::move(limits));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace qm7::bench
