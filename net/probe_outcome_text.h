// Texts of a server's answers that the connection test and the transfer
// check both show: what an outcome of reaching a server means, and a reply
// line as a box or a list may show it.
#pragma once

#include "net/server_settings.h"

#include <string>
#include <string_view>

namespace wexftp::net {

// String of what an outcome means; the reached one has the success line
// instead. passive: the open mode, which a failed data connection names.
int outcomeTextId(ProbeOutcome outcome, bool passive = false);

// The reply line as a box may show it: control bytes become spaces.
std::string shownReply(std::string_view reply);

} // namespace wexftp::net
