// A main() for benchmarks whose goal is a ratio against a baseline measured in
// the same run: runs every benchmark, then prints each ratio with its target.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace wexftp::bench {

struct Ratio {
    std::string measured;
    std::string baseline;
    double target; // the measured time should stay within target x baseline
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    const std::map<std::string, double>& times() const { return times_; }

private:
    std::map<std::string, double> times_;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& r : ratios) {
        const auto m = reporter.times().find(r.measured);
        const auto b = reporter.times().find(r.baseline);
        if (m == reporter.times().end() || b == reporter.times().end() || b->second <= 0) continue;
        const double ratio = m->second / b->second;
        std::printf("ratio %s / %s = %.2fx (target <= %.2fx): %s\n", r.measured.c_str(), r.baseline.c_str(),
                    ratio, r.target, ratio <= r.target ? "met" : "MISSED");
    }
    return 0;
}

} // namespace wexftp::bench
