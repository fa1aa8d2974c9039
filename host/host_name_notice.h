// The notice shown after OK that lists the units whose servers are given by
// host name, so that the user sets their DNS server.
#pragma once

#include <optional>
#include <string>

namespace wexftp {

class FtpClientSession;

// Text of the notice in the code page, or nothing when no unit uses host names.
std::optional<std::string> hostNameNotice(const FtpClientSession& session);

} // namespace wexftp
