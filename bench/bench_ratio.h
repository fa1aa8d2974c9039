// A main() for benchmarks whose goal is a ratio against a baseline measured in
// the same run: runs every benchmark, then prints each ratio with its target.
// By default the benchmarks run as interleaved repetitions and each ratio is
// taken of the medians, so that a drift of the machine's load falls on both
// sides alike. Flags given on the command line come later and win.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace wexftp::bench {

struct Ratio {
    std::string measured;
    std::string baseline;
    double target; // the measured time should stay within target x baseline; 0: for information only
    // CPU time suits work that only computes: it leaves out the time the
    // machine's other load takes the processor away.
    enum class Time { real, cpu } time = Time::real;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            if (run.run_type == Run::RT_Iteration)
                lastRun_[run.run_name.str()] = t;
            else if (run.aggregate_name == "median")
                median_[run.run_name.str()] = t;
        }
    }

    // The median of the repetitions, or the one run; nullptr when it did not run.
    const Times* times(const std::string& name) const
    {
        if (const auto m = median_.find(name); m != median_.end()) return &m->second;
        const auto r = lastRun_.find(name);
        return r != lastRun_.end() ? &r->second : nullptr;
    }

private:
    std::map<std::string, Times> lastRun_;
    std::map<std::string, Times> median_;
};

struct RunOptions {
    int repetitions = 31;
    const char* minTime = "0.02"; // seconds per repetition: short, so that the sides alternate often
};

// Neither side of a ratio may pay for the pages the other gave back: glibc
// keeps freed memory in the process instead of trimming the heap or unmapping
// large blocks, whichever benchmark ran before.
inline void fixHeapState()
{
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    ::mallopt(M_TOP_PAD, 64 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, RunOptions options = {})
{
    fixHeapState();
    std::vector<std::string> flags{"--benchmark_repetitions=" + std::to_string(options.repetitions),
                                   "--benchmark_enable_random_interleaving=true",
                                   "--benchmark_report_aggregates_only=true",
                                   std::string("--benchmark_min_time=") + options.minTime};
    std::vector<char*> args{argv[0]};
    for (std::string& f : flags) args.push_back(f.data());
    args.insert(args.end(), argv + 1, argv + argc);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The console reporter's last colour reset has no line end of its own.
    std::printf("\n");
    for (const Ratio& r : ratios) {
        const RatioReporter::Times* m = reporter.times(r.measured);
        const RatioReporter::Times* b = reporter.times(r.baseline);
        if (!m || !b) continue;
        const bool cpu = r.time == Ratio::Time::cpu;
        const double baseline = cpu ? b->cpu : b->real;
        if (baseline <= 0) continue;
        const double ratio = (cpu ? m->cpu : m->real) / baseline;
        if (r.target <= 0) {
            std::printf("ratio %s / %s = %.2fx (for information)\n", r.measured.c_str(), r.baseline.c_str(),
                        ratio);
            continue;
        }
        std::printf("ratio %s / %s = %.2fx (target <= %.2fx): %s\n", r.measured.c_str(), r.baseline.c_str(),
                    ratio, r.target, ratio <= r.target ? "met" : "MISSED");
    }
    return 0;
}

} // namespace wexftp::bench
