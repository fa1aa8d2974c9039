// The library's one application object: the session and the host context value.
#pragma once

#include "host/session.h"

#include <cstdint>

namespace wexftp {

class Application {
public:
    FtpClientSession session;
    // Handed to FormatDevText; -1 means no device text is made.
    std::int32_t hostContext = 0;
};

Application& application();

} // namespace wexftp
