// The check that no server of a unit is half filled in.
#pragma once

#include <optional>

#include "WexFTPClient.h"
#include "rules/message.h"

namespace wexftp::rules {

enum class ServerField { Address, UserId };

struct IncompleteServer {
    int server;          // 0..3
    ServerField missing; // the empty one of address and user ID
    Message message;     // kMissingInput naming the missing field
};

// The first server with only one of address and user ID set. Nothing when the
// check does not apply (function off or read-only) or every server is whole.
std::optional<IncompleteServer> checkCompleteness(const FtpClientUnitParam& rec, bool applies);

} // namespace wexftp::rules
