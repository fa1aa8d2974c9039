#include "text/log_trace_text.h"

#include "model/entry_flags.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "text/server_label.h"
#include "text/string_table.h"
#include "text/text_lines.h"

namespace wexftp {

std::string logTraceDetailText(const FtpLogTraceSetting& e, const FtpServerBlock& servers)
{
    if (!isConfigured(e)) return {};
    std::string out;
    appendLine(out, sid::kLogServerLabel, serverLabel(servers, serverNumber(e)));
    std::string destination = "~";
    destination += destinationPath(e);
    appendLine(out, sid::kLogDestinationLabel, destination);
    for (const FlagField& f : kLogTraceFlags) {
        if (f.detailLabel != 0)
            appendLine(out, f.detailLabel, loadString(flag(e, f) ? f.detailOn : f.detailOff));
    }
    return out;
}

} // namespace wexftp
