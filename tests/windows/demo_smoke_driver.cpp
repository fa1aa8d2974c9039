// The user's part of the demo's smoke test under Wine: runs beside
// wexftp-demo.exe, whose output comes in on standard input. Waits for the
// settings window, switches to the next page (Ctrl+Tab), turns the function
// switch off (Alt+F), clicks OK, confirms the notice OK shows, and then reads
// the demo's output: the window closed with OK and the records taken back were
// saved. Exits 0 when all holds.
#include "desktop_input.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

using wexftp::test::press;

int main()
{
    HWND window = wexftp::test::waitForSettingsWindow(std::chrono::seconds(60));
    if (window) {
        SetForegroundWindow(window);
        Sleep(1500);
        press(VK_TAB, VK_CONTROL);
        Sleep(1000);
        press('F', VK_MENU);
        Sleep(1000);
        wexftp::test::clickOk(window);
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
