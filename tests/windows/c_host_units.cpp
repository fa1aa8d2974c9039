/*
 * Passes two unit records through the DLL and compares what comes back byte for byte. Exports are
 * looked up by name, and the resolver is set before any data goes in. The result counts the
 * records that differ; a missing export also gives 1.
 */
#include "c_host_units.h"

#include "WexFTPClient.h"

#include <cstdio>
#include <cstring>

namespace {

using SetGFunctionFn = void(WEXFTP_CALL*)(FtpHostResolver);
using SetDataFn = void(WEXFTP_CALL*)(FtpClientUnitMap**, FtpClientUnitNames**, int32_t, int32_t, int32_t);
using GetDataFn = void(WEXFTP_CALL*)(FtpClientUnitMap**);

intptr_t WEXFTP_CALL noServices(int32_t) { return 0; }

template <class Fn> Fn lookUp(HMODULE dll, const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

} // namespace

extern "C" int exchangeUnits(HMODULE dll)
{
    const auto setGFunction = lookUp<SetGFunctionFn>(dll, "dllFTPClientSetGFunction");
    const auto setData = lookUp<SetDataFn>(dll, "dllFTPClientSetData");
    const auto getData = lookUp<GetDataFn>(dll, "dllFTPClientGetData");
    if (!setGFunction || !setData || !getData) return 1;
    setGFunction(noServices);
    FtpClientUnitMap units;
    for (const int n : {4, 2}) {
        units[n].record.functionSwitch = 1;
        // The index follows the unit number, so units 2 and 4 differ here as well as in the
        // address, and records returned under each other's number fail the comparison.
        units[n].record.fileTransBlock.entries[n].deviceType = 0x30;
        std::strcpy(units[n].record.serverBlock.servers[1].address, n == 2 ? "10.0.0.2" : "ftp.example");
    }
    FtpClientUnitNames names{"\xB6\xFE", "\xCB\xC4"}; // 二, 四 in GBK
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* nm = &names;
    setData(&u, &nm, 0, 0, -1);

    FtpClientUnitMap back;
    // Indexing creates the entry, so both units exist in the map before getData receives it.
    back[2];
    back[4];
    FtpClientUnitMap* b = &back;
    getData(&b);
    int failures = 0;
    for (const int n : {2, 4}) {
        if (std::memcmp(&back[n].record, &units[n].record, sizeof(FtpClientUnitParam)) != 0) {
            std::fprintf(stderr, "record of unit %d did not come back unchanged\n", n);
            ++failures;
        }
    }
    return failures;
}
