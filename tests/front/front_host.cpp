// A host built against the front alone, as a host built with another compiler
// or C++ library is: its own containers go through the front's container
// exports to the library and back, and the letters are made. Plain C++14.
// On Windows "--window" also opens the settings window through the front and
// closes it as a user would. Exits 0 when every check holds.
#include "WexFTPClient.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#if defined(_WIN32)
#include <windows.h>

#include <thread>
#else
#include <dlfcn.h>
#endif

namespace {

int failures = 0;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

intptr_t WEXFTP_CALL noServices(int32_t) { return 0; }

FtpClientUnitParam recordOf(int number)
{
    FtpClientUnitParam rec;
    FtpMakeDefaultUnitParam(&rec);
    rec.functionSwitch = 1;
    const std::string address = "10.0.0." + std::to_string(number);
    std::memcpy(rec.serverBlock.servers[0].address, address.c_str(), address.size());
    FtpFileTransSetting& e = rec.fileTransBlock.entries[0];
    e.enableFlag = 1;
    e.transferFlags = 0x10; // device values, PUT, server 0
    e.deviceType = 0x30;    // a host code the library keeps as another
    e.deviceNumber = static_cast<uint32_t>(number);
    e.continuousCount = 1;
    std::strcpy(e.destinationPath, "/out");
    return rec;
}

bool same(const FtpClientUnitParam& a, const FtpClientUnitParam& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The host's map, attached values its own.
FtpClientUnitMap hostUnits(int first, int second, int third)
{
    FtpClientUnitMap units;
    const int numbers[3] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        FtpClientUnitData& unit = units[numbers[i]];
        unit.record = recordOf(numbers[i]);
        unit.attachedNumber = static_cast<int16_t>(numbers[i]);
        unit.attachedText = "unit " + std::to_string(numbers[i]);
        unit.attachedValues[0] = -numbers[i];
    }
    return units;
}

void exchangeUnits()
{
    FtpClientUnitMap units = hostUnits(7, 2, 5);
    FtpClientUnitNames names;
    names.push_back("\xB6\xFE"); // 二, 五, 七 in GBK, in the map's order
    names.push_back("\xCE\xE5");
    names.push_back("\xC6\xDF");
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* n = &names;
    dllFTPClientSetData(&u, &n, 0, 0, 3);

    FtpClientUnitMap back;
    const int numbers[3] = {2, 5, 7};
    for (int i = 0; i < 3; ++i) {
        back[numbers[i]].record.functionSwitch = 0;
        back[numbers[i]].attachedText = "kept";
    }
    FtpClientUnitMap* b = &back;
    dllFTPClientGetData(&b);
    for (FtpClientUnitMap::const_iterator it = back.begin(); it != back.end(); ++it) {
        check(same(it->second.record, units[it->first].record), "a record comes back as the host gave it");
        check(it->second.attachedText == "kept", "the host's attached values stay");
    }

    FtpClientUnitMap fewer;
    fewer[2].record.functionSwitch = 9;
    FtpClientUnitMap* f = &fewer;
    dllFTPClientGetData(&f);
    check(fewer[2].record.functionSwitch == 9, "a map of another size is left as it was");

    dllFTPClientSetData(NULL, NULL, 0, 0, 0);
    FtpClientUnitMap none;
    FtpClientUnitMap* nn = &none;
    dllFTPClientGetData(&nn);
    check(none.empty(), "no units after a null map");
    dllFTPClientSetData(&u, &n, 0, 0, 3);
}

void makeLetters()
{
    const FtpClientUnitParam rec = recordOf(1);
    FtpLetter detail[FTP_FILE_TRANS_COUNT];
    std::memset(detail, 0, sizeof detail);
    check(dllFTPClientGetDetailLetters(0, &rec, 0, detail) == 1, "detail letters made");
    check(detail[0].size > 1 && detail[0].text != NULL, "the enabled entry has a detail text");
    dllFTPClientReleaseDetailLetters(detail);
    check(detail[0].text == NULL, "released");

    FtpFileTransPrintLetters print[FTP_FILE_TRANS_COUNT];
    std::memset(print, 0, sizeof print);
    check(dllFTPClientGetPrintLetters(0, &rec, 0, print) == 1, "print letters made");
    check(print[0].destination.size > 1 && print[0].destination.text != NULL,
          "the destination's print letter");
    dllFTPClientReleasePrintLetters(print);
    check(dllFTPClientGetPrintLetters(0, NULL, 0, print) == 0, "no record, no letters");
}

#if !defined(_WIN32)
// The host's names are the front's, and the library's names stay out of the
// process's global scope, so the one cannot bind to the other's.
void checkBindings()
{
    Dl_info info;
    std::memset(&info, 0, sizeof info);
    const bool found = dladdr(reinterpret_cast<void*>(&dllFTPClientSetData), &info) != 0 && info.dli_fname;
    check(found && std::strstr(info.dli_fname, "libWexFTPClient.so") != NULL, "the host calls the front");
    check(dlsym(RTLD_DEFAULT, "dllFTPClientSetUnits") == NULL, "the library's names are not global");
#if defined(_LIBCPP_VERSION)
    std::printf("host and front on libc++ %d\n", _LIBCPP_VERSION);
#endif
}
#endif

#if defined(_WIN32)
// The user's part, on a thread of its own: waits for the settings window of
// this process and closes it.
void closeTheWindow(bool& seen)
{
    for (int i = 0; i < 600 && !seen; ++i) {
        HWND w = FindWindowW(NULL, L"FTP\u5BA2\u6237\u7AEF\u8BBE\u5B9A\u5DE5\u5177"); // FTP客户端设定工具
        DWORD process = 0;
        if (w) GetWindowThreadProcessId(w, &process);
        if (w && IsWindowVisible(w) && process == GetCurrentProcessId()) {
            seen = true;
            Sleep(500);
            PostMessageW(w, WM_CLOSE, 0, 0);
        }
        Sleep(100);
    }
}

void openTheWindow()
{
    bool seen = false;
    std::thread user(closeTheWindow, std::ref(seen));
    const int32_t result = dllFTPClientShowDlg(0, 2);
    user.join();
    check(seen, "the window opened through the front");
    check(result == 2, "closing the window answers 2");
}
#endif

} // namespace

int main(int argc, char** argv)
{
    dllFTPClientSetGFunction(noServices);
    exchangeUnits();
    makeLetters();
#if defined(_WIN32)
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) openTheWindow();
#else
    checkBindings();
    (void)argc;
    (void)argv;
#endif
    if (failures == 0) std::printf("front host: all checks hold\n");
    return failures == 0 ? 0 : 1;
}
