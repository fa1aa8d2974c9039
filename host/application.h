// The library's one application object: the session and the host context value.
#pragma once

#include "host/session.h"

#include <cstdint>
#include <string>

namespace wexftp {

class Application {
public:
    Application();

    FtpClientSession session;
    // Handed to FormatDevText; -1 means no device text is made.
    std::int32_t hostContext = 0;

    // sid::kAppName in the code page: the title of every message box.
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// The process's one application object, created when the library is loaded
// and destroyed when it is unloaded.
Application& application();

} // namespace wexftp
