// Writing and reading one settings file, against a safe replace done by hand
// with plain system calls (a new file beside the old one, write, flush, close,
// rename over the old one) and a plain read of the same 10322 bytes: the
// durability the writer gives, at its least cost. Measured on the disk, where
// the flush dominates, and on a RAM-backed folder, where the flush costs
// nothing and the library's own overhead shows.
#include "file/settings_file.h"

#include "model/unit_param.h"

#include "bench_ratio.h"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum Folder { onDisk, inRam };

fs::path folder(Folder where)
{
    static const fs::path dirs[] = {
        fs::temp_directory_path() / ("wexftp_bench_" + std::to_string(::getpid())),
        fs::path("/dev/shm") / ("wexftp_bench_" + std::to_string(::getpid())),
    };
    fs::create_directories(dirs[where]);
    return dirs[where];
}

void WriteReadSettingsFile(benchmark::State& state, Folder where)
{
    FtpClientUnitParam rec = wexftp::defaultRecord();
    rec.functionSwitch = 1;
    FtpClientUnitParam back;
    const fs::path path = folder(where) / "unit.fcb";
    for (auto _ : state) {
        if (wexftp::writeSettingsFile(path, rec) != wexftp::kFileOk) state.SkipWithError("write failed");
        if (wexftp::readSettingsFile(path, back) != wexftp::kFileOk) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(back.functionSwitch);
    }
}

bool writeAll(int fd, const wexftp::SettingsFileBytes& bytes)
{
    return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

void SafeReplaceByHand(benchmark::State& state, Folder where)
{
    const wexftp::SettingsFileBytes bytes = wexftp::encodeSettingsFile(wexftp::defaultRecord());
    wexftp::SettingsFileBytes back;
    const fs::path dir = folder(where);
    const fs::path path = dir / "raw.fcb";
    const fs::path temp = dir / ".raw.fcb.tmp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        bool ok = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
        ok = fd >= 0 && ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ok = ok && fd >= 0 && ::read(fd, back.data(), back.size()) == static_cast<ssize_t>(back.size());
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("safe replace by hand failed");
        benchmark::DoNotOptimize(back[58]);
    }
}

BENCHMARK_CAPTURE(WriteReadSettingsFile, disk, onDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SafeReplaceByHand, disk, onDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteReadSettingsFile, ram, inRam)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SafeReplaceByHand, ram, inRam)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const int rc =
        wexftp::bench::runWithRatios(argc, argv,
                                     {{"WriteReadSettingsFile/disk", "SafeReplaceByHand/disk", 1.2},
                                      {"WriteReadSettingsFile/ram", "SafeReplaceByHand/ram", 1.5}});
    std::error_code ec;
    fs::remove_all(folder(onDisk), ec);
    fs::remove_all(folder(inRam), ec);
    return rc;
}
