// The user's part of the demo's smoke test under Wine: runs beside
// wexftp-demo.exe, whose output comes in on standard input. Waits for the
// settings window, switches to the next page (Ctrl+Tab), turns the function
// switch off (Alt+F), clicks OK, confirms the notice OK shows, and then reads
// the demo's output: the window closed with OK and the records taken back were
// saved. Exits 0 when all holds.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

void press(WORD key, WORD modifier)
{
    INPUT in[4] = {};
    int n = 0;
    const auto add = [&](WORD vk, bool up) {
        in[n].type = INPUT_KEYBOARD;
        in[n].ki.wVk = vk;
        in[n].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ++n;
    };
    if (modifier) add(modifier, false);
    add(key, false);
    add(key, true);
    if (modifier) add(modifier, true);
    SendInput(static_cast<UINT>(n), in, sizeof(INPUT));
}

HWND waitForWindow(std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (HWND w = FindWindowW(nullptr, L"FTP客户端设定工具"); w && IsWindowVisible(w)) return w;
        Sleep(100);
    }
    return nullptr;
}

} // namespace

int main()
{
    HWND window = waitForWindow(std::chrono::seconds(60));
    if (window) {
        SetForegroundWindow(window);
        Sleep(1500);
        press(VK_TAB, VK_CONTROL);
        Sleep(1000);
        press('F', VK_MENU);
        Sleep(1000);
        // OK keeps to the window's bottom right corner (as in window_smoke.cpp).
        constexpr int kOkFromRight = 125;
        constexpr int kOkFromBottom = 23;
        RECT client{};
        GetClientRect(window, &client);
        const LPARAM at = MAKELPARAM(client.right - kOkFromRight, client.bottom - kOkFromBottom);
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(window, WM_LBUTTONUP, 0, at);
        // The sample has a server given by host name: OK tells of it in a box, which Enter closes.
        for (int i = 0; i < 5 && IsWindow(window); ++i) {
            Sleep(1500);
            if (IsWindow(window)) press(VK_RETURN, 0);
        }
    }
    std::string output;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) output.append(chunk, n);
    int failures = 0;
    const auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what);
            ++failures;
        }
    };
    check(window != nullptr, "the demo opened the settings window");
    check(output.find("settings window closed with 1 (OK)") != std::string::npos,
          "the window closed with OK");
    check(output.find("saved ") != std::string::npos, "the records taken back were saved");
    if (failures) {
        std::fprintf(stderr, "the demo said:\n%s\n", output.c_str());
        return 1;
    }
    std::printf("demo smoke: window opened, page switched, switch turned off, OK, records saved\n");
    return 0;
}
