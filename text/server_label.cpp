#include "text/server_label.h"

#include "model/unit_param.h"
#include "text/string_table.h"

namespace wexftp {

namespace {
constexpr int kServerLabel = 21056;
}

std::string serverLabel(int serverNumber, std::string_view address)
{
    return formatString(kServerLabel, {serverNumber, address});
}

std::string serverLabel(const FtpServerBlock& block, int serverNumber)
{
    std::string out;
    appendServerLabel(out, block, serverNumber);
    return out;
}

void appendServerLabel(std::string& out, const FtpServerBlock& block, int serverNumber)
{
    const FtpServerSetting* s = serverFor(block, serverNumber);
    appendFormat(out, loadString(kServerLabel), {serverNumber, s ? address(*s) : std::string_view{}});
}

} // namespace wexftp
