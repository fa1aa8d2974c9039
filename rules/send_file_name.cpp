/*
 * Builds a file name from a base name and option bits: the name, then the device value
 * placeholder, then a separator with the time parts. The overload for an entry takes both inputs
 * from the record and hands them on.
 */
#include "rules/send_file_name.h"

#include "model/unit_param.h"
#include "rules/string_ids.h"
#include "text/string_table.h"

#include <array>
#include <ctime>

namespace wexftp::rules {

namespace {

struct TimePart {
    std::uint8_t bit;
    int formatId;
};

// The order here is the order of the parts in the name.
constexpr std::array<TimePart, 6> kTimeParts{{
    {FTP_NAME_YEAR, sid::kYearFormat},
    {FTP_NAME_MONTH, sid::kMonthFormat},
    {FTP_NAME_DAY, sid::kDayFormat},
    {FTP_NAME_HOUR, sid::kHourFormat},
    {FTP_NAME_MINUTE, sid::kMinuteFormat},
    {FTP_NAME_SECOND, sid::kSecondFormat},
}};

// Gives an empty text without a local time, and also when the result does not fit the buffer, as
// strftime then returns 0.
std::string formatTime(const std::string& fmt, const Clock& clock)
{
    const auto now = clock.localNow();
    if (!now) return {};
    std::array<char, 128> buf{};
    const std::size_t n = std::strftime(buf.data(), buf.size(), fmt.c_str(), &*now);
    return std::string(buf.data(), n);
}

} // namespace

std::string sendFileNameText(std::string_view name, std::uint8_t options, const Clock& clock)
{
    std::string out(name);
    if (options & FTP_NAME_DEVICE_VALUE) out += loadString(sid::kDeviceValuePlaceholder);
    std::string fmt;
    for (const TimePart& p : kTimeParts)
        if (options & p.bit) fmt += loadString(p.formatId);
    // One separator stands before all time parts together, and it is added even if formatTime
    // returns nothing.
    if (!fmt.empty()) {
        out += loadString(sid::kTimeSeparator);
        out += formatTime(fmt, clock);
    }
    return out;
}

std::string sendFileNameText(const FtpFileTransSetting& entry, const Clock& clock)
{
    return sendFileNameText(sendFileName(entry), entry.fileNameOptions, clock);
}

} // namespace wexftp::rules
