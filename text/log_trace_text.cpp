/*
 * Builds the detail text of one log/trace entry by appending four labelled lines in a fixed order.
 * Labels and state words come from the string table, the server's name from serverLabel.
 */
#include "text/log_trace_text.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/server_label.h"
#include "text/string_table.h"
#include "text/text_lines.h"

namespace wexftp {

namespace {

enum : int {
    kServerLabel = sid::kLogServerLabel,
    kDestinationLabel = sid::kLogDestinationLabel,
    kDeleteLabel = sid::kLogDeleteLabel,
    kControlLabel = sid::kLogControlLabel,
    kYes = sid::kYes,
    kNo = sid::kNo,
    kEnabled = sid::kEnabled,
    kDisabled = sid::kDisabled,
};

} // namespace

std::string logTraceDetailText(const FtpLogTraceSetting& e, const FtpServerBlock& servers)
{
    // Checked first, so an unconfigured entry gives no text at all instead of labels with blank
    // values.
    if (!isConfigured(e)) return {};
    std::string out;
    appendLine(out, kServerLabel, serverLabel(servers, serverNumber(e)));
    std::string destination = "~";
    destination += destinationPath(e);
    appendLine(out, kDestinationLabel, destination);
    // The two flag bits are tested independently, so each line is present whether its bit is set
    // or not.
    appendLine(out, kDeleteLabel, loadString((e.logFlags & FTP_LOG_DELETE_FILE) ? kYes : kNo));
    appendLine(out, kControlLabel,
               loadString((e.logFlags & FTP_LOG_TRANSFER_CONTROL) ? kEnabled : kDisabled));
    return out;
}

} // namespace wexftp
