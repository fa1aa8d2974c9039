// What the window says about a connection test: the stage it is in while it
// runs, and the message box with its result.
#pragma once

#include "net/probe_outcome_text.h"
#include "net/server_probe.h"
#include "ui/kit/seams/prompter.h"

#include <string>
#include <string_view>

namespace wexftp::ui {

// String of the progress line for a stage ("正在登录…").
int testingTextId(net::ProbeStage stage);
// String naming a stage in a result ("登录").
int stepNameId(net::ProbeStage stage);

// The result box of the test of server serverNumber: information when the
// server was reached, a warning when not; the server's reply, the time taken
// and that the test ran from this PC, not from the unit. Titled with the
// application name, as every box of the window.
MessageBoxRequest testResultBox(int serverNumber, const net::ProbeResult& result);

} // namespace wexftp::ui
