// Every combination of the flags that shape a detail text: object, direction
// and deletion of the source (which a PUT of a device does not show).
#include "common/gbk.h"
#include "fake_host.h"
#include "host/host_services.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/transfer_text.h"

#include <gtest/gtest.h>

namespace wexftp {

using test::gbk;
namespace {

// The low four bits of the flags are the server, 0x10 selects a device, 0x20 GET and 0x40
// deletion. So 0x71 is server 1, device, GET, delete. 0x11 and 0x51 expect the same text, because
// a device PUT has no source line to carry the delete wording.
TEST(TransferTextLayouts, FlagsChooseLinesMarksAndDeleteWord)
{
    FtpHostServices services;
    services.fill(&fake::resolve);
    // A clock without a time is enough here, since the expected file name "N" has no time part.
    const FixedClock clock{std::nullopt};
    FtpClientUnitParam rec = defaultRecord();
    setAddress(rec.serverBlock.servers[1], "ftp.b");

    struct Case {
        std::uint8_t flags; // server 1 in every case
        const char* text;
    };
    const Case cases[] = {
        {0x01, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 文件\r\n传输动作: 发送(PUT)\r\n"
               "传输目的: ~/dst\r\n传输源: /src(传输成功时不删除文件)\r\n"},
        {0x41, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 文件\r\n传输动作: 发送(PUT)\r\n"
               "传输目的: ~/dst\r\n传输源: /src(传输成功时删除文件)\r\n"},
        {0x21, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 文件\r\n传输动作: 获取(GET)\r\n"
               "传输目的: /dst\r\n传输源: ~/src(传输成功时不删除文件)\r\n"},
        {0x61, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 文件\r\n传输动作: 获取(GET)\r\n"
               "传输目的: /dst\r\n传输源: ~/src(传输成功时删除文件)\r\n"},
        {0x31, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 软元件\r\n传输动作: 获取(GET)\r\n"
               "传输源: ~/src(传输成功时不删除文件)\r\n"},
        {0x71, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 软元件\r\n传输动作: 获取(GET)\r\n"
               "传输源: ~/src(传输成功时删除文件)\r\n"},
        {0x11, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 软元件\r\n传输动作: 发送(PUT)\r\n"
               "传输目的: ~/dst\r\n发送软元件:D7,ASCII16BIT(字数: 3)\r\n连续数量: 4\r\n发送文件名: N\r\n"},
        {0x51, "连接目的FTP服务器: 1:ftp.b\r\n传输对象: 软元件\r\n传输动作: 发送(PUT)\r\n"
               "传输目的: ~/dst\r\n发送软元件:D7,ASCII16BIT(字数: 3)\r\n连续数量: 4\r\n发送文件名: N\r\n"},
    };
    // Every entry gets the same paths, device and file name, so a line that is absent from the
    // expected text was left out because of the flags and not because its field was empty.
    for (const Case& c : cases) {
        FtpFileTransSetting e = defaultFileTrans();
        e.transferFlags = c.flags;
        setDestinationPath(e, "/dst");
        setSourcePath(e, "/src");
        e.deviceType = 6;
        e.deviceNumber = 7;
        e.dataFormat = 6;
        e.wordCount = 3;
        e.continuousCount = 4;
        setSendFileName(e, "N");
        EXPECT_EQ(transferDetailText(e, rec.serverBlock, {services, 0, clock}), gbk(c.text))
            << "flags 0x" << std::hex << int{c.flags};
    }
}

TEST(TransferTextLayouts, LibraryCodesAreAskedAsGiven)
{
    FtpHostServices services;
    services.fill(&fake::resolve);
    fake::clearLog();
    const FixedClock clock{std::nullopt};
    const FtpClientUnitParam rec = defaultRecord();
    FtpFileTransSetting e = defaultFileTrans();
    e.transferFlags = 0x10;
    setDestinationPath(e, "/dst");
    e.deviceType = 0x30;
    e.deviceNumber = 1;
    transferDetailText(e, rec.serverBlock, {services, 0, clock});
    // A host's entry: its texts come from a copy with the library's codes.
    FtpFileTransSetting converted = e;
    convertHostToLibrary(converted);
    transferDetailText(converted, rec.serverBlock, {services, 0, clock});
    EXPECT_EQ(fake::bitDevCalls, (std::vector<std::uint8_t>{0x30, 19}));
    ASSERT_EQ(fake::devTextCalls.size(), 2u);
    EXPECT_EQ(fake::devTextCalls[0].type, 0x30);
    EXPECT_EQ(fake::devTextCalls[1].type, 19);
}

} // namespace
} // namespace wexftp
