// A host with a real top-level window that checks the DLL leaves its process
// as it found it: the settings window is owned by the host's window, which is
// disabled while it is open and enabled and active again after; the window
// opens twice, and once more after FreeLibrary and a new LoadLibrary; the
// current folder, the environment, the C locale, the floating-point control
// word and the console code pages stay as they were; and the DLL never calls
// a function that sets the process's DPI awareness. (Wine reports per-monitor
// awareness from the start and refuses changes, so the calls are counted: the
// DLL's import table, and what its GetProcAddress answers, lead to counters.)
// Usage: guest_host DLL. Exits 0 when every check holds.
#include "WexFTPClient.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <float.h>
#include <string>
#include <thread>

namespace {

int failures = 0;

void check(bool ok, const std::string& what)
{
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", what.c_str());
        ++failures;
    }
}

// --- counting the DLL's calls that set DPI awareness -----------------------

std::atomic<int> dpiCalls{0};

HRESULT WINAPI countSetProcessDpiAwareness(int)
{
    ++dpiCalls;
    return E_ACCESSDENIED;
}
BOOL WINAPI countSetProcessDpiAwarenessContext(HANDLE)
{
    ++dpiCalls;
    return FALSE;
}
BOOL WINAPI countSetProcessDPIAware()
{
    ++dpiCalls;
    return FALSE;
}

struct Counted {
    const char* name;
    FARPROC counter;
};

template <class Fn> FARPROC farProc(Fn fn) { return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(fn)); }

const Counted kCounted[] = {
    {"SetProcessDpiAwareness", farProc(countSetProcessDpiAwareness)},
    {"SetProcessDpiAwarenessContext", farProc(countSetProcessDpiAwarenessContext)},
    {"SetProcessDPIAware", farProc(countSetProcessDPIAware)},
};

FARPROC counterOf(const char* name)
{
    for (const Counted& c : kCounted)
        if (std::strcmp(c.name, name) == 0) return c.counter;
    return nullptr;
}

FARPROC WINAPI countingGetProcAddress(HMODULE module, LPCSTR name)
{
    // A name, not an ordinal (those fit in the low word).
    if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFF)
        if (FARPROC counter = counterOf(name)) return counter;
    return GetProcAddress(module, name);
}

// Points the DLL's import slots of the counted functions (and of
// GetProcAddress) at the counters; returns how many slots it changed.
int patchImports(HMODULE dll)
{
    auto* base = reinterpret_cast<BYTE*>(dll);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int patched = 0;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name;
         ++d) {
        const DWORD namesAt = d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk;
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + namesAt);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            const char* name = reinterpret_cast<const char*>(byName->Name);
            FARPROC to =
                std::strcmp(name, "GetProcAddress") == 0 ? farProc(countingGetProcAddress) : counterOf(name);
            if (!to) continue;
            DWORD was = 0;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &was);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(to);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, was, &was);
            ++patched;
        }
    }
    return patched;
}

// --- the process's state ----------------------------------------------------

struct ProcessState {
    std::wstring folder;
    std::wstring environment;
    std::string locale;
    unsigned floatControl = 0;
    UINT consoleInput = 0;
    UINT consoleOutput = 0;
};

ProcessState stateNow()
{
    ProcessState s;
    wchar_t folder[MAX_PATH * 4] = {};
    GetCurrentDirectoryW(MAX_PATH * 4, folder);
    s.folder = folder;
    if (wchar_t* block = GetEnvironmentStringsW()) {
        const wchar_t* const start = block;
        const wchar_t* end = block;
        while (*end) end += std::wcslen(end) + 1;
        s.environment.assign(start, end);
        FreeEnvironmentStringsW(block);
    }
    s.locale = std::setlocale(LC_ALL, nullptr);
    s.floatControl = _controlfp(0, 0);
    s.consoleInput = GetConsoleCP();
    s.consoleOutput = GetConsoleOutputCP();
    return s;
}

void compareStates(const ProcessState& before, const ProcessState& after, const char* when)
{
    const std::string at = std::string(" (") + when + ")";
    check(after.folder == before.folder, "the current folder is kept" + at);
    check(after.environment == before.environment, "the environment is kept" + at);
    // What came or went, for the log.
    const auto each = [](const std::wstring& block, auto&& fn) {
        for (std::size_t i = 0; i < block.size(); i += std::wcslen(block.c_str() + i) + 1)
            fn(block.c_str() + i);
    };
    const auto holds = [&](const std::wstring& block, const wchar_t* entry) {
        bool found = false;
        each(block, [&](const wchar_t* e) { found = found || std::wcscmp(e, entry) == 0; });
        return found;
    };
    each(before.environment, [&](const wchar_t* e) {
        if (!holds(after.environment, e)) std::fprintf(stderr, "  gone: %ls\n", e);
    });
    each(after.environment, [&](const wchar_t* e) {
        if (!holds(before.environment, e)) std::fprintf(stderr, "  came: %ls\n", e);
    });
    check(after.environment.find(L"QT_") == std::wstring::npos, "no QT_ variable is set" + at);
    check(after.locale == before.locale,
          "the C locale is kept: " + before.locale + " -> " + after.locale + at);
    check(after.floatControl == before.floatControl, "the floating-point control word is kept" + at);
    check(after.consoleInput == before.consoleInput && after.consoleOutput == before.consoleOutput,
          "the console code pages are kept" + at);
}

// --- the host's window and the settings window -----------------------------

LRESULT CALLBACK hostProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

HWND makeHostWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"WexGuestHost";
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, wc.lpszClassName, L"guest host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                             480, 320, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    SetForegroundWindow(w);
    SetActiveWindow(w);
    return w;
}

void pumpFor(DWORD ms)
{
    const DWORD end = GetTickCount() + ms;
    MSG msg;
    while (GetTickCount() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(20);
    }
}

struct Seen {
    std::atomic<bool> opened{false};
    std::atomic<bool> ownedByHost{false};
    std::atomic<bool> hostDisabled{false};
};

// The user's part, on a thread of its own while the export runs the window:
// waits for the settings window, looks at its owner and the host's window,
// and closes it.
void watch(HWND host, Seen& seen)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    HWND window = nullptr;
    while (std::chrono::steady_clock::now() < end && !window) {
        HWND w = FindWindowW(nullptr, L"FTP客户端设定工具");
        DWORD process = 0;
        if (w) GetWindowThreadProcessId(w, &process);
        if (w && IsWindowVisible(w) && process == GetCurrentProcessId()) window = w;
        Sleep(100);
    }
    if (!window) return;
    seen.opened = true;
    const auto ownerBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < ownerBy && GetWindow(window, GW_OWNER) != host) Sleep(50);
    seen.ownedByHost = GetWindow(window, GW_OWNER) == host;
    seen.hostDisabled = !IsWindowEnabled(host);
    Sleep(300);
    PostMessageW(window, WM_CLOSE, 0, 0);
}

using SetGFunctionFn = void(WEXFTP_CALL*)(FtpHostResolver);
using SetUnitsFn = int32_t(WEXFTP_CALL*)(int32_t, const int32_t*, const FtpClientUnitParam*,
                                         const char* const*, int32_t, int32_t);
using ShowDlgFn = int32_t(WEXFTP_CALL*)(int32_t, int32_t);

intptr_t WEXFTP_CALL noServices(int32_t) { return 0; }

template <class Fn> Fn lookUp(HMODULE dll, const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

void openWindow(HMODULE dll, HWND host, const std::string& when)
{
    const auto setGFunction = lookUp<SetGFunctionFn>(dll, "dllFTPClientSetGFunction");
    const auto setUnits = lookUp<SetUnitsFn>(dll, "dllFTPClientSetUnits");
    const auto showDlg = lookUp<ShowDlgFn>(dll, "dllFTPClientShowDlg");
    if (!setGFunction || !setUnits || !showDlg) {
        check(false, "the exports are there (" + when + ")");
        return;
    }
    setGFunction(noServices);
    const int32_t number = 1;
    FtpClientUnitParam record;
    FtpMakeDefaultUnitParam(&record);
    check(setUnits(1, &number, &record, nullptr, 0, -1) == 1, "the unit is taken (" + when + ")");

    SetActiveWindow(host);
    Seen seen;
    std::thread user([&] { watch(host, seen); });
    const int32_t result = showDlg(0, 1);
    user.join();
    const std::string at = " (" + when + ")";
    check(seen.opened, "the window opened" + at);
    check(result == 2, "closing the window answers 2" + at);
    check(seen.ownedByHost, "the window is owned by the host's window" + at);
    check(seen.hostDisabled, "the host's window is disabled while the window is open" + at);
    check(IsWindowEnabled(host) != FALSE, "the host's window is enabled again" + at);
    check(GetActiveWindow() == host, "the host's window is active again" + at);
    pumpFor(200);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DLL\n", argv[0]);
        return 2;
    }
    HWND host = makeHostWindow();
    // Wine's Direct3D sets VKD3D_ variables in the environment of a process
    // that loads it, as Qt's platform plugin does: loaded here first, they are
    // the host's, not the DLL's doing.
    LoadLibraryW(L"d3d11.dll");
    LoadLibraryW(L"dxgi.dll");
    // A host's own settings, not the defaults, so that a reset to the defaults shows too:
    // the user's locale, and on i686 the x87's 64-bit precision (Direct3D, for one,
    // is known to lower it to 24 bits).
    std::setlocale(LC_ALL, "");
#if defined(__i386__)
    _controlfp(_PC_64, _MCW_PC);
#endif
    pumpFor(300);
    const ProcessState before = stateNow();
    std::printf("host state: locale %s, floating-point control word %#x\n", before.locale.c_str(),
                before.floatControl);

    for (int load = 1; load <= 2; ++load) {
        HMODULE dll = LoadLibraryA(argv[1]);
        if (!dll) {
            std::fprintf(stderr, "cannot load %s: error %lu\n", argv[1], GetLastError());
            return 1;
        }
        check(patchImports(dll) > 0, "the DLL's import slots were found");
        const std::string loaded = "load " + std::to_string(load);
        openWindow(dll, host, loaded + ", first window");
        compareStates(before, stateNow(), (loaded + ", after the first window").c_str());
        if (load == 1) openWindow(dll, host, loaded + ", second window");
        check(FreeLibrary(dll) != FALSE, "FreeLibrary (" + loaded + ")");
        compareStates(before, stateNow(), (loaded + ", after FreeLibrary").c_str());
    }
    check(dpiCalls.load() == 0, "the DLL called no function that sets the DPI awareness (" +
                                    std::to_string(dpiCalls.load()) + " calls)");
    DestroyWindow(host);
    if (failures) {
        std::fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    std::printf(
        "guest_host: owned, host disabled then active, three windows, one reload, state kept, no DPI call\n");
    return 0;
}
