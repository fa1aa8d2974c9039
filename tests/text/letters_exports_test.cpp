// The letters exports driven through the shared library as a host loads it.
// The library has its own service table, filled here through its export.
#include "common/gbk.h"
#include "demo/sample_services.h"
#include "fake_host.h"
#include "host/host_services.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "support/entry_builder.h"
#include "text/clock.h"
#include "text/transfer_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <optional>

namespace wexftp {

using test::gbk;
namespace {

using PrintArray = std::array<FtpFileTransPrintLetters, 10>;
using DetailArray = std::array<FtpLetter, 10>;

// The thirteen letters of an entry as the host walks them: in the header's
// field order, one after the other.
using PrintSlots = std::array<FtpLetter, 13>;
// filled() needs equal sizes for its bit_cast. A letter added to the entry stops the build here
// instead of going unnoticed in the slot numbers that the tests list.
static_assert(sizeof(PrintSlots) == sizeof(FtpFileTransPrintLetters));

// Text of a letter, checking the size contract; nothing for an empty letter.
std::optional<std::string> textOf(const FtpLetter& l)
{
    // An empty letter must have a null pointer as well as size 0.
    if (l.size == 0) {
        EXPECT_EQ(l.text, nullptr);
        return std::nullopt;
    }
    EXPECT_NE(l.text, nullptr);
    // EXPECT_NE does not leave the function, so this return keeps strlen away from a null pointer.
    if (!l.text) return std::nullopt;
    EXPECT_EQ(std::strlen(l.text) + 1, l.size) << "size counts the NUL";
    return std::string(l.text);
}

// Slot numbers of the letters that have a text, in ascending order. In the lists below, 3 is the
// destination, 6 and 11 are the two device names, and 7 and 8 are the data format and word count.
std::vector<std::size_t> filled(const FtpFileTransPrintLetters& p)
{
    std::vector<std::size_t> out;
    const auto letters = std::bit_cast<PrintSlots>(p);
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i].size != 0) out.push_back(i);
    return out;
}

// Stricter than filled(): the pointers must be zero too, so a letter with size 0 and a stale
// pointer is found.
bool allZero(const void* p, std::size_t n)
{
    const auto* b = static_cast<const unsigned char*>(p);
    return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
}

class LettersExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        dllFTPClientSetGFunction(&fake::resolve);
        fake::clearLog();
        setAddress(rec.serverBlock.servers[0], "10.0.0.1");
        setAddress(rec.serverBlock.servers[1], "ftp.plant");
    }

    void TearDown() override
    {
        // Runs after a failed assertion as well and frees what the test was given. Arrays that
        // were never filled or are already released hold zeros, for which a release does nothing.
        dllFTPClientReleasePrintLetters(print.data());
        dllFTPClientReleaseDetailLetters(detail.data());
    }

    // The default context 3 is a value the tests can find again in the logged device queries; -1
    // would suppress those queries.
    int getPrint(std::int32_t context = 3)
    {
        return dllFTPClientGetPrintLetters(context, &rec, 0, print.data());
    }
    int getDetail(std::int32_t context = 3)
    {
        return dllFTPClientGetDetailLetters(context, &rec, 0, detail.data());
    }

    FtpFileTransSetting& entry(int n) { return rec.fileTransBlock.entries[n]; }

    void setPutDevice(int n, std::uint8_t type, std::uint8_t referenceType)
    {
        entry(n) = test::TransferEntry::devicePut(type, 200)
                       .enabled()
                       .server(1)
                       .destination("/plc/")
                       .words(4, 1)
                       .count(10)
                       .referenceDevice(referenceType, 7)
                       .sendFileName("DATA", FileNameOptions::of(true));
    }

    FtpClientUnitParam rec = defaultRecord();
    PrintArray print{};
    DetailArray detail{};
};

TEST_F(LettersExports, DefaultRecordWritesNothing)
{
    // Having nothing to write is still a success; 0 is returned for null arguments and for
    // failures.
    EXPECT_EQ(getPrint(), 1);
    EXPECT_EQ(getDetail(), 1);
    EXPECT_TRUE(allZero(print.data(), sizeof print));
    EXPECT_TRUE(allZero(detail.data(), sizeof detail));
}

TEST_F(LettersExports, NullRecordOrArrayWritesNothing)
{
    // This entry would yield letters, so the zero arrays and the empty log below show that a null
    // argument stops the call before any work is done.
    setPutDevice(0, 6, 6);
    EXPECT_EQ(dllFTPClientGetPrintLetters(3, nullptr, 0, print.data()), 0);
    EXPECT_EQ(dllFTPClientGetPrintLetters(3, &rec, 0, nullptr), 0);
    EXPECT_EQ(dllFTPClientGetDetailLetters(3, nullptr, 0, detail.data()), 0);
    EXPECT_EQ(dllFTPClientGetDetailLetters(3, &rec, 0, nullptr), 0);
    EXPECT_TRUE(allZero(print.data(), sizeof print));
    EXPECT_TRUE(allZero(detail.data(), sizeof detail));
    EXPECT_TRUE(fake::devTextCalls.empty());
    dllFTPClientReleasePrintLetters(nullptr);
    dllFTPClientReleaseDetailLetters(nullptr);
}

TEST_F(LettersExports, GetOfAFileFillsTheFirstSixLetters)
{
    FtpFileTransSetting& e = entry(4);
    e.transferFlags = 0x60; // server 0, GET, delete
    setDestinationPath(e, "/MMC/in");
    setSourcePath(e, "/logs/a.csv");
    ASSERT_EQ(getPrint(), 1);
    EXPECT_EQ(filled(print[4]), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(textOf(print[4].server), "0:10.0.0.1");
    EXPECT_EQ(textOf(print[4].direction), gbk("获取(GET)"));
    EXPECT_EQ(textOf(print[4].object), gbk("文件"));
    EXPECT_EQ(textOf(print[4].destination), "/MMC/in");
    // The tilde marks the path on the FTP server: the source of a GET, the destination of a PUT.
    EXPECT_EQ(textOf(print[4].source), "~/logs/a.csv");
    EXPECT_EQ(textOf(print[4].deleteSource), gbk("是"));
    for (int n = 0; n < 10; ++n) {
        if (n != 4) {
            EXPECT_TRUE(filled(print[n]).empty()) << n;
        }
    }
}

TEST_F(LettersExports, PutOfAFileSaysNoToDeletion)
{
    FtpFileTransSetting& e = entry(0);
    setDestinationPath(e, "/up/");
    setSourcePath(e, "/MMC/b.bin");
    ASSERT_EQ(getPrint(), 1);
    EXPECT_EQ(textOf(print[0].destination), "~/up/");
    EXPECT_EQ(textOf(print[0].source), "/MMC/b.bin");
    EXPECT_EQ(textOf(print[0].deleteSource), gbk("否"));
}

TEST_F(LettersExports, GetOfADeviceHasNoDestinationLetter)
{
    FtpFileTransSetting& e = entry(2);
    e.transferFlags = 0x30;
    setSourcePath(e, "/dev.csv");
    ASSERT_EQ(getPrint(), 1);
    EXPECT_EQ(filled(print[2]), (std::vector<std::size_t>{0, 1, 2, 4, 5}));
    EXPECT_EQ(textOf(print[2].object), gbk("软元件"));
    // Slots 6 and 11 stay empty here, and the host is not even asked for their texts.
    EXPECT_TRUE(fake::devTextCalls.empty());
}

TEST_F(LettersExports, PutOfAWordDeviceFillsEveryDeviceLetter)
{
    setPutDevice(1, 6, 6);
    ASSERT_EQ(getPrint(77), 1);
    EXPECT_EQ(filled(print[1]), (std::vector<std::size_t>{0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(textOf(print[1].server), "1:ftp.plant");
    EXPECT_EQ(textOf(print[1].direction), gbk("发送(PUT)"));
    EXPECT_EQ(textOf(print[1].destination), "~/plc/");
    EXPECT_EQ(textOf(print[1].device), "D200");
    EXPECT_EQ(textOf(print[1].dataFormat), gbk("16进制数16BIT"));
    EXPECT_EQ(textOf(print[1].wordCount), "1");
    EXPECT_EQ(textOf(print[1].continuousCount), "10");
    EXPECT_EQ(textOf(print[1].deviceValueInFileName), gbk("是"));
    EXPECT_EQ(textOf(print[1].referenceDevice), "D7");
    EXPECT_EQ(textOf(print[1].sendFileName), "DATA000");
    // The sent device is asked for first, then the reference device, both with the caller's
    // context 77.
    EXPECT_EQ(fake::devTextCalls, (std::vector<fake::DevTextCall>{{77, 6, 200, 1, 1}, {77, 6, 7, 1, 1}}));
}

TEST_F(LettersExports, PutOfABitDeviceLeavesFormatAndWordCountEmpty)
{
    // The fake host calls type 27 a bit device, so slots 7 and 8 stay empty although the entry has
    // a data format and a word count.
    setPutDevice(3, 27, 6);
    entry(3).fileNameOptions = 0;
    ASSERT_EQ(getPrint(), 1);
    EXPECT_EQ(filled(print[3]), (std::vector<std::size_t>{0, 1, 2, 3, 6, 9, 10, 11, 12}));
    EXPECT_EQ(textOf(print[3].device), "M200");
    EXPECT_EQ(textOf(print[3].deviceValueInFileName), gbk("否"));
    EXPECT_EQ(textOf(print[3].referenceDevice), "D7");
}

TEST_F(LettersExports, SendFileNameCarriesTheLocalTime)
{
    setPutDevice(0, 6, 6);
    entry(0).fileNameOptions = FTP_NAME_MONTH | FTP_NAME_MINUTE;
    ASSERT_EQ(getPrint(), 1);
    const std::string name = textOf(print[0].sendFileName).value_or("");
    // DATA and an underscore are five characters, and the month and minute add four digits. The
    // digits are not compared with a time, because the library reads the clock itself.
    ASSERT_EQ(name.size(), 9u) << name;
    EXPECT_EQ(name.substr(0, 5), "DATA_");
    EXPECT_TRUE(std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

TEST_F(LettersExports, HostCodesAreAskedAsLibraryCodesAndTheRecordStaysAsItWas)
{
    // The library translates both codes before it asks: 0x30 reaches the host as 19 and 0x24 as 4.
    // The record must keep the original codes, which the byte comparison below checks.
    setPutDevice(5, 0x30, 0x24);
    const FtpClientUnitParam before = rec;
    ASSERT_EQ(getPrint(), 1);
    ASSERT_EQ(getDetail(), 1);
    EXPECT_TRUE(sameBytes(rec, before));
    EXPECT_EQ(fake::bitDevCalls, (std::vector<std::uint8_t>{19, 19}));
    // The print letters need both device names, the detail text only the sent device, which makes
    // three queries in this order.
    EXPECT_EQ(fake::devTextCalls,
              (std::vector<fake::DevTextCall>{{3, 19, 200, 1, 1}, {3, 4, 7, 1, 1}, {3, 19, 200, 1, 1}}));
    EXPECT_EQ(textOf(print[5].device), "ZR200");
    EXPECT_EQ(textOf(print[5].referenceDevice), "W7");
}

TEST_F(LettersExports, ContextMinusOneMakesNoDeviceTexts)
{
    setPutDevice(0, 6, 6);
    ASSERT_EQ(getPrint(-1), 1);
    ASSERT_EQ(getDetail(-1), 1);
    EXPECT_TRUE(fake::devTextCalls.empty());
    // Only the device names, slots 6 and 11, are missing; the other letters do not depend on the
    // host's texts.
    EXPECT_EQ(filled(print[0]), (std::vector<std::size_t>{0, 1, 2, 3, 7, 8, 9, 10, 12}));
    const std::string text = textOf(detail[0]).value_or("");
    // The line is kept with nothing before the comma, where the device name would stand.
    EXPECT_NE(text.find(gbk("发送软元件:,16进制数16BIT(字数: 1)\r\n")), std::string::npos) << text;
}

TEST_F(LettersExports, DetailLetterIsTheWholeDetailText)
{
    setPutDevice(6, 6, 6);
    ASSERT_EQ(getDetail(), 1);
    // The wording is the detail text's own (transfer_text_layouts_test.cpp);
    // the letter is that text of the host's entry, read with the library's codes.
    FtpFileTransSetting converted = entry(6);
    convertHostToLibrary(converted);
    const FixedClock clock{std::nullopt};
    FtpHostServices services;
    services.fill(&fake::resolve);
    EXPECT_EQ(textOf(detail[6]).value_or(""),
              transferDetailText(converted, rec.serverBlock, {services, 3, clock}));
    EXPECT_NE(textOf(detail[6]).value_or("").find("D200"), std::string::npos);
    for (int n = 0; n < 10; ++n) {
        if (n != 6) {
            EXPECT_EQ(detail[n].size, 0u) << n;
        }
    }
}

TEST_F(LettersExports, OnlyEnabledEntriesGetADetailLetter)
{
    struct Case {
        std::uint8_t enable;
        bool detailed;
    };
    // Print letters come whatever the flag holds, while a detail letter needs exactly 1: 2 and 255
    // do not count as enabled.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (int n = 0; n < 4; ++n) {
        setDestinationPath(entry(n), "/out/");
        setSourcePath(entry(n), "/MMC/x");
        entry(n).enableFlag = cases[n].enable;
    }
    ASSERT_EQ(getPrint(), 1);
    ASSERT_EQ(getDetail(), 1);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(filled(print[n]).size(), 6u) << n;
        EXPECT_EQ(detail[n].size != 0, cases[n].detailed) << n;
    }
}

TEST_F(LettersExports, ServerLabelSizeCountsTheNul)
{
    setAddress(rec.serverBlock.servers[0], "192.0.2.1"); // 9 bytes
    setDestinationPath(entry(0), "/a/");
    setSourcePath(entry(0), "/MMC/a");
    ASSERT_EQ(getPrint(), 1);
    // Two bytes for "0:", nine for the address and one for the NUL make 12.
    EXPECT_EQ(print[0].server.size, 12u);
    EXPECT_EQ(textOf(print[0].server), "0:192.0.2.1");
}

TEST_F(LettersExports, ServerNumbersBeyondThreeHaveNoAddress)
{
    setDestinationPath(entry(0), "/a/");
    setSourcePath(entry(0), "/MMC/a");
    // The low four bits give server number 11, for which the record has no address. The label
    // keeps the number and ends after the colon.
    entry(0).transferFlags = 0x0B;
    ASSERT_EQ(getPrint(), 1);
    EXPECT_EQ(textOf(print[0].server), "11:");
}

TEST_F(LettersExports, ReleasingTwiceIsHarmless)
{
    setPutDevice(0, 6, 6);
    setPutDevice(9, 27, 6);
    ASSERT_EQ(getPrint(), 1);
    ASSERT_EQ(getDetail(), 1);
    dllFTPClientReleasePrintLetters(print.data());
    dllFTPClientReleaseDetailLetters(detail.data());
    EXPECT_TRUE(allZero(print.data(), sizeof print));
    EXPECT_TRUE(allZero(detail.data(), sizeof detail));
    // The first release zeroed the arrays, so no pointer is left that could be freed a second time
    // here or in TearDown().
    dllFTPClientReleasePrintLetters(print.data());
    dllFTPClientReleaseDetailLetters(detail.data());
    EXPECT_TRUE(allZero(print.data(), sizeof print));
}

TEST_F(LettersExports, RecordOfUnreadableBytesStaysInBounds)
{
    // Every byte set: no NUL in any text field, unknown codes everywhere.
    std::memset(&rec, 0xB0, sizeof rec);
    ASSERT_EQ(getPrint(), 1);
    ASSERT_EQ(getDetail(), 1);
    for (int n = 0; n < 10; ++n) {
        // 0xB0: server 0, device, GET (bit 7 means nothing).
        EXPECT_EQ(filled(print[n]), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << n;
        // With no NUL to stop at, a text ends at the width of its field: "0:" is followed by 256
        // address bytes, and the tilde of the source by 248 path bytes.
        EXPECT_EQ(textOf(print[n].server).value_or("").size(), 2u + 256u);
        EXPECT_EQ(textOf(print[n].source).value_or("").size(), 1u + 248u);
        EXPECT_EQ(detail[n].size, 0u) << "enable flag 0xB0 is not 1";
    }
}

// A host whose device texts fail from a given one on, standing in for a text
// that cannot be allocated part-way through a call.
int devTextsBeforeFailure = 0;

const char* WEXFTP_CALL failingFormatDevText(std::int32_t context, std::uint8_t type, std::uint32_t number,
                                             std::int32_t a, std::int32_t b)
{
    // The count is tested before it is lowered: with 3, three calls succeed and the fourth throws.
    // It keeps falling below zero, so later calls throw too until a test sets it again.
    if (devTextsBeforeFailure-- <= 0) throw std::bad_alloc();
    return fake::formatDevText(context, type, number, a, b);
}

std::intptr_t WEXFTP_CALL failingResolve(std::int32_t n)
{
    // Replaces the device text service alone; the other services stay those of the fake host.
    if (n == FTP_SVC_FORMAT_DEV_TEXT) return reinterpret_cast<std::intptr_t>(&failingFormatDevText);
    return fake::resolve(n);
}

TEST_F(LettersExports, FailurePartWayLeavesTheArraysAsTheyWere)
{
    // Replaces the table that SetUp() filled; the SetUp() of the next test installs the plain fake
    // again.
    dllFTPClientSetGFunction(&failingResolve);
    setDestinationPath(entry(0), "/up/");
    setSourcePath(entry(0), "/MMC/a");
    entry(0).enableFlag = 1;
    setPutDevice(1, 6, 6);
    setPutDevice(2, 6, 6);

    // The fourth query, for entry 2's reference device, throws. By then the letters of entries 0
    // and 1 have been made, and none of them may reach the caller's array.
    devTextsBeforeFailure = 3; // entry 1's two texts and entry 2's device
    EXPECT_EQ(getPrint(), 0);
    EXPECT_TRUE(allZero(print.data(), sizeof print));

    // Entry 0 transfers a file and asks for no device text, so entry 1 uses up the single allowed
    // one and entry 2 throws.
    devTextsBeforeFailure = 1; // entry 1's detail text
    EXPECT_EQ(getDetail(), 0);
    EXPECT_TRUE(allZero(detail.data(), sizeof detail));

    // The same calls now succeed, so the failures left nothing behind that hinders a later call.
    devTextsBeforeFailure = 100;
    ASSERT_EQ(getPrint(), 1);
    ASSERT_EQ(getDetail(), 1);
    EXPECT_EQ(filled(print[2]).size(), 11u);
    EXPECT_NE(detail[2].size, 0u);
}

// The same exports against the sample host's device model.
class LettersWithSampleHost : public LettersExports {
protected:
    void SetUp() override
    {
        LettersExports::SetUp();
        // Must follow the base SetUp(), which would otherwise put the fake host's table back.
        dllFTPClientSetGFunction(demo::sampleResolver());
    }
};

TEST_F(LettersWithSampleHost, HostCodedDevicesAreNamedByTheModel)
{
    setPutDevice(0, 0x30, 0x24); // timer value (word) and internal relay (bit), host-coded
    setPutDevice(1, 0x24, 6);    // internal relay as the sent device: a bit device
    ASSERT_EQ(getPrint(0), 1);
    // The fake host names the device sent as 0x30 ZR, this one T: the letter in front of the
    // number is the host's choice, not the library's.
    EXPECT_EQ(textOf(print[0].device), "T200");
    EXPECT_EQ(textOf(print[0].referenceDevice), "M7");
    EXPECT_EQ(textOf(print[0].dataFormat), gbk("16进制数16BIT"));
    // As a bit device, the entry again leaves slots 7 and 8 empty.
    EXPECT_EQ(filled(print[1]), (std::vector<std::size_t>{0, 1, 2, 3, 6, 9, 10, 11, 12}));
    EXPECT_EQ(textOf(print[1].device), "M200");
    EXPECT_EQ(textOf(print[1].referenceDevice), "D7");
}

TEST_F(LettersWithSampleHost, ContextReachesTheHostsNotation)
{
    setPutDevice(0, 0x30, 6);
    // Context 0 gave T200 for the same device in the print letters; context 1 gives TV200, so the
    // value must reach the host unchanged.
    ASSERT_EQ(getDetail(1), 1); // bit 0 of the sample host's context: alternative names
    const std::string text = textOf(detail[0]).value_or("");
    EXPECT_NE(text.find(gbk("发送软元件:TV200,16进制数16BIT(字数: 1)\r\n")), std::string::npos) << text;
}

} // namespace
} // namespace wexftp
