/*
 * Pins down the byte layout of a unit record and the helpers that read, write and judge its
 * fields. The tests start from default records, default entries or a byte pattern, change them
 * through setters or directly, and read them back through the accessors or byte by byte. Texts sit
 * in fixed-size fields that need not end in a NUL, so readers and setters are held to each text's
 * capacity. Offsets and lengths are written out as numbers, so a field that moves makes the layout
 * tests fail. Device codes are converted in place, on their way from the host to the library and
 * back.
 */
#include "model/device_codes.h"
#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace wexftp {
namespace {

TEST(DefaultRecord, HeadsAndServerDefaults)
{
    const FtpClientUnitParam rec = defaultRecord();
    EXPECT_EQ(rec.headerLength, 8u);
    EXPECT_EQ(rec.headerIdentifier, 0x0100);
    EXPECT_EQ(rec.functionSwitch, 0);
    // A block length counts its 8-byte head and its entries: 8 + 4 * 588 = 2360 for the servers, 8
    // + 10 * 536 = 5368 for the transfers and 8 + 10 * 252 = 2528 for the log entries.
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
    // The text is longer than the field can hold; the setter cuts it to 248 characters rather than
    // refusing it.
    setRootDirectory(s, std::string(260, 'r'));
    EXPECT_EQ(rootDirectory(s).size(), 248u);
    EXPECT_EQ(s.rootDirectory[248], '\0');
    EXPECT_EQ(s.rootDirectory[249], '\0');
}

TEST(DefaultRecord, EntriesAreDefaultsAndEverythingElseIsZero)
{
    // Byte-level: only the heads and the non-zero entry defaults may be set.
    const FtpClientUnitParam rec = defaultRecord();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
    std::vector<std::size_t> nonZero;
    for (std::size_t i = 0; i < sizeof rec; ++i)
        if (bytes[i] != 0) nonZero.push_back(i);
    // The heads are little-endian. Length 2360 is 0x0938 and sets bytes 8 and 9, while identifier
    // 0x0200 sets just its high byte, at 13. The blocks begin at 8, at 8 + 2360 = 2368 and at 2368
    // + 5368 = 7736, each with the same pattern. The record's own head needs bytes 0 and 5.
    std::vector<std::size_t> expected = {0, 5, 8, 9, 13, 2368, 2369, 2373, 7736, 7737, 7741};
    for (std::size_t s = 0; s < 4; ++s) {
        // The first server begins at 16, behind the 8-byte record head and the 8-byte block head.
        const std::size_t base = 16 + 588 * s;
        // These are the six server defaults that are not zero: the '/' of the root directory at
        // 258, the port at 576, the time-out at 580 and the three retry values behind them. Each
        // is below 256 and so sets a single byte.
        for (std::size_t off : {258u, 576u, 580u, 582u, 584u, 585u}) expected.push_back(base + off);
    }
    // Transfer entries begin at 2368 + 8 = 2376, and 534 is the place of the reference device type
    // with its default 6. For entry 9 that is 2376 + 4824 + 534 = 7734, just before the next
    // block. Log entries add nothing, as their defaults are all zero.
    for (std::size_t e = 0; e < 10; ++e) expected.push_back(2376 + 536 * e + 534);
    // The offsets were added group by group, while nonZero was collected in ascending order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(nonZero, expected);
    EXPECT_EQ(bytes[16 + 258], '/');
    EXPECT_EQ(bytes[16 + 576], 21);
    EXPECT_EQ(bytes[16 + 580], 60);
}

TEST(DefaultRecord, DefaultEntriesMatchTheEntriesOfTheDefaultRecord)
{
    const FtpClientUnitParam rec = defaultRecord();
    const FtpServerSetting s = defaultServer();
    const FtpFileTransSetting f = defaultFileTrans();
    const FtpLogTraceSetting l = defaultLogTrace();
    // memcmp takes in reserved bytes as well, so the functions that make a single entry must leave
    // no byte unset.
    for (int i = 0; i < kServerCount; ++i) EXPECT_EQ(std::memcmp(&s, &server(rec, i), sizeof s), 0);
    for (int i = 0; i < kFileTransCount; ++i) EXPECT_EQ(std::memcmp(&f, &fileTrans(rec, i), sizeof f), 0);
    for (int i = 0; i < kLogTraceCount; ++i) EXPECT_EQ(std::memcmp(&l, &logTrace(rec, i), sizeof l), 0);
}

TEST(EntryAccess, EntriesLieAtTheirRecordOffsets)
{
    FtpClientUnitParam rec = defaultRecord();
    const auto* base = reinterpret_cast<const char*>(&rec);
    // Measures each entry from the start of the record. The last server lies at 16 + 588 * 3 =
    // 1780, and the first log entry at 7736 + 8 = 7744.
    for (int i = 0; i < kServerCount; ++i)
        EXPECT_EQ(reinterpret_cast<const char*>(&server(rec, i)) - base, 16 + 588 * i);
    for (int i = 0; i < kFileTransCount; ++i)
        EXPECT_EQ(reinterpret_cast<const char*>(&fileTrans(rec, i)) - base, 2376 + 536 * i);
    for (int i = 0; i < kLogTraceCount; ++i)
        EXPECT_EQ(reinterpret_cast<const char*>(&logTrace(rec, i)) - base, 7744 + 252 * i);
}

TEST(TextFields, FieldWithoutNulIsReadOnlyToItsCapacity)
{
    // Records from outside may fill a field to the end; readers stop at the capacity.
    FtpServerSetting s = defaultServer();
    std::memset(s.address, 'a', sizeof s.address);
    std::memset(s.rootDirectory, 'r', sizeof s.rootDirectory);
    std::memset(s.userId, 'u', sizeof s.userId);
    std::memset(s.password, 'p', sizeof s.password);
    EXPECT_EQ(address(s), std::string(256, 'a'));
    // The limit here is not the size of the field: its last two bytes hold 'r' as well and still
    // have to be left out.
    EXPECT_EQ(rootDirectory(s), std::string(248, 'r'));
    EXPECT_EQ(userId(s), std::string(32, 'u'));
    EXPECT_EQ(password(s), std::string(32, 'p'));
    FtpFileTransSetting e = defaultFileTrans();
    std::memset(e.destinationPath, 'd', sizeof e.destinationPath);
    std::memset(e.sourcePath, 's', sizeof e.sourcePath);
    EXPECT_EQ(destinationPath(e), std::string(248, 'd'));
    EXPECT_EQ(sourcePath(e), std::string(248, 's'));
}

TEST(TextFields, WritingAShorterTextClearsTheOldOne)
{
    FtpFileTransSetting e = defaultFileTrans();
    setSourcePath(e, std::string(248, 'x'));
    setSourcePath(e, "/MMC/a.csv");
    EXPECT_EQ(sourcePath(e), "/MMC/a.csv");
    // Begins behind the ten characters of the new text. Records are compared byte by byte, so old
    // characters left behind the NUL would make two equal texts count as different.
    for (std::size_t i = 10; i < sizeof e.sourcePath; ++i) ASSERT_EQ(e.sourcePath[i], '\0') << i;
    EXPECT_EQ(std::uint32_t{e.deviceNumber}, 0u); // the neighbour is untouched
}

TEST(Configured, ServerNeedsAddressAndUserId)
{
    struct Case {
        const char* address;
        const char* user;
        bool configured;
    };
    // Port, time-out and root directory have defaults and cannot tell a used server from an unused
    // one. The last case sets no password, so a server without one still counts as configured.
    for (const Case& c : {Case{"192.168.0.1", "", false}, Case{"", "user", false}, Case{"", "", false},
                          Case{"ftp.example", "user", true}}) {
        FtpServerSetting s = defaultServer();
        setAddress(s, c.address);
        setUserId(s, c.user);
        EXPECT_EQ(isConfigured(s), c.configured) << c.address << "/" << c.user;
    }
}

TEST(Configured, TransferEntryNeedsOnePath)
{
    FtpFileTransSetting e = defaultFileTrans();
    EXPECT_FALSE(isConfigured(e));
    e.enableFlag = 1; // switching it on does not configure it
    EXPECT_FALSE(isConfigured(e));
    setSourcePath(e, "/MMC/a.csv");
    EXPECT_TRUE(isConfigured(e));
    // Takes the source away again, so that the destination alone has to be enough.
    setSourcePath(e, "");
    setDestinationPath(e, "/data/");
    EXPECT_TRUE(isConfigured(e));

    FtpLogTraceSetting l = defaultLogTrace();
    EXPECT_FALSE(isConfigured(l));
    setDestinationPath(l, "/log/");
    EXPECT_TRUE(isConfigured(l));
}

TEST(Configured, ConfiguredServersAreListedInAscendingOrder)
{
    FtpServerBlock block = defaultRecord().serverBlock;
    EXPECT_TRUE(configuredServers(block).empty());
    // Server 3 is filled before server 1, so the ascending result cannot come from the order of
    // writing.
    for (int s : {3, 1}) {
        setAddress(block.servers[s], "10.0.0." + std::to_string(s));
        setUserId(block.servers[s], "plc");
    }
    setAddress(block.servers[2], "10.0.0.2"); // no user ID: not configured
    EXPECT_EQ(configuredServers(block), (std::vector<int>{1, 3}));
}

TEST(Flags, ServerNumberIsTheLowNibbleAndOutOfRangeNumbersHaveNoServer)
{
    FtpFileTransSetting e = defaultFileTrans();
    e.transferFlags = FTP_TRANS_DEVICE | FTP_TRANS_GET | FTP_TRANS_DELETE_SOURCE | 2;
    EXPECT_EQ(serverNumber(e), 2);
    EXPECT_TRUE(isGet(e));
    EXPECT_TRUE(isDevice(e));
    // Fills the number's four bits and sets no flag. serverNumber hands out 15 although there are
    // four servers; it is serverFor below that turns such a number into a null pointer.
    e.transferFlags = 0x0F;
    EXPECT_EQ(serverNumber(e), 15);
    EXPECT_FALSE(isGet(e));
    EXPECT_FALSE(isDevice(e));

    FtpLogTraceSetting l = defaultLogTrace();
    l.logFlags = FTP_LOG_TRANSFER_CONTROL | FTP_LOG_DELETE_FILE | 3;
    EXPECT_EQ(serverNumber(l), 3);

    const FtpClientUnitParam rec = defaultRecord();
    EXPECT_EQ(serverFor(rec.serverBlock, 3), &rec.serverBlock.servers[3]);
    EXPECT_EQ(serverFor(rec.serverBlock, 4), nullptr);
    EXPECT_EQ(serverFor(rec.serverBlock, 15), nullptr);
    EXPECT_EQ(serverFor(rec.serverBlock, -1), nullptr);
}

TEST(DeviceCodes, EachCodeConvertsBothWays)
{
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        // The expected values are written out instead of converting there and back, which would
        // hide two errors that cancel out. It would also fail for 19, which stays 19 on the way to
        // the library and returns as 0x30.
        const std::uint8_t toLib = code == 0x30 ? 19 : code == 0x24 ? 4 : code;
        const std::uint8_t toHost = code == 19 ? 0x30 : code == 4 ? 0x24 : code;
        EXPECT_EQ(hostToLibraryDeviceCode(code), toLib) << c;
        EXPECT_EQ(libraryToHostDeviceCode(code), toHost) << c;
    }
}

// Fills both device type bytes of every transfer entry, and every other byte
// of the record with a pattern that holds the codes too, so that a conversion
// touching a wrong byte shows.
FtpClientUnitParam recordWithCodes(std::uint8_t deviceType, std::uint8_t referenceType)
{
    // Needs no defaults, since the loop writes every byte, heads included. The result is a pattern
    // for comparisons and not a usable record.
    FtpClientUnitParam rec;
    auto* bytes = reinterpret_cast<unsigned char*>(&rec);
    // Both values change on the way to the library, so a conversion in that direction that strays
    // to another byte alters it.
    for (std::size_t i = 0; i < sizeof rec; ++i) bytes[i] = (i % 2) ? 0x30 : 0x24;
    for (auto& e : rec.fileTransBlock.entries) {
        e.deviceType = deviceType;
        e.referenceDeviceType = referenceType;
    }
    return rec;
}

TEST(DeviceCodes, RecordConversionChangesTheTwentyDeviceTypeBytesOnly)
{
    struct Case {
        std::uint8_t hostDevice, hostReference, libDevice, libReference;
    };
    // The first two cases swap the codes, so each of the two fields has to handle both. The last
    // two hold codes that stay as they are in both directions.
    for (const Case& c :
         {Case{0x30, 0x24, 19, 4}, Case{0x24, 0x30, 4, 19}, Case{6, 0, 6, 0}, Case{27, 255, 27, 255}}) {
        FtpClientUnitParam rec = recordWithCodes(c.hostDevice, c.hostReference);
        const FtpClientUnitParam expectedLib = recordWithCodes(c.libDevice, c.libReference);
        convertHostToLibrary(rec);
        EXPECT_TRUE(sameBytes(rec, expectedLib)) << int(c.hostDevice) << "/" << int(c.hostReference);
        // Goes on from the converted record, so this checks the way back.
        convertLibraryToHost(rec);
        EXPECT_TRUE(sameBytes(rec, recordWithCodes(c.hostDevice, c.hostReference)));
    }
}

TEST(DeviceCodes, LibraryCodesFromTheHostGoBackAsHostCodes)
{
    // A host record that already holds 19 and 4 gets 0x30 and 0x24 back.
    FtpClientUnitParam rec = recordWithCodes(19, 4);
    // Both codes already are library values, so this step changes nothing; afterwards they cannot
    // be told from codes that came in as 0x30 and 0x24.
    convertHostToLibrary(rec);
    EXPECT_TRUE(sameBytes(rec, recordWithCodes(19, 4)));
    convertLibraryToHost(rec);
    EXPECT_TRUE(sameBytes(rec, recordWithCodes(0x30, 0x24)));
}

TEST(UnitData, DefaultAndCopy)
{
    FtpClientUnitData d;
    EXPECT_TRUE(sameBytes(d.record, defaultRecord()));
    EXPECT_EQ(d.attachedNumber, 0);
    EXPECT_TRUE(d.attachedText.empty());
    // The OR is zero only if all three values are zero.
    EXPECT_EQ(d.attachedValues[0] | d.attachedValues[1] | d.attachedValues[2], 0);

    d.record.functionSwitch = 1;
    d.attachedNumber = -7;
    d.attachedText = "unit";
    d.attachedValues[2] = 42;
    // Copied while the fields set above differ from their defaults, so a member forgotten in the
    // copy would show.
    const FtpClientUnitData copy = d;
    EXPECT_TRUE(sameBytes(copy.record, d.record));
    EXPECT_EQ(copy.attachedNumber, -7);
    EXPECT_EQ(copy.attachedText, "unit");
    EXPECT_EQ(copy.attachedValues[2], 42);
}

} // namespace
} // namespace wexftp
