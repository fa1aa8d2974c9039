// The settings window as the exports see it. Built by the UI layer; a build
// without the UI links a runner that opens nothing.
#pragma once

#include <cstdint>

namespace wexftp {

// Runs the settings window modally on the calling thread over the
// application's session. Returns 1 after OK and 2 otherwise.
std::int32_t runSettingsWindow(bool readOnly, std::int32_t unitNumber);

} // namespace wexftp
