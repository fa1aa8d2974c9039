#include "text/server_text.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/string_table.h"
#include "text/text_lines.h"

namespace wexftp {

std::string timeoutText(std::uint16_t seconds) { return formatString(sid::kTimeoutFormat, {seconds}); }

std::string unitWord(std::uint8_t unit)
{
    switch (unit) {
    case 0:
        return loadString(sid::kSeconds);
    case 1:
        return loadString(sid::kMinutes);
    case 2:
        return loadString(sid::kHours);
    default:
        return {};
    }
}

// Number and word are joined without a space: value 30 with unit 1 is "30" and the minutes word,
// while unit 5 leaves just "30".
std::string retryIntervalText(std::uint16_t value, std::uint8_t unit)
{
    return std::to_string(value) + unitWord(unit);
}

std::string openModeWord(std::uint8_t mode)
{
    switch (mode) {
    case 0:
        return loadString(sid::kActive);
    case 1:
        return loadString(sid::kPassive);
    default:
        return {};
    }
}

// One asterisk per byte, not per character, so a double-byte character shows as two and an empty
// password as none.
std::string passwordMask(std::string_view password) { return std::string(password.size(), '*'); }

std::string serverDetailText(const FtpServerSetting& s)
{
    std::string out;
    appendLine(out, sid::kAddressLabel, address(s));
    appendLine(out, sid::kUserIdLabel, userId(s));
    appendLine(out, sid::kPasswordLabel, passwordMask(password(s)));
    appendLine(out, sid::kTimeoutLabel, timeoutText(s.timeout));
    appendLine(out, sid::kRetryCountLabel, std::to_string(s.retryCount));
    appendLine(out, sid::kRetryIntervalLabel, retryIntervalText(s.retryInterval, s.retryIntervalUnit));
    appendLine(out, sid::kOpenModeLabel, openModeWord(s.openMode));
    appendLine(out, sid::kPortLabel, std::to_string(s.portNumber));
    return out;
}

} // namespace wexftp
