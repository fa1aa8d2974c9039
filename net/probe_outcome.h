// What a finished libcurl transfer means for the connection test.
#pragma once

#include "net/server_probe.h"

#include <curl/curl.h>

namespace wexftp::net {

// code: the transfer's result; stage: the stage it ended in; osError: the
// errno of the last failed socket call (CURLINFO_OS_ERRNO).
ProbeOutcome outcomeOf(CURLcode code, ProbeStage stage, long osError);

// The reply withheld when it holds the password, so that a server that
// echoes it does not carry it into a message.
std::string withheldSecret(std::string reply, std::string_view password);

} // namespace wexftp::net
