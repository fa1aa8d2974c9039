// The reference host reading a 1,000-unit project file, against reading the
// file's bytes alone: what is left over is the host's decoding and checking.
#include "demo/project_file.h"
#include "demo/sample_project.h"

#include "bench_ratio.h"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace wexftp::demo;

constexpr int kUnits = 1000;

const fs::path& projectPath()
{
    // Built on the first call and kept for the process, so both benchmarks read the same file; the
    // process id in its name keeps concurrent runs apart.
    static const fs::path path = [] {
        const fs::path p =
            fs::temp_directory_path() / ("wexftp_bench_" + std::to_string(::getpid()) + ".wxp");
        const Project sample = sampleProject();
        Project big;
        for (int n = 0; n < kUnits; ++n) {
            const auto& [number, data] = *std::next(sample.units.begin(), n % sample.units.size());
            // The sample's units repeat in turn, and n * 10 spreads their numbers: a unit numbered
            // 3 picked at n = 12 is stored as 123. emplace drops a number already present, which
            // would leave fewer than kUnits units and trip the count check in ReadProject.
            big.units.emplace(n * 10 + number, data);
            big.names.push_back(sample.names[static_cast<std::size_t>(n) % sample.names.size()] +
                                std::to_string(n));
        }
        std::string error;
        if (!writeProjectFile(p.string(), big, error)) std::fprintf(stderr, "%s\n", error.c_str());
        return p;
    }();
    return path;
}

void ReadProject(benchmark::State& state)
{
    // Fetched before the loop so that generating the file is not timed.
    const std::string path = projectPath().string();
    for (auto _ : state) {
        std::string error;
        auto project = readProjectFile(path, error);
        if (!project || project->units.size() != kUnits) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(project);
    }
}
BENCHMARK(ReadProject)->Unit(benchmark::kMillisecond);

void ReadBytesOnly(benchmark::State& state)
{
    const std::string path = projectPath().string();
    const auto size = static_cast<std::size_t>(fs::file_size(projectPath()));
    for (auto _ : state) {
        // Allocated anew on each pass, so the baseline's time includes obtaining and zeroing the
        // buffer as well as the system calls.
        std::string bytes(size, '\0');
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // One read must deliver the whole file; a short count is treated as a failure.
        const bool ok = fd >= 0 && ::read(fd, bytes.data(), size) == static_cast<ssize_t>(size);
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(ReadBytesOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const int rc = wexftp::bench::runWithRatios(argc, argv, {{"ReadProject", "ReadBytesOnly", 6.0}});
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, so the exit
    // code stays that of the run.
    fs::remove(projectPath(), ec);
    return rc;
}
