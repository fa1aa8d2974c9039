// The texts the sheet shows for the session's units.
#pragma once

#include <string>
#include <vector>

namespace wexftp {

class FtpClientSession;

// One label per unit of the session, in unit order (code page): the host's
// name of the unit, or its number when the host gave it no name or the name
// list is too short.
// Names beyond the last unit are dropped, so position i is always unit i.
std::vector<std::string> unitLabels(const FtpClientSession& session);

} // namespace wexftp
