// Real input to the settings window for the Windows smoke tests: keys through
// SendInput, OK clicked where the layout puts it.
#pragma once

#include <windows.h>

#include <chrono>

namespace wexftp::test {

// One key, with a modifier held around it (0 for none).
inline void press(WORD key, WORD modifier = 0)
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

// The settings window once it shows, or null after the limit.
inline HWND waitForSettingsWindow(std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (HWND w = FindWindowW(nullptr, L"FTP客户端设定工具"); w && IsWindowVisible(w)) return w;
        Sleep(100);
    }
    return nullptr;
}

// OK keeps to the window's bottom right corner: its centre is this far from
// it (Wine's default font and the dialog units of the layout).
inline void clickOk(HWND window)
{
    constexpr int kOkFromRight = 125;
    constexpr int kOkFromBottom = 23;
    RECT client{};
    GetClientRect(window, &client);
    const LPARAM at = MAKELPARAM(client.right - kOkFromRight, client.bottom - kOkFromBottom);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
}

} // namespace wexftp::test
