/*
 * Runs checkRecord() on settings records built in memory and compares the complete, ordered list
 * of findings, each turned into one line of place and message. A fault case starts from the sample
 * record, which must itself give no findings, and applies one change function, so whatever the
 * list then holds was caused by that change. Because whole lists are compared, a check that
 * reports too much fails just like one that reports nothing. The last test makes sure that entries
 * without paths are passed over, whatever their numbers say.
 */
#include "tool_run.h"

#include "common/gbk.h"

#include "model/unit_param.h"
#include "text/code_page.h"
#include "tools/record_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace wexftp::tools {
namespace {

using wexftp::test::gbk;

// The message texts are in the active code page and are turned into UTF-8 here, so that they can
// be compared with the literals below; the place is used as it is.
std::vector<std::string> findingsOf(const FtpClientUnitParam& rec)
{
    std::vector<std::string> out;
    for (const Finding& f : checkRecord(rec)) out.push_back(f.where + ": " + activeCodePage().toUtf8(f.text));
    return out;
}

// The fault cases rest on this: with a finding in the untouched sample, their lists would not
// match.
TEST(RecordCheck, SampleAndDefaultRecordsAreClean)
{
    EXPECT_EQ(findingsOf(test::sampleRecord()), std::vector<std::string>{});
    EXPECT_EQ(findingsOf(defaultRecord()), std::vector<std::string>{});
}

struct Fault {
    const char* name;
    std::function<void(FtpClientUnitParam&)> change;
    std::vector<std::string> expected; // every finding, in order
};

class RecordCheckFinds : public testing::TestWithParam<Fault> {};

TEST_P(RecordCheckFinds, EveryFindingWithTheWindowsMessage)
{
    FtpClientUnitParam rec = test::sampleRecord();
    GetParam().change(rec);
    EXPECT_EQ(findingsOf(rec), GetParam().expected);
}

std::string repeated(std::string_view s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Servers 2 and 3 are not configured in the sample, yet their root directory, mode and unit are
// checked. The root cases use server 3 because a changed root of server 0 would add findings for
// entries whose paths begin with /data/. Server 1 counts its retry interval in hours, so 25 is
// over 24. The last case gives a folder of 1 + 246 + 1 = 248 bytes, over the limit of 246.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordCheckFinds,
    testing::Values(
        Fault{"HalfConfiguredServers",
              [](FtpClientUnitParam& r) {
                  // A server with both address and user ID empty counts as not configured; once
                  // one of them is there, the other is asked for.
                  setAddress(server(r, 2), "10.0.0.2");
                  setUserId(server(r, 3), "u");
              },
              {"server 2: 请输入用户ID。", "server 3: 请输入地址。"}},
        Fault{"RootWithoutSlashes",
              [](FtpClientUnitParam& r) { setRootDirectory(server(r, 3), "data"); },
              {"server 3: root directory: 开头和末尾中添加了 [/] 字符。\r\n"}},
        Fault{"RootWithDoubledSlash",
              [](FtpClientUnitParam& r) { setRootDirectory(server(r, 3), "/a//b/"); },
              {"server 3: root directory: 连续的文件夹分割字符 [/]。"}},
        Fault{"RootWithSpace",
              [](FtpClientUnitParam& r) { setRootDirectory(server(r, 3), "/a b/"); },
              {"server 3: root directory: 不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], "
               "[+], [|]"}},
        Fault{"UnusableAddress",
              [](FtpClientUnitParam& r) { setAddress(server(r, 0), "127.0.0.1"); },
              {"server 0: address: 无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255"}},
        Fault{"DoubleByteUserId",
              [](FtpClientUnitParam& r) { setUserId(server(r, 1), gbk("用户")); },
              {"server 1: user ID: 请将用户ID设定在半角32个字符以内。"}},
        Fault{"ValuesOutOfRange",
              [](FtpClientUnitParam& r) {
                  server(r, 0).timeout = 500;
                  server(r, 0).retryCount = 4;
                  server(r, 0).portNumber = 0;
              },
              {"server 0: time-out 500: 请输入如下范围的整数。\n30 - 300",
               "server 0: retry count 4: 请输入如下范围的整数。\n0 - 3",
               "server 0: port number 0: 请输入如下范围的整数。\n1 - 65535"}},
        Fault{"IntervalOverItsUnit",
              [](FtpClientUnitParam& r) { server(r, 1).retryInterval = 25; },
              {"server 1: retry interval 25: 请输入如下范围的整数。\n1 - 24"}},
        Fault{"UnknownModeAndUnit",
              [](FtpClientUnitParam& r) {
                  server(r, 2).openMode = 3;
                  server(r, 2).retryIntervalUnit = 3;
                  // With an unknown unit there is no range to hold the interval against, so no
                  // finding for it is expected.
                  server(r, 2).retryInterval = 5;
              },
              {"server 2: open mode: 3 is neither 0 (Active) nor 1 (Passive)",
               "server 2: retry interval unit: 3 is not 0 (seconds), 1 (minutes) or 2 (hours)"}},
        Fault{"UnconfiguredServer",
              [](FtpClientUnitParam& r) {
                  // The low four bits hold the server number, and the assignment clears the other
                  // flags. In the next case 0xC9 & 0x0F gives 9, beyond servers 0 to 3.
                  fileTrans(r, 0).transferFlags = 3;
                  // Only the server is reported; the folder is not also held against a root
                  // directory.
                  setDestinationPath(fileTrans(r, 0), "/out");
              },
              {"file transfer 0: names server 3, which is not configured: 请设定FTP服务器。"}},
        Fault{"MissingServer",
              [](FtpClientUnitParam& r) { logTrace(r, 3).logFlags = 0xC9; },
              {"log/trace 3: names server 9, which does not exist: 请设定FTP服务器。"}},
        Fault{"PathOutsideRoot",
              [](FtpClientUnitParam& r) { setDestinationPath(fileTrans(r, 0), "/other/x"); },
              {"file transfer 0: destination folder: \"/other/x\" does not begin with the root directory of "
               "server 0 \"/data/\""}},
        Fault{"SpaceInFolder",
              [](FtpClientUnitParam& r) { setDestinationPath(fileTrans(r, 0), "/data/a b"); },
              {"file transfer 0: destination folder: 不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], "
               "[<], [>], "
               "[=], [+], [|]"}},
        Fault{"BackslashInFolder",
              [](FtpClientUnitParam& r) { setDestinationPath(fileTrans(r, 0), "/data/a\\b"); },
              {"file transfer 0: destination folder: 传输目的文件夹的 [\\] 已经转换为 [/]。\r\n"}},
        Fault{"WildcardInSourceFolder",
              [](FtpClientUnitParam& r) { setSourcePath(fileTrans(r, 1), "/data/*/a.csv"); },
              {"file transfer 1: source file: 文件夹中无法使用通配符指定字符[*]和[?]。"}},
        Fault{"GetOfADeviceChecksItsSourceFile",
              [](FtpClientUnitParam& r) {
                  FtpFileTransSetting& e = fileTrans(r, 4);
                  // Assigned, not added, so the server number is 0 and the root is /data/. For a
                  // GET the source is a path on the server, even when the object is a device, so
                  // the wildcard rule for folders applies to it.
                  e.transferFlags = FTP_TRANS_DEVICE | FTP_TRANS_GET;
                  setSourcePath(e, "/data/a?/v.csv");
                  e.continuousCount = 20000; // the device part is not this entry's
              },
              {"file transfer 4: source file: 文件夹中无法使用通配符指定字符[*]和[?]。"}},
        Fault{"SourceIsFolder",
              [](FtpClientUnitParam& r) { setSourcePath(fileTrans(r, 0), "/MMC/logs/"); },
              {"file transfer 0: source file: 无法指定文件夹。"}},
        Fault{"MemoryCardCharacter",
              [](FtpClientUnitParam& r) { setSourcePath(fileTrans(r, 0), "/MMC/a\xED\x40.csv"); },
              {"file transfer 0: memory card path: 传输源中包含了不能使用的字符。"}},
        Fault{"DestinationFileTooLong",
              [](FtpClientUnitParam& r) {
                  // Each part is short enough alone; only the joined path breaks the limit of 248,
                  // by one byte.
                  setDestinationPath(fileTrans(r, 0), "/data/" + repeated("d", 232)); // 238 bytes
                  setSourcePath(fileTrans(r, 0), "/MMC/" + repeated("f", 10));        // + "/" + 10 = 249
              },
              {"file transfer 0: destination file path: "
               "请设定半角248个字符以内的传输目的文件路径([/]+传输目的文件夹+传输源文件名)。"}},
        Fault{"SendFileNameMissing",
              [](FtpClientUnitParam& r) {
                  // The sample has the year option set, so the options are cleared too: the
                  // finding is expected when neither a name nor an option is left.
                  setSendFileName(fileTrans(r, 2), "");
                  fileTrans(r, 2).fileNameOptions = 0;
              },
              {"file transfer 2: send file name: 请设定发送文件名。"}},
        Fault{"SendFileNameCharacter",
              [](FtpClientUnitParam& r) { setSendFileName(fileTrans(r, 2), "a:b"); },
              {"file transfer 2: send file name: 发送文件名中不能使用如下字符。\n[\\], [ ](空格), [,], [\"], "
               "[:], [;], "
               "[<], [>], [=], [+], [/], [?], [*], [|]"}},
        Fault{"DeviceValues",
              [](FtpClientUnitParam& r) {
                  fileTrans(r, 2).continuousCount = 10001;
                  fileTrans(r, 2).dataFormat = 8;
              },
              {"file transfer 2: continuous count 10001: 请输入如下范围的整数。\n1 - 10000",
               "file transfer 2: data format: 8 is not one of 0 to 7"}},
        Fault{
            "LogTracePathTooLong",
            [](FtpClientUnitParam& r) { setDestinationPath(logTrace(r, 3), "/" + repeated("t", 246) + "/"); },
            {"log/trace 3: destination folder: 传输目的文件夹与[/]一致,必须设定在半角246个字符以内。"}}),
    [](const testing::TestParamInfo<Fault>& p) { return p.param.name; });

TEST(RecordCheck, EntriesThatAreNotConfiguredAreNotChecked)
{
    FtpClientUnitParam rec = test::sampleRecord();
    fileTrans(rec, 5).transferFlags = 0x0E; // server 14, but no paths: never set
    // Also over the limit of 10000, and the next line names server 15; both would be reported if
    // these entries were checked.
    fileTrans(rec, 5).continuousCount = 60000;
    logTrace(rec, 5).logFlags = 0x0F;
    EXPECT_EQ(findingsOf(rec), std::vector<std::string>{});
}

} // namespace
} // namespace wexftp::tools
