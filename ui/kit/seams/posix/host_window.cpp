// X11 and Wayland give a library no owner window of its host to take: the
// settings window is a top-level window of its own here.
#include "ui/kit/seams/host_window.h"

namespace wexftp::ui::host_window {

std::uintptr_t activeWindow() { return 0; }
void setOwner(std::uintptr_t, std::uintptr_t) {}
bool enable(std::uintptr_t, bool) { return true; }
void activate(std::uintptr_t) {}

} // namespace wexftp::ui::host_window
