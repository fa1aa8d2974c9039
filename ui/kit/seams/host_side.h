// What the window's pages and dialogs know of the host beyond the records:
// its service table, the context value handed to FormatDevText and the device
// notation flag of the last hand-over. Wired once by whoever builds the sheet,
// so that nothing below it reaches the process-wide objects.
#pragma once

#include <cstdint>

namespace wexftp {
class FtpHostServices;
}

namespace wexftp::ui {

struct HostSide {
    const FtpHostServices& services;
    // -1: the host wants no device text in the settings texts.
    std::int32_t context = 0;
    std::int32_t deviceNotation = 0;
};

} // namespace wexftp::ui
