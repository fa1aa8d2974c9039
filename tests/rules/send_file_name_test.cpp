/*
 * Checks how the name text of a sent file is put together from a base name, option bits and a
 * clock. The clock is passed in, so the date and time parts can be compared with fixed texts. The
 * last test takes name and options from a stored entry instead of from arguments.
 */
#include "rules/send_file_name.h"

#include "model/unit_param.h"

#include <gtest/gtest.h>

namespace wexftp::rules {
namespace {

std::tm at(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so both are shifted; the other fields take
    // the plain numbers.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(SendFileNameText, PartsByOption)
{
    const FixedClock clock(at(2024, 3, 5, 10, 20, 30));
    struct Case {
        std::string name;
        std::uint8_t options;
        std::string text;
    };
    // Date and time parts have two digits each and stand in the order year, month, day, hour,
    // minute, second behind a single "_". Parts not chosen leave no gap: year and second of
    // 2024-03-05 10:20:30 give "_2430".
    const Case cases[] = {
        {"LOG", 0, "LOG"},
        {"LOG", FTP_NAME_DEVICE_VALUE, "LOG000"},
        {"LOG", FTP_NAME_YEAR | FTP_NAME_SECOND, "LOG_2430"},
        {"", FTP_NAME_HOUR, "_10"},
        {"D", 0x7F, "D000_240305102030"},
        {"D", 0x80, "D"}, // bit 7 adds nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(sendFileNameText(c.name, c.options, clock), c.text) << int(c.options);
}

TEST(SendFileNameText, NoLocalTimeLeavesTheSeparatorAlone)
{
    const FixedClock clock(std::nullopt);
    // Choosing a date part brings the "_" even when the clock has no time to put behind it.
    EXPECT_EQ(sendFileNameText("N", FTP_NAME_DEVICE_VALUE | FTP_NAME_DAY, clock), "N000_");
}

TEST(SendFileNameText, FromAnEntryWithAFullNameField)
{
    FtpFileTransSetting e = defaultFileTrans();
    setSendFileName(e, "ABCDEFGHIJKLMNOP");
    e.reserved1[0] = 'X'; // a 16-byte name has no NUL; the bytes after it are not part of it
    e.fileNameOptions = FTP_NAME_MINUTE;
    EXPECT_EQ(sendFileNameText(e, FixedClock(at(2024, 1, 1, 0, 7, 0))), "ABCDEFGHIJKLMNOP_07");
}

} // namespace
} // namespace wexftp::rules
