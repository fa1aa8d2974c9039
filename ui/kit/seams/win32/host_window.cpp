#include "ui/kit/seams/host_window.h"

#include <windows.h>

namespace wexftp::ui::host_window {

namespace {

HWND hwndOf(std::uintptr_t window) { return reinterpret_cast<HWND>(window); }

} // namespace

std::uintptr_t activeWindow() { return reinterpret_cast<std::uintptr_t>(GetActiveWindow()); }

void setOwner(std::uintptr_t window, std::uintptr_t owner)
{
    // An owned top-level window's owner is its GWLP_HWNDPARENT.
    SetWindowLongPtrW(hwndOf(window), GWLP_HWNDPARENT, static_cast<LONG_PTR>(owner));
}

bool enable(std::uintptr_t window, bool enabled)
{
    // EnableWindow answers whether the window was disabled.
    return EnableWindow(hwndOf(window), enabled ? TRUE : FALSE) == 0;
}

void activate(std::uintptr_t window)
{
    SetActiveWindow(hwndOf(window));
    SetForegroundWindow(hwndOf(window));
}

} // namespace wexftp::ui::host_window
