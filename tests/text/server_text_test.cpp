/*
 * Checks how a server setting becomes eight labelled lines, and checks the small functions for
 * single values on their own. The detail tests start from a default server, overwrite fields and
 * compare GBK bytes, so the label of an empty or unknown value must still appear. The later tests
 * cover unit words, open modes, numbers with units and the password mask directly.
 */
#include "common/gbk.h"
#include "model/unit_param.h"
#include "text/server_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wexftp {

using test::gbk;
namespace {

TEST(ServerDetailText, DefaultServerGivesEightLines)
{
    EXPECT_EQ(serverDetailText(defaultServer()), gbk("地址: \r\n"
                                                     "用户ID: \r\n"
                                                     "密码: \r\n"
                                                     "超时时间: 60秒\r\n"
                                                     "重试次数: 3\r\n"
                                                     "重试间隔: 15分\r\n"
                                                     "打开方式: Active\r\n"
                                                     "端口号: 21\r\n"));
}

// The password is two double-byte characters plus "ab", 2 * 2 + 2 = 6 bytes, hence six stars. Unit
// 2 reads 小时, and open mode 9 has no word, so its line keeps just the label.
TEST(ServerDetailText, FilledServerWithUpperBoundsAndUnknownOpenMode)
{
    FtpServerSetting s = defaultServer();
    setAddress(s, "192.168.3.39");
    setUserId(s, "plc");
    setPassword(s, gbk("密码ab"));
    s.timeout = 300;
    s.retryCount = 0;
    s.retryInterval = 24;
    s.retryIntervalUnit = 2;
    s.openMode = 9;
    s.portNumber = 65535;
    EXPECT_EQ(serverDetailText(s), gbk("地址: 192.168.3.39\r\n"
                                       "用户ID: plc\r\n"
                                       "密码: ******\r\n"
                                       "超时时间: 300秒\r\n"
                                       "重试次数: 0\r\n"
                                       "重试间隔: 24小时\r\n"
                                       "打开方式: \r\n"
                                       "端口号: 65535\r\n"));
}

// The three fields are filled to the last byte. Each expected piece ends with the line break, so a
// reader running past 256, 32 or 32 bytes fails the search.
TEST(ServerDetailText, FieldsWithoutNulStopAtTheirCapacity)
{
    FtpServerSetting s = defaultServer();
    std::memset(s.address, 'a', sizeof s.address);
    std::memset(s.userId, 'u', sizeof s.userId);
    std::memset(s.password, 'p', sizeof s.password);
    const std::string text = serverDetailText(s);
    EXPECT_NE(text.find(gbk("地址: ") + std::string(256, 'a') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(gbk("用户ID: ") + std::string(32, 'u') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(gbk("密码: ") + std::string(32, '*') + "\r\n"), std::string::npos);
}

TEST(ServerValueTexts, WordsForEveryByte)
{
    struct Case {
        std::uint8_t byte;
        const char* unit;
        const char* mode;
    };
    // Units have words for 0 to 2 and modes for 0 and 1; from there up to 255 the result must be
    // empty.
    for (const Case& c : {Case{0, "秒", "Active"}, Case{1, "分", "Passive"}, Case{2, "小时", ""},
                          Case{3, "", ""}, Case{7, "", ""}, Case{255, "", ""}}) {
        EXPECT_EQ(unitWord(c.byte), gbk(c.unit)) << int(c.byte);
        EXPECT_EQ(openModeWord(c.byte), gbk(c.mode)) << int(c.byte);
    }
}

TEST(ServerValueTexts, NumbersWithTheirUnits)
{
    EXPECT_EQ(timeoutText(60), gbk("60秒"));
    EXPECT_EQ(timeoutText(65535), gbk("65535秒"));
    EXPECT_EQ(retryIntervalText(15, 1), gbk("15分"));
    EXPECT_EQ(retryIntervalText(3600, 0), gbk("3600秒"));
    // Unit 7 has no word, so the number stands alone.
    EXPECT_EQ(retryIntervalText(24, 7), "24");
}

TEST(ServerValueTexts, PasswordMaskCountsBytes)
{
    EXPECT_EQ(passwordMask(""), "");
    EXPECT_EQ(passwordMask("abcdefgh"), "********");
    EXPECT_EQ(passwordMask(gbk("密码")), "****");
}

} // namespace
} // namespace wexftp
