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

// Format string of each date/time part, in the order of kNameStamps.
constexpr std::array<int, 6> kStampFormats{sid::kNameYear, sid::kNameMonth,  sid::kNameDay,
                                           sid::kNameHour, sid::kNameMinute, sid::kNameSecond};

struct Words {
    std::string underscore;
    std::string deviceValuePlaceholder;
    // The date/time format of every combination of stamps, by FileNameOptions::stampCombination.
    std::array<std::string, FileNameOptions::kStampCombinations> timeFormats;
};

const Words& words()
{
    static CodePageCache<Words> cache;
    return cache.get([] {
        Words w{loadString(sid::kNameUnderscore), loadString(sid::kDeviceValuePlaceholder), {}};
        for (std::size_t combination = 0; combination < w.timeFormats.size(); ++combination) {
            FileNameOptions options;
            for (std::size_t i = 0; i < kNameStamps.size(); ++i)
                options.setStamps(kNameStamps[i], ((combination >> i) & 1) != 0);
            for (std::size_t i = 0; i < kNameStamps.size(); ++i)
                if (options.stamps(kNameStamps[i]))
                    w.timeFormats[combination] += loadString(kStampFormats[i]);
        }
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

std::string sendFileNameText(std::string_view name, FileNameOptions options, const Clock& clock)
{
    TextBuffer out;
    appendSendFileNameText(out, name, options, clock);
    return out.str();
}

std::string sendFileNameText(const FtpFileTransSetting& e, const Clock& clock)
{
    return sendFileNameText(sendFileName(e), fileNameOptions(e), clock);
}

void appendSendFileNameText(TextBuffer& out, std::string_view name, FileNameOptions options,
                            const Clock& clock)
{
    const Words& w = words();
    out += name;
    if (options.deviceValue()) out += w.deviceValuePlaceholder;
    const std::string& fmt = w.timeFormats[options.stampCombination()];
    if (!fmt.empty()) {
        out += w.underscore;
        appendTime(out, fmt, clock);
    }
}

} // namespace wexftp
