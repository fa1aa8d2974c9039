/*
 * Finds the first server, in index order, that has an address without a user ID or the reverse,
 * and names the field to fill in.
 */
#include "rules/server_completeness.h"

#include "model/unit_param.h"
#include "rules/messages.h"
#include "rules/string_ids.h"

namespace wexftp::rules {

std::optional<IncompleteServer> checkCompleteness(const FtpClientUnitParam& rec, bool applies)
{
    if (!applies) return std::nullopt;
    for (int s = 0; s < kServerCount; ++s) {
        const bool hasAddress = !address(server(rec, s)).empty();
        const bool hasUserId = !userId(server(rec, s)).empty();
        // Both set or both empty is fine. Past this line exactly one is empty, so the last return
        // needs no test.
        if (hasAddress == hasUserId) continue;
        if (!hasAddress) return IncompleteServer{s, ServerField::Address, missingInputMessage(sid::kAddress)};
        return IncompleteServer{s, ServerField::UserId, missingInputMessage(sid::kUserId)};
    }
    return std::nullopt;
}

} // namespace wexftp::rules
