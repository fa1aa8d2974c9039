// Connection test of one FTP server from this PC: connect, log in, change to
// the root directory, list it and, when asked, store a small file there and
// delete it again. Runs on the caller's thread; another thread may cancel it.
#pragma once

#include "net/server_settings.h"

#include <functional>
#include <stop_token>
#include <string>

namespace wexftp::net {

struct ProbeOptions {
    bool write = false;
    // Called on the testing thread as each stage begins.
    std::function<void(ProbeStage)> onStage;
};

struct ProbeResult {
    ProbeStage stage = ProbeStage::Connect; // the stage the test ended in
    ProbeOutcome outcome = ProbeOutcome::Other;
    // The server's last reply line without its line end; withheld when it holds the password.
    std::string lastReply;
    std::string detail;       // what went wrong, in English; empty when reached
    std::string leftoverFile; // the write test's file, when it could not be deleted again
    bool passive = false;     // the open mode tested
    // From the start to the connection closed (the answer to QUIT waited for
    // kQuitLimit at most).
    std::chrono::milliseconds elapsed{0};
};

// Never throws. Returns within about a tenth of a second of a stop request,
// in every stage and while the connection closes.
ProbeResult probeServer(const ServerSettings& settings, const ProbeOptions& options,
                        std::stop_token stop = {});

} // namespace wexftp::net
