#include "text/time_text.h"

#include "common/local_time.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace wexftp {
namespace {

using test::localTime;

std::string libraryText(const std::string& format, const std::tm& t)
{
    std::array<char, 256> buf{};
    return {buf.data(), std::strftime(buf.data(), buf.size(), format.c_str(), &t)};
}

// The Windows C library writes nothing for a time it takes for impossible (a
// 60th second, a year past 9999, a field out of its range) where glibc writes
// the digits; the library writes its two-digit fields whatever the C library
// thinks, so there is nothing to compare with.
bool writesNothingFor(const std::string& format, const std::string& libraryWrote)
{
    return libraryWrote.empty() && !format.empty();
}

std::string formatted(const std::string& format, const std::tm& t, std::size_t room = 255)
{
    std::vector<char> buf(room);
    return {buf.data(), formatTime(buf, format, t)};
}

// Every format and time is written exactly as std::strftime writes it: the
// two-digit fields directly, anything else through the C library.
TEST(FormatTime, WritesWhatStrftimeWrites)
{
    const std::vector<std::string> formats{
        "%y%m%d%H%M%S",        "%y", "%S", "", "_%y-%m_", "%Y%m%d", "%%y", "%y%", "%H:%M:%S %p",
        "\xC4\xEA%y\xD4\xC2%m"};
    const std::vector<std::tm> times{localTime(2026, 12, 18, 9, 5, 7),    localTime(2000, 1, 1, 0, 0, 0),
                                     localTime(1999, 12, 31, 23, 59, 60), localTime(2101, 6, 30, 12, 30, 45),
                                     localTime(12026, 3, 4, 5, 6, 7),     localTime(1900, 1, 1, 0, 0, 0)};
    for (const std::string& format : formats)
        for (const std::tm& t : times) {
            const std::string expected = libraryText(format, t);
            if (writesNothingFor(format, expected)) continue;
            EXPECT_EQ(formatted(format, t), expected) << format << " " << t.tm_year;
        }
}

// Values no clock gives (a FixedClock may hold anything) still come out as the
// C library writes them: signed or wider than two digits.
TEST(FormatTime, OutOfRangeFieldsAreWrittenByTheLibrary)
{
    std::tm t = localTime(2026, 1, 2, 3, 4, 5);
    const std::vector<std::pair<int std::tm::*, int>> oddValues{
        {&std::tm::tm_mon, -1},     {&std::tm::tm_mon, 120},    {&std::tm::tm_mday, -3},
        {&std::tm::tm_hour, 100},   {&std::tm::tm_min, -60},    {&std::tm::tm_sec, 1000},
        {&std::tm::tm_year, -1901}, {&std::tm::tm_year, -5000}, {&std::tm::tm_year, -1899}};
    for (const auto& [field, value] : oddValues) {
        std::tm odd = t;
        odd.*field = value;
        const std::string expected = libraryText("%y%m%d%H%M%S", odd);
        if (writesNothingFor("%y%m%d%H%M%S", expected)) continue;
        EXPECT_EQ(formatted("%y%m%d%H%M%S", odd), expected) << value;
    }
}

TEST(FormatTime, TextThatDoesNotFitGivesNothing)
{
    const std::tm t = localTime(2026, 12, 18, 9, 5, 7);
    EXPECT_EQ(formatted("%y%m%d", t, 6), "261218");
    EXPECT_EQ(formatted("%y%m%d", t, 5), "");
    EXPECT_EQ(formatted("ab%y", t, 3), "");
    EXPECT_EQ(formatted("%Y", t, 4), "2026") << "the library path fills the room exactly too";
    EXPECT_EQ(formatted("%Y", t, 3), "");
    EXPECT_EQ(formatted("%y", t, 0), "");
}

} // namespace
} // namespace wexftp
