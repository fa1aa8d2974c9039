// Placeholder until the settings sheet lands.
#include "host/window_runner.h"

namespace wexftp {
std::int32_t runSettingsWindow(bool, std::int32_t) { return 2; }
} // namespace wexftp
