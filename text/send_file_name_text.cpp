#include "text/send_file_name_text.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/code_page_cache.h"
#include "text/string_table.h"
#include "text/time_text.h"

#include <array>
#include <utility>

namespace wexftp {

namespace {

// Option bit and format string of each date/time part, in the order they are joined.
constexpr std::array<std::pair<std::uint8_t, int>, 6> kTimeParts{{
    {FTP_NAME_YEAR, sid::kNameYear},
    {FTP_NAME_MONTH, sid::kNameMonth},
    {FTP_NAME_DAY, sid::kNameDay},
    {FTP_NAME_HOUR, sid::kNameHour},
    {FTP_NAME_MINUTE, sid::kNameMinute},
    {FTP_NAME_SECOND, sid::kNameSecond},
}};

constexpr std::uint8_t kTimeBits = [] {
    std::uint8_t bits = 0;
    for (const auto& part : kTimeParts) bits |= part.first;
    return bits;
}();

struct Words {
    std::string underscore;
    std::string deviceValuePlaceholder;
    // The date/time format of every combination of the time bits, by options & kTimeBits.
    std::array<std::string, kTimeBits + 1> timeFormats;
};

const Words& words()
{
    static CodePageCache<Words> cache;
    return cache.get([] {
        Words w{loadString(sid::kNameUnderscore), loadString(sid::kDeviceValuePlaceholder), {}};
        for (std::size_t options = 0; options < w.timeFormats.size(); ++options)
            for (const auto& [bit, id] : kTimeParts)
                if (options & bit) w.timeFormats[options] += loadString(id);
        return w;
    });
}

// At most 128 bytes of date and time; nothing on failure.
void appendTime(TextBuffer& out, const std::string& fmt, const Clock& clock)
{
    const std::optional<std::tm> now = clock.localNow();
    if (!now) return;
    std::array<char, 128> buf;
    out += std::string_view(buf.data(), formatTime(buf, fmt, *now));
}

} // namespace

std::string sendFileNameText(std::string_view name, std::uint8_t options, const Clock& clock)
{
    TextBuffer out;
    appendSendFileNameText(out, name, options, clock);
    return out.str();
}

std::string sendFileNameText(const FtpFileTransSetting& e, const Clock& clock)
{
    return sendFileNameText(sendFileName(e), e.fileNameOptions, clock);
}

void appendSendFileNameText(TextBuffer& out, std::string_view name, std::uint8_t options, const Clock& clock)
{
    const Words& w = words();
    out += name;
    if (options & FTP_NAME_DEVICE_VALUE) out += w.deviceValuePlaceholder;
    const std::string& fmt = w.timeFormats[options & kTimeBits];
    if (!fmt.empty()) {
        out += w.underscore;
        appendTime(out, fmt, clock);
    }
}

} // namespace wexftp
