// Texts of a server's answers: what an outcome of reaching a server means and
// a reply line as a box or a list may show it (the connection test and the
// transfer check both show them), and what the connection test says while it
// runs and when it ends. In the code page, as the string table's.
#pragma once

#include "net/server_settings.h"

#include <string>
#include <string_view>

namespace wexftp::net {

struct ProbeResult;

// String of what an outcome means; the reached one has the success line
// instead. passive: the open mode, which a failed data connection names.
int outcomeTextId(ProbeOutcome outcome, bool passive = false);

// The reply line as a box may show it: control bytes become spaces.
std::string shownReply(std::string_view reply);

// String of the progress line for a stage ("正在登录…").
int testingTextId(ProbeStage stage);
// String naming a stage in a result ("登录").
int stepNameId(ProbeStage stage);

// The result of the test of server serverNumber: reached or not (with the
// stage that failed), the server's reply, the time taken and that the test
// ran from this PC, not from the unit.
std::string probeResultText(int serverNumber, const ProbeResult& result);

} // namespace wexftp::net
