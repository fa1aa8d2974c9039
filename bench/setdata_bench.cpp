// Handing a project's units to the library and taking them back, against what
// no hand-over can avoid: one copy of the records (and names) into a kept map
// of the same type and one copy of the records back out. Measured at several
// project sizes, so that a cost growing with the size shows as a growing ratio.
#include "WexFTPClient.h"

#include "bench_ratio.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {1, 100, 1000, 10000};

struct Project {
    FtpClientUnitMap units;
    FtpClientUnitNames names;

    explicit Project(int count)
    {
        for (int n = 0; n < count; ++n) {
            FtpClientUnitData& unit = units[n * 2 + 1];
            FtpMakeDefaultUnitParam(&unit.record);
            unit.record.functionSwitch = 1;
            std::memcpy(unit.record.serverBlock.servers[0].address, "192.168.0.10", 12);
            for (int e = 0; e < FTP_FILE_TRANS_COUNT; e += 3)
                unit.record.fileTransBlock.entries[e].deviceType = 0x30;
            unit.attachedText = "unit " + std::to_string(n);
            names.push_back("单元 " + std::to_string(n));
        }
    }
};

const Project& project(int count)
{
    static std::map<int, Project> projects;
    return projects.try_emplace(count, count).first->second;
}

void SetDataGetData(benchmark::State& state)
{
    const Project& p = project(static_cast<int>(state.range(0)));
    FtpClientUnitMap units = p.units;
    FtpClientUnitNames names = p.names;
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* n = &names;
    for (auto _ : state) {
        dllFTPClientSetData(&u, &n, 0, 0, 0);
        dllFTPClientGetData(&u);
        benchmark::DoNotOptimize(units.begin()->second.record.functionSwitch);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CopyInAndOut(benchmark::State& state)
{
    const Project& p = project(static_cast<int>(state.range(0)));
    FtpClientUnitMap units = p.units;
    FtpClientUnitNames names = p.names;
    FtpClientUnitMap kept;
    FtpClientUnitNames keptNames;
    for (auto _ : state) {
        kept = units;
        keptNames = names;
        benchmark::ClobberMemory();
        auto k = kept.begin();
        for (auto& entry : units) entry.second.record = (k++)->second.record;
        benchmark::DoNotOptimize(units.begin()->second.record.functionSwitch);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int size : kSizes) b->Arg(size);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(SetDataGetData)->Apply(sizes);
BENCHMARK(CopyInAndOut)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    std::vector<wexftp::bench::Ratio> ratios;
    for (const int size : kSizes) {
        const std::string arg = "/" + std::to_string(size);
        ratios.push_back({"SetDataGetData" + arg, "CopyInAndOut" + arg, 1.3});
    }
    return wexftp::bench::runWithRatios(argc, argv, ratios);
}
