// Writing and reading one settings file, against writing and reading the same
// 10322 bytes with plain system calls. The writer flushes its file to the disk
// before it replaces the old one, so the fair baseline flushes too; the one
// without the flush is printed as well.
#include "file/settings_file.h"

#include "model/unit_param.h"

#include "bench_ratio.h"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path benchFile(const char* name)
{
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("wexftp_bench_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir / name;
}

void WriteReadSettingsFile(benchmark::State& state)
{
    FtpClientUnitParam rec = wexftp::defaultRecord();
    rec.functionSwitch = 1;
    FtpClientUnitParam back;
    const fs::path path = benchFile("unit.fcb");
    for (auto _ : state) {
        if (wexftp::writeSettingsFile(path, rec) != wexftp::kFileOk) state.SkipWithError("write failed");
        if (wexftp::readSettingsFile(path, back) != wexftp::kFileOk) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(back.functionSwitch);
    }
}
BENCHMARK(WriteReadSettingsFile)->Unit(benchmark::kMicrosecond);

void rawWriteRead(benchmark::State& state, bool flush)
{
    const wexftp::SettingsFileBytes bytes = wexftp::encodeSettingsFile(wexftp::defaultRecord());
    wexftp::SettingsFileBytes back;
    const fs::path path = benchFile(flush ? "raw_flushed.fcb" : "raw.fcb");
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (ok && flush) ok = ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ok = ok && fd >= 0 && ::read(fd, back.data(), back.size()) == static_cast<ssize_t>(back.size());
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("raw write or read failed");
        benchmark::DoNotOptimize(back[58]);
    }
}

void RawWriteReadFlushed(benchmark::State& state) { rawWriteRead(state, true); }
BENCHMARK(RawWriteReadFlushed)->Unit(benchmark::kMicrosecond);

void RawWriteRead(benchmark::State& state) { rawWriteRead(state, false); }
BENCHMARK(RawWriteRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const int rc = wexftp::bench::runWithRatios(argc, argv,
                                                {{"WriteReadSettingsFile", "RawWriteReadFlushed", 1.5},
                                                 {"WriteReadSettingsFile", "RawWriteRead", 1.5}});
    std::error_code ec;
    fs::remove_all(benchFile("x").parent_path(), ec);
    return rc;
}
