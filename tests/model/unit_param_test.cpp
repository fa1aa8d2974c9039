#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace wexftp {
namespace {

TEST(DefaultRecord, HeadsAndServerDefaults)
{
    const FtpClientUnitParam rec = defaultRecord();
    EXPECT_EQ(rec.headerLength, 8u);
    EXPECT_EQ(rec.headerIdentifier, 0x0100);
    EXPECT_EQ(rec.functionSwitch, 0);
    EXPECT_EQ(rec.serverBlock.head.length, 2360u);
    EXPECT_EQ(rec.serverBlock.head.identifier, 0x0200);
    EXPECT_EQ(rec.fileTransBlock.head.length, 5368u);
    EXPECT_EQ(rec.fileTransBlock.head.identifier, 0x0300);
    EXPECT_EQ(rec.logTraceBlock.head.length, 2528u);
    EXPECT_EQ(rec.logTraceBlock.head.identifier, 0x0400);
    for (int i = 0; i < kServerCount; ++i) {
        const auto& s = server(rec, i);
        EXPECT_EQ(rootDirectory(s), "/");
        EXPECT_EQ(s.portNumber, 21);
        EXPECT_EQ(s.timeout, 60);
        EXPECT_EQ(s.retryInterval, 15);
        EXPECT_EQ(s.retryIntervalUnit, 1);
        EXPECT_EQ(s.retryCount, 3);
        EXPECT_EQ(s.openMode, 0);
    }
    for (int i = 0; i < kFileTransCount; ++i) EXPECT_EQ(fileTrans(rec, i).referenceDeviceType, 6);
}

TEST(TextFields, SendFileNameOfSixteenBytesHasNoNulAndStopsAtCapacity)
{
    FtpFileTransSetting e = defaultFileTrans();
    setSendFileName(e, "ABCDEFGHIJKLMNOP");
    std::memset(e.reserved1, 'X', sizeof e.reserved1); // bytes beyond the field must not be read
    EXPECT_EQ(sendFileName(e), "ABCDEFGHIJKLMNOP");
}

TEST(TextFields, FullRootDirectoryLeavesLastTwoBytesNul)
{
    FtpServerSetting s = defaultServer();
    setRootDirectory(s, std::string(260, 'r'));
    EXPECT_EQ(rootDirectory(s).size(), 248u);
    EXPECT_EQ(s.rootDirectory[248], '\0');
    EXPECT_EQ(s.rootDirectory[249], '\0');
}

} // namespace
} // namespace wexftp
