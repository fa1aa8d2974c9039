// What the tool says about a unit's transfer check: one line per entry
// ("file 3: no-match ...") and the same as JSON.
#pragma once

#include "net/transfer_check.h"
#include "tools/json_fields.h"

#include <string>

namespace wexftp::tools {

// Without the line end. Texts are shown as terminalText shows them, in the
// line and in the JSON alike.
std::string entryLine(const net::EntryCheck& check, const net::EntryResult& result);

Json entryJson(const net::EntryCheck& check, const net::EntryResult& result);

// Not-checked entries do not count: what the PC cannot see is no failure.
bool everyCheckedEntryOk(const std::vector<net::EntryResult>& results);

} // namespace wexftp::tools
