// The host's window as the settings window meets it: the system's calls that
// make the settings window modal to the host's window, as a native dialog is
// to its owner. Window handles are the system's (an HWND on Windows), 0 for none.
#pragma once

#include <cstdint>

namespace wexftp::ui::host_window {

// The calling thread's active window, the one a native dialog would take as
// its owner; 0 when there is none, or on a system without such owners.
std::uintptr_t activeWindow();
// Makes owner the owner of window: it stays above owner and goes with it.
void setOwner(std::uintptr_t window, std::uintptr_t owner);
// Returns whether window took input before.
bool enable(std::uintptr_t window, bool enabled);
void activate(std::uintptr_t window);

} // namespace wexftp::ui::host_window
