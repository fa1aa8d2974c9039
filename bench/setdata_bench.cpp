// Handing 1,000 units to the library and taking them back, against copying
// the same records into a fresh map of the same type.
#include "WexFTPClient.h"

#include "bench_ratio.h"

#include <cstring>
#include <string>

namespace {

constexpr int kUnits = 1000;

struct Project {
    FtpClientUnitMap units;
    FtpClientUnitNames names;

    Project()
    {
        for (int n = 0; n < kUnits; ++n) {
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

const Project& project()
{
    static const Project p;
    return p;
}

void SetDataGetData(benchmark::State& state)
{
    FtpClientUnitMap units = project().units;
    FtpClientUnitNames names = project().names;
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* n = &names;
    for (auto _ : state) {
        dllFTPClientSetData(&u, &n, 0, 0, 0);
        dllFTPClientGetData(&u);
        benchmark::DoNotOptimize(units.begin()->second.record.functionSwitch);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(SetDataGetData)->Unit(benchmark::kMillisecond);

void CopyIntoFreshMap(benchmark::State& state)
{
    const FtpClientUnitMap& units = project().units;
    for (auto _ : state) {
        FtpClientUnitMap fresh;
        for (const auto& entry : units) fresh.emplace_hint(fresh.end(), entry);
        benchmark::DoNotOptimize(fresh.begin()->second.record.functionSwitch);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(CopyIntoFreshMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return wexftp::bench::runWithRatios(argc, argv, {{"SetDataGetData", "CopyIntoFreshMap", 2.0}});
}
