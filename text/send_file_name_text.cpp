#include "text/send_file_name_text.h"

#include "model/unit_param.h"
#include "text/code_page_cache.h"
#include "text/string_table.h"

#include <array>
#include <utility>

namespace wexftp {

namespace {

constexpr int kUnderscore = 21074;
constexpr int kDeviceValuePlaceholder = 21075;

// Option bit and format string of each date/time part, in the order they are joined.
constexpr std::array<std::pair<std::uint8_t, int>, 6> kTimeParts{{
    {FTP_NAME_YEAR, 21058},
    {FTP_NAME_MONTH, 21059},
    {FTP_NAME_DAY, 21060},
    {FTP_NAME_HOUR, 21061},
    {FTP_NAME_MINUTE, 21062},
    {FTP_NAME_SECOND, 21063},
}};

struct Words {
    std::string underscore;
    std::string deviceValuePlaceholder;
    std::array<std::string, kTimeParts.size()> timeFormats;
};

const Words& words()
{
    static CodePageCache<Words> cache;
    return cache.get([] {
        Words w{loadString(kUnderscore), loadString(kDeviceValuePlaceholder), {}};
        for (std::size_t i = 0; i < kTimeParts.size(); ++i)
            w.timeFormats[i] = loadString(kTimeParts[i].second);
        return w;
    });
}

// Standard C time formatting into at most 127 bytes; nothing on failure.
void appendTime(TextBuffer& out, const std::string& fmt, const Clock& clock)
{
    const std::optional<std::tm> now = clock.localNow();
    if (!now) return;
    char buf[128];
    out += std::string_view(buf, std::strftime(buf, sizeof buf, fmt.c_str(), &*now));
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
    std::string fmt;
    for (std::size_t i = 0; i < kTimeParts.size(); ++i)
        if (options & kTimeParts[i].first) fmt += w.timeFormats[i];
    if (!fmt.empty()) {
        out += w.underscore;
        appendTime(out, fmt, clock);
    }
}

} // namespace wexftp
