#include "common/gbk.h"
#include "common/local_time.h"
#include "fake_host.h"
#include "host/host_services.h"
#include "model/unit_param.h"
#include "support/entry_builder.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/transfer_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace wexftp {

using test::gbk;
namespace {

using test::localTime;

// What follows each line's label (": "), a line each.
std::vector<std::string> values(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        const std::size_t colon = line.find(": ");
        out.push_back(colon == std::string::npos ? line : line.substr(colon + 2));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return out;
}

class TransferText : public ::testing::Test {
protected:
    // Runs before each test. The fake's log outlives a test, so without clearing it the call
    // counts below would include earlier calls. Server 1 stays without an address for the label
    // test.
    void SetUp() override
    {
        services.fill(&fake::resolve);
        fake::clearLog();
        setAddress(rec.serverBlock.servers[0], "10.0.0.1");
        setAddress(rec.serverBlock.servers[2], "ftp.example");
    }

    // The context is handed on to the host's device text call; -1 means that no such call is made.
    std::string detail(const FtpFileTransSetting& e, std::int32_t context = 5)
    {
        return transferDetailText(e, rec.serverBlock, {services, context, clock});
    }

    FtpFileTransSetting putDevice(std::uint8_t type)
    {
        return test::TransferEntry::devicePut(type, 100)
            .server(2)
            .destination("/data/")
            .words(1, 2)
            .count(5)
            .sendFileName("LOG", FileNameOptions::of(true, {NameStamp::Year, NameStamp::Second}));
    }

    FtpHostServices services;
    FixedClock clock{localTime(2024, 3, 5, 10, 20, 30)};
    FtpClientUnitParam rec = defaultRecord();
};

// With the destination emptied the entry has neither path, so neither the enable flag nor the
// filled device fields bring out a text, and the host is not asked for one.
TEST_F(TransferText, EntryWithoutPathsHasNoText)
{
    FtpFileTransSetting e = putDevice(6);
    setDestinationPath(e, "");
    e.enableFlag = 1;
    EXPECT_EQ(detail(e), "");
    EXPECT_TRUE(fake::devTextCalls.empty());
}

// The wording of each layout is pinned in transfer_text_layouts_test.cpp;
// these look at the values in their lines.

TEST_F(TransferText, PutOfAFileHasFiveLines)
{
    FtpFileTransSetting e = defaultFileTrans();
    setDestinationPath(e, "/data/out");
    setSourcePath(e, "/MMC/a.csv");
    const std::vector<std::string> v = values(detail(e));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], "0:10.0.0.1");
    EXPECT_EQ(v[3], "~/data/out") << "the destination is on the server";
    EXPECT_TRUE(v[4].starts_with("/MMC/a.csv(")) << v[4];
}

TEST_F(TransferText, GetOfAFileMarksTheServerSideSource)
{
    FtpFileTransSetting e = defaultFileTrans();
    e.transferFlags = 0x62; // server 2, GET, delete
    setDestinationPath(e, "/MMC/in");
    setSourcePath(e, "/data/*.csv");
    const std::vector<std::string> v = values(detail(e));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], "2:ftp.example");
    EXPECT_EQ(v[3], "/MMC/in");
    EXPECT_TRUE(v[4].starts_with("~/data/*.csv(")) << v[4];
}

TEST_F(TransferText, GetOfADeviceHasNoDestinationLine)
{
    FtpFileTransSetting e = defaultFileTrans();
    e.transferFlags = 0x30; // server 0, device, GET
    setSourcePath(e, "/data/dev.bin");
    const std::vector<std::string> v = values(detail(e));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], "0:10.0.0.1");
    EXPECT_TRUE(v[3].starts_with("~/data/dev.bin(")) << v[3];
}

TEST_F(TransferText, PutOfAWordDeviceHasSevenLines)
{
    const std::string text = detail(putDevice(6));
    const std::vector<std::string> v = values(text);
    ASSERT_EQ(v.size(), 7u) << text;
    EXPECT_EQ(v[0], "2:ftp.example");
    EXPECT_EQ(v[3], "~/data/");
    EXPECT_NE(text.find(":D100,"), std::string::npos) << "the host's device text";
    EXPECT_EQ(v[5], "5");
    EXPECT_EQ(v[6], "LOG000_2430") << "the value device's digits, then year and second";
    ASSERT_EQ(fake::devTextCalls.size(), 1u);
    EXPECT_EQ(fake::devTextCalls[0], (fake::DevTextCall{5, 6, 100, 1, 1}));
}

// A bit device drops everything after the device text. A word device keeps the comma and the word
// count even when the format name is empty, and context -1 empties the device text but not the
// rest of the line.
TEST_F(TransferText, DeviceLineVariants)
{
    struct Case {
        std::uint8_t type;
        std::uint8_t format;
        std::int32_t context;
        const char* line;
    };
    const Case cases[] = {
        {27, 1, 5, "发送软元件:M100\r\n"},          // bit device: no format part
        {6, 9, 5, "发送软元件:D100,(字数: 2)\r\n"}, // unknown format code
        {6, 7, 5, "发送软元件:D100,FLOAT(字数: 2)\r\n"},
        {6, 2, -1, "发送软元件:,±10进制数16BIT(字数: 2)\r\n"}, // no device text
        {27, 0, -1, "发送软元件:\r\n"},
    };
    for (const Case& c : cases) {
        FtpFileTransSetting e = putDevice(c.type);
        e.dataFormat = c.format;
        // The searched line includes its line break, so an unwanted format part behind a bit
        // device would make the search fail.
        EXPECT_NE(detail(e, c.context).find(gbk(c.line)), std::string::npos) << c.line;
    }
}

// Context 0 is an ordinary context and does reach the host; -1 is the one value here that holds
// the call back.
TEST_F(TransferText, NoDeviceTextIsAskedForWithContextMinusOne)
{
    detail(putDevice(6), -1);
    EXPECT_TRUE(fake::devTextCalls.empty());
    EXPECT_EQ(makeDeviceText(services, -1, 6, 1), "");
    EXPECT_EQ(makeDeviceText(services, 0, 6, 1), "D1");
    EXPECT_EQ(fake::devTextCalls.back(), (fake::DevTextCall{0, 6, 1, 1, 1}));
}

// A server without an address, and a number from 4 to 15, still gives its number and the colon.
// Server 3 is left out of the loop because its address is then filled to all 256 bytes to test the
// limit.
TEST_F(TransferText, ServerLabelOfEveryServerNumber)
{
    EXPECT_EQ(serverLabel(rec.serverBlock, 0), "0:10.0.0.1");
    EXPECT_EQ(serverLabel(rec.serverBlock, 1), "1:");
    EXPECT_EQ(serverLabel(rec.serverBlock, 2), "2:ftp.example");
    for (int n = 4; n <= 15; ++n) EXPECT_EQ(serverLabel(rec.serverBlock, n), std::to_string(n) + ":");
    std::memset(rec.serverBlock.servers[3].address, 'h', sizeof rec.serverBlock.servers[3].address);
    EXPECT_EQ(serverLabel(rec.serverBlock, 3), "3:" + std::string(256, 'h'));
}

TEST_F(TransferText, PathsWithoutNulStopAtTheirCapacity)
{
    FtpFileTransSetting e = defaultFileTrans();
    std::memset(e.destinationPath, 'd', sizeof e.destinationPath);
    std::memset(e.sourcePath, 's', sizeof e.sourcePath);
    EXPECT_EQ(destinationText(e), "~" + std::string(248, 'd'));
    EXPECT_EQ(sourceText(e), std::string(248, 's'));
    // The same full paths are read again as a GET: the ~ changes sides and does not count towards
    // the 248 bytes.
    e.transferFlags = FTP_TRANS_GET;
    EXPECT_EQ(destinationText(e), std::string(248, 'd'));
    EXPECT_EQ(sourceText(e), "~" + std::string(248, 's'));
}

// A double-byte character whose lead byte is the last byte a field holds: the
// text keeps the lead byte as stored, takes nothing from beyond the capacity,
// and every piece after it stays in its place.
TEST_F(TransferText, CharacterCutByTheCapacityIsShownAsStored)
{
    constexpr char kLead = '\xB0';
    constexpr char kTrail = '\xA1';
    // Fills the field up to its last byte, puts the lead byte there and a matching trail byte plus
    // an 'x' right behind it. Text that completed the character, or read on, would show those
    // extra bytes.
    const auto fill = [&](char* field, std::size_t capacity, char c) {
        std::memset(field, c, capacity - 1);
        field[capacity - 1] = kLead;
        field[capacity] = kTrail;
        field[capacity + 1] = 'x';
    };
    const std::string lead(1, kLead);

    FtpFileTransSetting putDev = putDevice(6);
    fill(putDev.destinationPath, FTP_PATH_CAPACITY, 'd');
    // The name is treated the same way by hand: 15 times N, the lead byte at index 15, and the
    // trail byte in the reserved bytes.
    std::memset(putDev.sendFileName, 'N', sizeof putDev.sendFileName - 1);
    putDev.sendFileName[15] = kLead;
    putDev.reserved1[0] = kTrail;
    putDev.reserved1[1] = 'x';
    putDev.fileNameOptions = FTP_NAME_YEAR;

    FtpFileTransSetting getFile = defaultFileTrans();
    getFile.transferFlags = 0x22; // server 2, GET
    fill(getFile.destinationPath, FTP_PATH_CAPACITY, 'm');
    fill(getFile.sourcePath, FTP_PATH_CAPACITY, 's');

    struct Case {
        const char* name;
        const FtpFileTransSetting& entry;
        std::string text;
    };
    // Each cut path comes out as 247 letters plus the lone lead byte, 248 in all. The line break,
    // bracket or "_24" must follow at once, not swallowed as the second half of the character.
    const Case cases[] = {
        {"PUT of a device", putDev,
         gbk("连接目的FTP服务器: 2:ftp.example\r\n传输对象: 软元件\r\n传输动作: 发送(PUT)\r\n传输目的: ~") +
             std::string(247, 'd') + lead +
             gbk("\r\n发送软元件:D100,10进制数32BIT(字数: 2)\r\n连续数量: 5\r\n发送文件名: ") +
             std::string(15, 'N') + lead + "_24\r\n"},
        {"GET of a file", getFile,
         gbk("连接目的FTP服务器: 2:ftp.example\r\n传输对象: 文件\r\n传输动作: 获取(GET)\r\n传输目的: ") +
             std::string(247, 'm') + lead + gbk("\r\n传输源: ~") + std::string(247, 's') + lead +
             gbk("(传输成功时不删除文件)\r\n")},
    };
    for (const Case& c : cases) EXPECT_EQ(detail(c.entry), c.text) << c.name;
}

TEST_F(TransferText, DataFormatNames)
{
    const char* names[] = {"10进制数16BIT", "10进制数32BIT", "±10进制数16BIT", "±10进制数32BIT",
                           "16进制数16BIT", "16进制数32BIT", "ASCII16BIT",     "FLOAT"};
    // Codes 0 to 7 index the names in this order, so the order of the list is part of what is
    // tested; 8 and above give an empty name.
    for (std::uint8_t code = 0; code < 8; ++code) EXPECT_EQ(dataFormatName(code), gbk(names[code]));
    EXPECT_EQ(dataFormatName(8), "");
    EXPECT_EQ(dataFormatName(255), "");
}

TEST(SendFileNameText, NameOptionsAndTime)
{
    const FixedClock clock{localTime(2024, 3, 5, 10, 20, 30)};
    struct Case {
        const char* name;
        std::uint8_t options;
        const char* text;
    };
    const Case cases[] = {
        {"LOG", 0x00, "LOG"},      {"LOG", 0x01, "LOG000"},
        {"LOG", 0x42, "LOG_2430"}, {"LOG", 0x7F, "LOG000_240305102030"},
        {"", 0x08, "_05"},         {"", 0x30, "_1020"},
        {"LOG", 0x80, "LOG"}, // bit 7 means nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(sendFileNameText(c.name, FileNameOptions::fromByte(c.options), clock), c.text) << c.text;
}

TEST(SendFileNameText, UnknownTimeLeavesOnlyTheUnderscore)
{
    const FixedClock clock{std::nullopt};
    EXPECT_EQ(sendFileNameText("LOG", FileNameOptions::fromByte(0x03), clock), "LOG000_");
}

TEST(SendFileNameText, SixteenByteNameWithoutNul)
{
    const FixedClock clock{localTime(1999, 12, 31, 23, 59, 58)};
    FtpFileTransSetting e = defaultFileTrans();
    setSendFileName(e, "ABCDEFGHIJKLMNOP");
    // The bytes reserved in the entry are made visible, so a name read past its 16 bytes would
    // pick up an X before the underscore.
    std::memset(e.reserved1, 'X', sizeof e.reserved1);
    e.fileNameOptions = FTP_NAME_YEAR | FTP_NAME_MONTH;
    EXPECT_EQ(sendFileNameText(e, clock), "ABCDEFGHIJKLMNOP_9912");
}

} // namespace
} // namespace wexftp
