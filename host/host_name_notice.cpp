/*
 * Starts from a head text and adds one line per unit whose working record uses a host name,
 * pairing labels with unit numbers by index.
 */
#include "host/host_name_notice.h"

#include "host/session.h"
#include "host/unit_labels.h"
#include "res/ids.h"
#include "rules/server_fields.h"
#include "text/string_table.h"

namespace wexftp {

std::optional<std::string> hostNameNotice(const FtpClientSession& session)
{
    const std::vector<std::string> labels = unitLabels(session);
    std::string text = loadString(sid::kHostNameNoticeHead);
    bool listed = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Looked up without inserting: a unit without a working record uses nothing.
        const auto it = session.workingRecords().find(session.unitNumbers()[i]);
        // The end test must come first, as it->second may not be read without a record.
        if (it == session.workingRecords().end() || !rules::usesHostName(it->second.record)) continue;
        text += formatString(sid::kHostNameNoticeLine, {std::string_view(labels[i])});
        listed = true;
    }
    // The head alone is never returned.
    if (!listed) return std::nullopt;
    return text;
}

} // namespace wexftp
