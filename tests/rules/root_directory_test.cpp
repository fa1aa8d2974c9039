/*
 * Runs typed root directories through checkRootDirectory and checks the three things it hands
 * back: the resulting text, an information report of the repairs, and a refusal. A second group
 * asks rootChangeFits whether the entries already stored for a server would still fit once their
 * old root is swapped for a new one. The link between the two is tested too: a root that is fine
 * by itself is refused when an entry would grow too long. rerootedPath, tested last, does the swap
 * on a single path. Most limits are tested as a pair, the longest root that fits and the one a
 * byte longer.
 */
#include "rules/root_directory.h"

#include "rules/messages.h"
#include "rules/server_block.h"
#include "rules/transfer_checks.h"

#include "common/gbk.h"
#include "common/local_time.h"
#include "support/rule_records.h"

#include <gtest/gtest.h>

namespace wexftp::rules {
namespace {

using test::gbk;
using testing::rootOf;

// Holds no time. That is enough wherever the measured name has no date part; the test with year
// and month in the name makes its own clock.
const FixedClock kClock(std::nullopt);

// Fixes the clock argument, so that a case gives just the record, the server index and the typed
// text.
RootDirectoryOutcome check(const FtpClientUnitParam& rec, int s, const std::string& typed)
{
    return checkRootDirectory(rec, s, typed, kClock);
}

// An empty text becomes "/" by the leading slash alone, since that slash also ends it, so the
// report names the beginning but not the end. "data" needs both slashes and gets one combined
// line.
TEST(RootDirectoryCheck, CompletionAndConversionReports)
{
    // Conversion has its own line, and it comes before the completion line when both repairs
    // happen, as for "\data".
    const std::string backslashLine = gbk("根目录的 [\\] 已经转换为 [/]。") + "\r\n";
    struct Case {
        std::string typed, text, report;
    };
    const Case cases[] = {
        {"", "/", gbk("开头中添加了 [/] 字符。") + "\r\n"},
        {"data", "/data/", gbk("开头和末尾中添加了 [/] 字符。") + "\r\n"},
        {"/data", "/data/", gbk("末尾中添加了 [/] 字符。") + "\r\n"},
        {"data/", "/data/", gbk("开头中添加了 [/] 字符。") + "\r\n"},
        {"\\data\\", "/data/", backslashLine},
        {"\\data", "/data/", backslashLine + gbk("末尾中添加了 [/] 字符。") + "\r\n"},
        {"/", "/", ""},
        {"/data/", "/data/", ""},
    };
    const FtpClientUnitParam rec = defaultRecord();
    for (const Case& c : cases) {
        const RootDirectoryOutcome out = check(rec, 0, c.typed);
        EXPECT_TRUE(out.accepted()) << c.typed;
        EXPECT_EQ(out.text, c.text) << c.typed;
        // A missing report compares as empty text, so the last two cases, which need no repair,
        // also prove that no report is made.
        EXPECT_EQ(out.report ? out.report->text : "", c.report) << c.typed;
        if (out.report) {
            EXPECT_EQ(out.report->kind, BoxKind::Information);
        }
    }
}

// The hasReport column shows the order of the steps. "\a|" is refused without a report, so
// forbidden characters are looked for before backslashes are converted. "\\data" typed with two
// backslashes is refused as a doubled slash with a report, so that test runs on the converted
// text.
TEST(RootDirectoryCheck, RefusalsKeepTheTypedText)
{
    struct Case {
        std::string typed;
        Message message;
        bool hasReport;
    };
    // The length is measured after completion: 247 letters gain two slashes and reach 249 bytes,
    // one over the limit, with a report of the added slashes. rootOf(249) is as long but already
    // complete, so it has no report.
    const Case cases[] = {
        {"a*b", wildcardInFolderMessage(), false},
        {"a?b", wildcardInFolderMessage(), false},
        {"a b", forbiddenCharactersMessage(BoxKind::NoIcon), false},
        {"\\a|", forbiddenCharactersMessage(BoxKind::NoIcon), false},
        {"//data/", doubledSlashMessage(), false},
        {"/a//b/", doubledSlashMessage(), false},
        {"\\\\data", doubledSlashMessage(), true},
        {std::string(247, 'r'), tooLongMessage(21019, 248), true},
        {rootOf(249), tooLongMessage(21019, 248), false},
    };
    const FtpClientUnitParam rec = defaultRecord();
    for (const Case& c : cases) {
        const RootDirectoryOutcome out = check(rec, 1, c.typed);
        ASSERT_FALSE(out.accepted()) << c.typed;
        EXPECT_EQ(*out.refusal, c.message) << c.typed;
        EXPECT_EQ(out.text, c.typed);
        EXPECT_EQ(out.report.has_value(), c.hasReport) << c.typed;
    }
    EXPECT_EQ(tooLongMessage(21019, 248).text, gbk("请将根目录设定在半角248个字符以内。"));
}

// The limit of 248 bytes is inclusive and counts the leading and trailing slashes.
TEST(RootDirectoryCheck, FullLengthRootAccepted)
{
    EXPECT_TRUE(check(defaultRecord(), 0, rootOf(248)).accepted());
}

// 0x5C is here the second byte of a double-byte character. Converting it to a slash would destroy
// the character, so the text must come back unchanged and without a report.
TEST(RootDirectoryCheck, TrailByteBackslashIsKept)
{
    const std::string typed = "/\x81\x5C/";
    const RootDirectoryOutcome out = check(defaultRecord(), 0, typed);
    EXPECT_TRUE(out.accepted());
    EXPECT_EQ(out.text, typed);
    EXPECT_FALSE(out.report);
}

// PUT of a file: new root + "out" + "/" + "a.csv" is the root's length + 9.
TEST(RootChangeCheck, PutFileEntryAtTheLimit)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 1, "/");
    testing::putFile(rec, 3, 1, "/out", "/MMC/a.csv");
    // 239 + 9 is 248 bytes and fits; 240 + 9 is 249 and does not.
    EXPECT_TRUE(rootChangeFits(rec, 1, rootOf(239), kClock));
    EXPECT_FALSE(rootChangeFits(rec, 1, rootOf(240), kClock));

    const RootDirectoryOutcome out = check(rec, 1, std::string(238, 'r')); // completed to 240 bytes
    ASSERT_FALSE(out.accepted());
    EXPECT_EQ(*out.refusal, rootTooLongMessage());
    EXPECT_EQ(out.text, std::string(238, 'r')) << "repairs are not kept";
    EXPECT_TRUE(out.report);
    // Other servers are not concerned.
    EXPECT_TRUE(check(rec, 0, rootOf(248)).accepted());

    const RootDirectoryOutcome fits = check(rec, 1, rootOf(239));
    ASSERT_TRUE(fits.accepted());
    // The root is changed in a copy of the block, so the record still holds the old root "/" when
    // storeServerBlock rewrites "/out" to lie below the new one.
    FtpServerBlock block = rec.serverBlock;
    setRootDirectory(block.servers[1], fits.text);
    storeServerBlock(rec, block);
    EXPECT_EQ(destinationPath(fileTrans(rec, 3)), rootOf(239) + "out");
    EXPECT_EQ(destinationFilePath(destinationPath(fileTrans(rec, 3)), "a.csv").size(), 248u);
}

// For a GET the path on the server is the source, so that is what grows with the root: 238 + 10 is
// 248 bytes, 239 + 10 is one too many. The destination on the memory card plays no part.
TEST(RootChangeCheck, GetEntryMeasuresItsSource)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 0, "/srv/");
    testing::getFile(rec, 0, 0, "/MMC/in", "/srv/" + std::string(10, 'f')); // rest: 10 bytes
    EXPECT_TRUE(rootChangeFits(rec, 0, rootOf(238), kClock));
    EXPECT_FALSE(rootChangeFits(rec, 0, rootOf(239), kClock));
}

// A device PUT has no source file to take a name from, so the send file name is measured as it
// would be built: "DATA", three digits for the device value and "_2401" for year and month make 12
// bytes.
TEST(RootChangeCheck, PutDeviceEntryMeasuresTheSendFileNameText)
{
    FtpClientUnitParam rec = defaultRecord();
    FtpFileTransSetting& e = testing::putFile(rec, 5, 2, "/", "");
    e.transferFlags |= FTP_TRANS_DEVICE;
    setSendFileName(e, "DATA");
    e.fileNameOptions = FTP_NAME_DEVICE_VALUE | FTP_NAME_YEAR | FTP_NAME_MONTH;
    const FixedClock clock(test::localTime(2024, 1, 1));
    // root + "DATA000_2401": root + 12 bytes.
    EXPECT_TRUE(rootChangeFits(rec, 2, rootOf(236), clock));
    // 237 + 12 is 249 bytes.
    EXPECT_FALSE(rootChangeFits(rec, 2, rootOf(237), clock));
}

// The slashes at the end of "/logs//" are not counted, and the limit is two bytes lower than for
// transfer entries: 242 + 4 is 246, 243 + 4 is 247.
TEST(RootChangeCheck, LogTraceEntryWithoutTrailingSlashes)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::logTo(rec, 9, 3, "/logs//");
    // new root + "logs": root + 4 bytes, at most 246.
    EXPECT_TRUE(rootChangeFits(rec, 3, rootOf(242), kClock));
    EXPECT_FALSE(rootChangeFits(rec, 3, rootOf(243), kClock));
}

// Each stored path here would break the limit below a 248-byte root if it were counted, so a true
// result shows that the entry was skipped.
TEST(RootChangeCheck, SkipsEntriesOfNoServerOrNotSet)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::putFile(rec, 0, 1, "/" + std::string(200, 'x'), "/MMC/a.csv");
    fileTrans(rec, 0).transferFlags |= 0x04; // server number 5: no server of the record
    testing::logTo(rec, 0, 0x0C, "/" + std::string(240, 'x'));
    FtpFileTransSetting& never = fileTrans(rec, 1); // server 0, no path: never set
    never.transferFlags = 0;
    EXPECT_TRUE(rootChangeFits(rec, 0, rootOf(248), kClock));
    EXPECT_TRUE(rootChangeFits(rec, 1, rootOf(248), kClock));
    // Entry 0 does carry server number 5, yet nothing is measured: a number outside the record's
    // servers matches no entry.
    EXPECT_TRUE(rootChangeFits(rec, 5, rootOf(248), kClock));
    EXPECT_TRUE(rootChangeFits(rec, -1, rootOf(248), kClock));
}

// The path is 237 bytes and does not begin with "/srv/". Putting it below a 100-byte root would
// pass the limit, but a path elsewhere keeps its text and so does not count against the new root.
TEST(RootChangeCheck, PathsNotBelowTheOldRootAreLeftAlone)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 0, "/srv/");
    testing::putFile(rec, 0, 0, "/other/" + std::string(230, 'x'), "/MMC/a.csv");
    EXPECT_TRUE(rootChangeFits(rec, 0, rootOf(100), kClock));
}

// No value means that the path is not below the old root and must be kept, which differs from a
// result that is merely the new root.
TEST(Rerooting, ReplacesTheOldRootOnly)
{
    EXPECT_EQ(rerootedPath("/data/out", "/data/", "/new/"), "/new/out");
    EXPECT_EQ(rerootedPath("/data/", "/data/", "/"), "/");
    EXPECT_EQ(rerootedPath("/out", "/", "/a/b/"), "/a/b/out");
    EXPECT_EQ(rerootedPath("/other/x", "/data/", "/new/"), std::nullopt);
    EXPECT_EQ(rerootedPath("/da", "/data/", "/new/"), std::nullopt);
    // The root without its trailing slash is the root, as the path fields show it.
    EXPECT_EQ(rerootedPath("/data", "/data/", "/new/"), "/new/");
    // "/datax" shares the bytes of "/data" but is another folder, so leaving off the trailing
    // slash is accepted for the exact root only.
    EXPECT_EQ(rerootedPath("/datax", "/data/", "/new/"), std::nullopt);
    EXPECT_EQ(rerootedPath("", "/data/", "/new/"), std::nullopt);
    // A root ending in a lone lead byte is no whole-character beginning of the path.
    EXPECT_EQ(rerootedPath("/a\x81\x40", "/a\x81", "/b/"), std::nullopt);
}

} // namespace
} // namespace wexftp::rules
