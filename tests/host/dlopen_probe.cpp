// A minimal host: knows only the public header, loads the library given on the
// command line, finds every export by name and hands records there and back.
#include "WexFTPClient.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

const char* const kExports[] = {
    "dllFTPClientSetGFunction",     "dllFTPClientSetData",
    "dllFTPClientGetData",          "dllFTPClientShowDlg",
    "dllFTPClientGetPrintLetters",  "dllFTPClientReleasePrintLetters",
    "dllFTPClientGetDetailLetters", "dllFTPClientReleaseDetailLetters",
};

using SetDataFn = void(WEXFTP_CALL*)(FtpClientUnitMap**, FtpClientUnitNames**, int32_t, int32_t, int32_t);
using GetDataFn = void(WEXFTP_CALL*)(FtpClientUnitMap**);
using SetGFunctionFn = void(WEXFTP_CALL*)(FtpHostResolver);

// Answers 0 for every number, which the library takes as the end of the services, so the probe
// runs with an empty service table.
intptr_t WEXFTP_CALL noServices(int32_t) { return 0; }

// Gives a null pointer when the export is missing; main checks for that before it calls anything.
template <class Fn> Fn lookUp(void* library, const char* name)
{
    return reinterpret_cast<Fn>(dlsym(library, name));
}

} // namespace

// Returns 0 when all went well, 1 when loading or a check failed, and 2 for wrong usage.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    // RTLD_NOW resolves all symbols here, so an unresolved function fails the load instead of a
    // later call.
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    int failures = 0;
    for (const char* name : kExports) {
        if (!dlsym(library, name)) {
            std::fprintf(stderr, "missing export %s\n", name);
            ++failures;
        }
    }
    auto setGFunction = lookUp<SetGFunctionFn>(library, "dllFTPClientSetGFunction");
    auto setData = lookUp<SetDataFn>(library, "dllFTPClientSetData");
    auto getData = lookUp<GetDataFn>(library, "dllFTPClientGetData");
    if (setGFunction && setData && getData) {
        setGFunction(noServices);
        FtpClientUnitMap units;
        for (int n : {4, 2}) {
            FtpMakeDefaultUnitParam(&units[n].record);
            units[n].record.functionSwitch = 1;
            // 0x30 is a host device code that the session holds as 19. Getting it back unchanged
            // shows that both conversions ran.
            units[n].record.fileTransBlock.entries[n].deviceType = 0x30;
            std::strcpy(units[n].record.serverBlock.servers[1].address, n == 2 ? "10.0.0.2" : "ftp.example");
        }
        // Names go by ascending unit number, so the first belongs to unit 2 although unit 4 was
        // filled first.
        FtpClientUnitNames names{"二", "四"};
        FtpClientUnitMap* u = &units;
        FtpClientUnitNames* nm = &names;
        setData(&u, &nm, 0, 0, -1);

        // GetData fills the units it finds in the map, so both keys must exist beforehand.
        FtpClientUnitMap back;
        back[2];
        back[4];
        FtpClientUnitMap* b = &back;
        getData(&b);
        for (int n : {2, 4}) {
            if (std::memcmp(&back[n].record, &units[n].record, sizeof(FtpClientUnitParam)) != 0) {
                std::fprintf(stderr, "record of unit %d did not come back unchanged\n", n);
                ++failures;
            }
        }
    } else {
        // Counts the round trip that could not run, besides the missing export: without
        // dllFTPClientGetData the total is 2.
        ++failures;
    }
    dlclose(library);
    std::printf("%s: %d failure(s)\n", argv[0], failures);
    return failures == 0 ? 0 : 1;
}
