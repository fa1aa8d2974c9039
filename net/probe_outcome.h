// What a finished libcurl transfer means for the connection test.
#pragma once

#include "net/server_settings.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace wexftp::net {

// code: the transfer's result; stage: the stage it ended in; osError: the
// errno of the last failed socket call (CURLINFO_OS_ERRNO).
ProbeOutcome outcomeOf(CURLcode code, ProbeStage stage, long osError);

// What a time-out waited for, by the stage it came in; took: how long the
// transfer ran, which tells the limit of a whole transfer from a single wait's.
std::string timeoutDetail(CURLcode code, ProbeStage stage, bool passive, std::chrono::milliseconds timeout,
                          std::chrono::milliseconds took = {});

// Why the data connection failed. dataPort: the port the server offered in
// passive mode, 0 when unknown. libcurl's own text names the control port.
std::string dataConnectionDetail(bool passive, std::uint16_t dataPort, long osError);

// The data port of a "227 ... (h1,h2,h3,h4,p1,p2)" or "229 ... (|||port|)"
// reply; 0 for any other line.
std::uint16_t offeredDataPort(std::string_view reply);

} // namespace wexftp::net
