// The root directory of a server: the cell check with its repairs, and what a
// change of it does to the server-side paths of the unit's transfer entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "WexFTPClient.h"
#include "rules/message.h"
#include "text/clock.h"

namespace wexftp::rules {

// A server-side path moved from oldRoot to newRoot, or nothing when the path
// does not lie below oldRoot (such a path is left as it is).
std::optional<std::string> rerootedPath(std::string_view path, std::string_view oldRoot,
                                        std::string_view newRoot);

// Whether every transfer entry of server s still fits its limit with newRoot
// in place of the record's root. An s outside 0..3 names no server: true.
bool rootChangeFits(const FtpClientUnitParam& rec, int s, std::string_view newRoot,
                    const Clock& clock = systemClock());

// Result of the root directory cell check. text is the normalised root when
// accepted, the text as typed when refused. The report (if any) is shown
// before the refusal; the cell editor stays open on a refusal.
struct RootDirectoryOutcome {
    std::string text;
    std::optional<Message> report;
    std::optional<Message> refusal;

    bool accepted() const { return !refusal.has_value(); }
};

RootDirectoryOutcome checkRootDirectory(const FtpClientUnitParam& rec, int s, std::string_view typed,
                                        const Clock& clock = systemClock());

} // namespace wexftp::rules
