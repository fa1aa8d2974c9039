/*
 * Checks the text that describes one log trace entry, which also needs the server block its server
 * number points into. The fixture gives server 2 an address, and each test alters a default entry
 * and compares the result as GBK bytes. The low four bits of the flags are the server number: 0xC2
 * is server 2 with bits 6 and 7 set, which turn the last two lines to 是 and 使能.
 */
#include "common/gbk.h"
#include "model/unit_param.h"
#include "text/log_trace_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wexftp {

using test::gbk;
namespace {

class LogTraceText : public ::testing::Test {
protected:
    void SetUp() override { setAddress(rec.serverBlock.servers[2], "192.168.1.20"); }
    FtpClientUnitParam rec = defaultRecord();
};

TEST_F(LogTraceText, EntryWithoutDestinationHasNoText)
{
    FtpLogTraceSetting e = defaultLogTrace();
    e.enableFlag = 1;
    // Flags and enable flag are both set, yet the empty destination alone suppresses the whole
    // text.
    e.logFlags = 0xC2;
    EXPECT_EQ(logTraceDetailText(e, rec.serverBlock), "");
}

TEST_F(LogTraceText, FourLines)
{
    FtpLogTraceSetting e = defaultLogTrace();
    setDestinationPath(e, "/");
    e.logFlags = 0xC2;
    EXPECT_EQ(logTraceDetailText(e, rec.serverBlock), gbk("连接目的FTP服务器: 2:192.168.1.20\r\n"
                                                          "传输目的: ~/\r\n"
                                                          "传输源文件的删除: 是\r\n"
                                                          "传输控制: 使能\r\n"));
}

TEST_F(LogTraceText, ServerWithoutAddressAndUnknownServerNumbers)
{
    FtpLogTraceSetting e = defaultLogTrace();
    setDestinationPath(e, "/log/");
    e.logFlags = 0x03;
    EXPECT_EQ(logTraceDetailText(e, rec.serverBlock), gbk("连接目的FTP服务器: 3:\r\n"
                                                          "传输目的: ~/log/\r\n"
                                                          "传输源文件的删除: 否\r\n"
                                                          "传输控制: 去能\r\n"));
    e.logFlags = 0x3F; // server 15, and bits 4 and 5 that mean nothing
    EXPECT_EQ(logTraceDetailText(e, rec.serverBlock).substr(0, gbk("连接目的FTP服务器: 15:\r\n").size()),
              gbk("连接目的FTP服务器: 15:\r\n"));
}

TEST_F(LogTraceText, DestinationWithoutNulStopsAtItsCapacity)
{
    FtpLogTraceSetting e = defaultLogTrace();
    // Leaves no NUL in the field, so reading has to stop after 248 bytes and the line end must
    // follow directly.
    std::memset(e.destinationPath, '/', sizeof e.destinationPath);
    const std::string text = logTraceDetailText(e, rec.serverBlock);
    EXPECT_NE(text.find(gbk("传输目的: ~") + std::string(248, '/') + "\r\n"), std::string::npos);
}

} // namespace
} // namespace wexftp
