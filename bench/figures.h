#pragma once
// Every benchmark program prints its figures beside their budgets under Google Benchmark's table.
#include <benchmark/benchmark.h>
#include <functional>
#include <utility>
#include <vector>

namespace figures {
using Run = benchmark::BenchmarkReporter::Run;

// A run's real time in seconds, whatever unit it was shown in.
inline double Seconds(const Run& r) { return r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit); }

// Runs the benchmarks. `each` sees every timed run (with repetitions, of the aggregates only the
// median: spreads are not times); `after` prints figures gathered over several runs.
inline int Main(int argc, char** argv, std::function<void(const Run&)> each, const std::function<void()>& after = {}) {
    struct Reporter : benchmark::ConsoleReporter {
        std::function<void(const Run&)> each;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs) {
                bool skip = r.run_type == Run::RT_Aggregate ? r.aggregate_name != "median" : r.iterations == 0;
                if (!skip && each) each(r);
            }
        }
    };
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    reporter.each = std::move(each);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (after) after();
    return 0;
}
}  // namespace figures
