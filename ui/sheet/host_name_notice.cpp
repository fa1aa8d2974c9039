#include "ui/sheet/host_name_notice.h"

#include "host/session.h"
#include "res/ids.h"
#include "rules/server_fields.h"
#include "text/string_table.h"
#include "ui/sheet/unit_labels.h"

namespace wexftp::ui {

namespace {
} // namespace

std::optional<std::string> hostNameNotice(const FtpClientSession& session)
{
    const std::vector<std::string> labels = unitLabels(session);
    std::string text = loadString(sid::kHostNameNoticeHead);
    bool listed = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Looked up without inserting: a unit without a working record uses nothing.
        const auto it = session.workingRecords().find(session.unitNumbers()[i]);
        if (it == session.workingRecords().end() || !rules::usesHostName(it->second.record)) continue;
        text += formatString(sid::kHostNameNoticeLine, {std::string_view(labels[i])});
        listed = true;
    }
    if (!listed) return std::nullopt;
    return text;
}

} // namespace wexftp::ui
