/*
 * Turns the fields of a server setting into display words and joins them into a detail text. Small
 * helpers each word one value, and serverDetailText pairs their results with labels, one line per
 * field.
 */
#include "text/server_text.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/string_table.h"
#include "text/text_lines.h"

namespace wexftp {

namespace {

enum : int {
    kSeconds = sid::kSeconds,
    kMinutes = sid::kMinutes,
    kHours = sid::kHours,
    kActive = sid::kActive,
    kPassive = sid::kPassive,
    kAddressLabel = sid::kAddressLabel,
    kUserIdLabel = sid::kUserIdLabel,
    kPasswordLabel = sid::kPasswordLabel,
    kTimeoutLabel = sid::kTimeoutLabel,
    kRetryCountLabel = sid::kRetryCountLabel,
    kRetryIntervalLabel = sid::kRetryIntervalLabel,
    kOpenModeLabel = sid::kOpenModeLabel,
    kPortLabel = sid::kPortLabel,
    kTimeoutFormat = sid::kTimeoutFormat,
};

} // namespace

std::string timeoutText(std::uint16_t seconds) { return formatString(kTimeoutFormat, {seconds}); }

// The unit is a raw byte of the setting; a value above 2 has no word and gives an empty string
// instead of an error.
std::string unitWord(std::uint8_t unit)
{
    switch (unit) {
    case 0:
        return loadString(kSeconds);
    case 1:
        return loadString(kMinutes);
    case 2:
        return loadString(kHours);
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
        return loadString(kActive);
    case 1:
        return loadString(kPassive);
    default:
        return {};
    }
}

// One asterisk per byte, not per character, so a double-byte character shows as two and an empty
// password as none.
std::string passwordMask(std::string_view password) { return std::string(password.size(), '*'); }

// Lines appear in the order of these calls, and appendLine is called for every field even when its
// value is empty, as for an unknown open mode. The password goes in only as its mask.
std::string serverDetailText(const FtpServerSetting& s)
{
    std::string out;
    appendLine(out, kAddressLabel, address(s));
    appendLine(out, kUserIdLabel, userId(s));
    appendLine(out, kPasswordLabel, passwordMask(password(s)));
    appendLine(out, kTimeoutLabel, timeoutText(s.timeout));
    appendLine(out, kRetryCountLabel, std::to_string(s.retryCount));
    appendLine(out, kRetryIntervalLabel, retryIntervalText(s.retryInterval, s.retryIntervalUnit));
    appendLine(out, kOpenModeLabel, openModeWord(s.openMode));
    appendLine(out, kPortLabel, std::to_string(s.portNumber));
    return out;
}

} // namespace wexftp
