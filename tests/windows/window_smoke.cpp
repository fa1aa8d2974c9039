// The settings window through the DLL, as a host opens it: dllFTPClientShowDlg
// on a unit, the function switch turned on by its mnemonic (Alt+F), a click on
// OK, and dllFTPClientGetData gives the edit back. The keys come as real input
// (SendInput) from a second thread while the export runs the window's loop.
// Enter cannot stand for OK: the server grid, which has the focus, takes it.
// Usage: window_smoke DLL. Exits 0 when every check holds.
#include "WexFTPClient.h"
#include "desktop_input.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using SetGFunctionFn = void(WEXFTP_CALL*)(FtpHostResolver);
using SetDataFn = void(WEXFTP_CALL*)(FtpClientUnitMap**, FtpClientUnitNames**, int32_t, int32_t, int32_t);
using GetDataFn = void(WEXFTP_CALL*)(FtpClientUnitMap**);
using ShowDlgFn = int32_t(WEXFTP_CALL*)(int32_t, int32_t);

intptr_t WEXFTP_CALL noServices(int32_t) { return 0; }

template <class Fn> Fn lookUp(HMODULE dll, const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

// The user's part: wait for the window, turn the switch on, press OK.
void drive(std::atomic<int>& stage)
{
    HWND window = wexftp::test::waitForSettingsWindow(std::chrono::seconds(30));
    if (!window) return;
    stage = 1;
    SetForegroundWindow(window);
    Sleep(1000);
    wexftp::test::press('F', VK_MENU);
    Sleep(1000);
    stage = 2;
    wexftp::test::clickOk(window);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DLL\n", argv[0]);
        return 2;
    }
    HMODULE dll = LoadLibraryA(argv[1]);
    if (!dll) {
        std::fprintf(stderr, "cannot load %s: error %lu\n", argv[1], GetLastError());
        return 1;
    }
    const auto setGFunction = lookUp<SetGFunctionFn>(dll, "dllFTPClientSetGFunction");
    const auto setData = lookUp<SetDataFn>(dll, "dllFTPClientSetData");
    const auto getData = lookUp<GetDataFn>(dll, "dllFTPClientGetData");
    const auto showDlg = lookUp<ShowDlgFn>(dll, "dllFTPClientShowDlg");
    if (!setGFunction || !setData || !getData || !showDlg) {
        std::fprintf(stderr, "missing exports\n");
        return 1;
    }
    setGFunction(noServices);
    FtpClientUnitMap units;
    units[1].record.functionSwitch = 0;
    FtpClientUnitNames names{"\xB5\xA5\xD4\xAA 1"}; // 单元 1 in GBK
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* n = &names;
    setData(&u, &n, 0, 0, -1);

    std::atomic<int> stage{0};
    std::thread user([&] { drive(stage); });
    const int32_t result = showDlg(0, 1);
    user.join();

    FtpClientUnitMap back;
    back[1];
    FtpClientUnitMap* b = &back;
    getData(&b);
    int failures = 0;
    const auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what);
            ++failures;
        }
    };
    check(stage.load() == 2, "the window opened and took the keys");
    check(result == 1, "OK ends the window with 1");
    check(back[1].record.functionSwitch == 1, "GetData gives the switch turned on");
    FtpClientUnitParam expected = units[1].record;
    expected.functionSwitch = 1;
    check(std::memcmp(&back[1].record, &expected, sizeof expected) == 0, "nothing else changed");
    if (failures) return 1;
    std::printf("window_smoke: opened, edited, OK, GetData returned the edit\n");
    return 0;
}
