// show, check and diff run as the program on real files.
#include "tool_run.h"

#include "host/host_services.h"
#include "model/unit_param.h"
#include "text/clock.h"
#include "text/code_page.h"
#include "text/device_text.h"
#include "text/log_trace_text.h"
#include "text/transfer_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace wexftp::tools::test {
namespace {

// Runs show, check and diff on files made from copies of one sample record and compares exit
// status, standard output and standard error. The fixture's file() writes a record into the
// scratch folder and returns its path, so a test can put it straight into the argument list. The
// tests hold the commands to one scheme: 0 for nothing to report, 1 for findings or differences, 2
// when a file cannot be read. They also check that passwords do not appear in clear text.
class ToolOnFiles : public testing::Test {
protected:
    std::string file(const std::string& name, const FtpClientUnitParam& rec)
    {
        const std::string path = dir.path(name);
        writeSettingsFile(path, rec);
        return path;
    }
    ScratchDir dir;
};

TEST_F(ToolOnFiles, ShowPrintsEverySettingWithPasswordsMasked)
{
    const ToolRun run = runSettingsTool({"show", file("a.fcb", sampleRecord())});
    ASSERT_EQ(run.status, 0) << run.err;
    // The fragments are looked for one by one, in no fixed order. The newline after the eight
    // stars makes sure that nothing follows the mask on its line.
    for (const char* line :
         {"FTP client function: on", "FTP服务器设定(No.0)", "  根目录: /data/", "  地址: 192.168.0.10",
          "  用户ID: plc", "  密码: ********\n", "  超时时间: 120秒", "  打开方式: Passive",
          "  重试间隔: 24小时", "详细设定(传输ID : 0)", "  使能: 是", "  device: type 19, number 100",
          "  reference device: type 4, number 7", "File transfers not configured: 3, 4, 5, 6, 7, 8, 9",
          "详细设定(日志ID　: 3)", "Log/trace transfers not configured: 0, 1, 2, 4, 5, 6, 7, 8, 9"}) {
        EXPECT_TRUE(contains(run.out, line)) << line;
    }
    // Each entry's detail text as the text functions word it (pinned in
    // tests/text), a line each, indented; no host here, so no device texts and
    // a send file name without its time.
    const FtpClientUnitParam rec = sampleRecord();
    const FtpHostServices noHost;
    const FixedClock noTime{std::nullopt};
    // The expected text is built with the same functions, all file transfers first and then all
    // log/trace transfers, so a change of wording there needs no change here.
    std::string details;
    for (int i = 0; i < kFileTransCount; ++i)
        details +=
            transferDetailText(fileTrans(rec, i), rec.serverBlock, {noHost, kNoDeviceTextContext, noTime});
    for (int i = 0; i < kLogTraceCount; ++i) details += logTraceDetailText(logTrace(rec, i), rec.serverBlock);
    // The text functions work in the active code page while the tool prints UTF-8, so the text is
    // converted before it is compared.
    std::istringstream lines(activeCodePage().toUtf8(details));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // getline removes only the line feed. A carriage return left at the end would never match,
        // as the tool's output must contain none.
        if (line.ends_with('\r')) line.pop_back();
        EXPECT_TRUE(contains(run.out, "  " + line)) << line;
    }
    // Guards the loop above: with empty detail texts it would check nothing and still pass.
    EXPECT_GT(count, 10);
    EXPECT_FALSE(contains(run.out, "s3cretPW"));
    EXPECT_FALSE(contains(run.out, "\r"));
}

TEST_F(ToolOnFiles, ShowOfABadFilePrintsNothing)
{
    writeBytes(dir.path("short.fcb"), {1, 2, 3});
    // The good file comes first, yet nothing of it may be printed once a later one turns out to be
    // bad.
    const ToolRun run = runSettingsTool({"show", file("a.fcb", sampleRecord()), dir.path("short.fcb")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(contains(run.err, "short.fcb: not a settings file")) << run.err;
}

TEST_F(ToolOnFiles, CheckOfACleanFile)
{
    const std::string path = file("a.fcb", sampleRecord());
    const ToolRun run = runSettingsTool({"check", path});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // A file without findings still gets its own line, whereas diff prints nothing for equal
    // files.
    EXPECT_EQ(run.out, path + ": no findings\n");
}

TEST_F(ToolOnFiles, CheckListsEveryFindingOfEveryFile)
{
    FtpClientUnitParam bad = sampleRecord();
    // Without a user ID server 0 counts as not configured, so this one edit gives three findings:
    // the server's own and one for each of file transfers 0 and 1, which name it.
    setUserId(server(bad, 0), "");
    // "logs" lacks the slash at both ends.
    setRootDirectory(server(bad, 3), "logs");
    // The space in the path is one of the forbidden characters that the message lists.
    setDestinationPath(fileTrans(bad, 0), "/data/a b");
    const std::string clean = file("clean.fcb", sampleRecord());
    const std::string faulty = file("faulty.fcb", bad);

    const ToolRun run = runSettingsTool({"check", clean, faulty});
    EXPECT_EQ(run.status, 1) << run.err;
    // The whole output is compared, which also fixes the order: files as given on the command
    // line, and within a file the servers before the transfers.
    EXPECT_EQ(run.out,
              clean + ": no findings\n" +                                                  //
                  faulty + ": server 0: 请输入用户ID。\n" +                                //
                  faulty + ": server 3: root directory: 开头和末尾中添加了 [/] 字符。\n" + //
                  faulty + ": file transfer 0: names server 0, which is not configured: 请设定FTP服务器。\n" +
                  faulty + ": file transfer 0: destination folder: 不能使用如下字符。\n" +
                  "    [ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]\n" + //
                  faulty + ": file transfer 1: names server 0, which is not configured: 请设定FTP服务器。\n");
}

TEST_F(ToolOnFiles, CheckGoesOnPastAnUnreadableFile)
{
    const std::string faulty = [&] {
        FtpClientUnitParam bad = sampleRecord();
        // Port 0 lies just below the allowed range of 1 to 65535.
        server(bad, 1).portNumber = 0;
        return file("faulty.fcb", bad);
    }();
    const ToolRun run = runSettingsTool({"check", dir.path("missing.fcb"), faulty});
    // The unreadable file decides the exit status: 2, although the other file has a finding that
    // alone would give 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "missing.fcb: cannot open")) << run.err;
    EXPECT_TRUE(
        contains(run.out, faulty + ": server 1: port number 0: 请输入如下范围的整数。\n    1 - 65535\n"))
        << run.out;
}

TEST_F(ToolOnFiles, DiffOfEqualFilesSaysNothing)
{
    // Two separate files with the same record, so the comparison is of contents and not of paths.
    const ToolRun run =
        runSettingsTool({"diff", file("a.fcb", sampleRecord()), file("b.fcb", sampleRecord())});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(ToolOnFiles, DiffListsEachSettingThatDiffers)
{
    FtpClientUnitParam changed = sampleRecord();
    setAddress(server(changed, 0), "10.0.0.1");
    // Both passwords are printed as the same eight stars, so the output needs its added note to
    // show that they differ.
    setPassword(server(changed, 0), "0therPW!");
    server(changed, 1).retryIntervalUnit = 0;
    fileTrans(changed, 1).enableFlag = 0;
    // The record holds text in the active code page, so the path is converted on the way in; diff
    // must print it as UTF-8 again.
    setDestinationPath(logTrace(changed, 3), activeCodePage().fromUtf8("/日志/"));
    // A reserved value belongs to no named setting. It is listed under "raw", so files that differ
    // only there are still reported as different.
    changed.logTraceBlock.head.reserved = 9;

    const ToolRun run = runSettingsTool({"diff", file("a.fcb", sampleRecord()), file("b.fcb", changed)});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "servers[0].address: \"192.168.0.10\" -> \"10.0.0.1\"\n"
                       "servers[0].password: \"********\" -> \"********\" (the passwords differ)\n"
                       "servers[1].retryIntervalUnit: \"hours\" -> \"seconds\"\n"
                       "fileTransfers[1].enabled: true -> false\n"
                       "logTraces[3].destinationPath: \"/trace/\" -> \"/日志/\"\n"
                       "raw.logTraceBlockHead.reserved: 0 -> 9\n");
    EXPECT_FALSE(contains(run.out, "s3cretPW"));
    EXPECT_FALSE(contains(run.out, "0therPW!"));
}

TEST_F(ToolOnFiles, DiffWithAnUnreadableFileIsAnError)
{
    const ToolRun run = runSettingsTool({"diff", file("a.fcb", sampleRecord()), dir.path("missing.fcb")});
    // 2 and not 1, so a script can tell a failed comparison from files that differ.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(contains(run.err, "missing.fcb: cannot open")) << run.err;
}

} // namespace
} // namespace wexftp::tools::test
