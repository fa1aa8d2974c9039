/*
 * Tests the checks that a typed destination folder or source file passes through. Each check
 * returns a FieldOutcome with the text after its repairs, an optional report of those repairs, and
 * an optional refusal that names a message and the field to focus. The root is passed in as well
 * because some rules judge the full path, root plus text. Inputs that break several rules at once
 * pin down the order of the steps, so moving a step can change which message appears and how far
 * the text was repaired.
 */
#include "rules/path_sequences.h"

#include "rules/messages.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::rules {
namespace {

using test::gbk;

// Each line is closed by "\r\n", the last one included, which is how the checks lay out a report.
std::string reportOf(std::initializer_list<std::string> lines)
{
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

const std::string kBackslashLine = gbk("传输目的文件夹的 [\\] 已经转换为 [/]。");
const std::string kLeadingLine = gbk("传输目的文件夹的开头字符 [/] 多余, 已经删除。");

TEST(DestinationFolder, RepairsAreReportedAndAccepted)
{
    struct Case {
        std::string typed, text, report;
        int reportId;
    };
    // The last row shows the order of the repairs: the backslash of "\data" first becomes a slash,
    // and that slash is then removed as a leading one. Both lines are reported, but the report
    // takes the number of the first repair, 21078, where a leading slash alone gives 21079.
    const Case cases[] = {
        {"a\\b", "a/b", reportOf({kBackslashLine}), 21078},
        {"//data", "data", reportOf({kLeadingLine}), 21079},
        {"////data/", "data/", reportOf({kLeadingLine}), 21079},
        {"\\data", "data", reportOf({kBackslashLine, kLeadingLine}), 21078},
    };
    for (const Case& c : cases) {
        const FieldOutcome out = checkDestinationFolder("/data/", c.typed, DestinationRule::FileTransfer);
        EXPECT_TRUE(out.accepted()) << c.typed;
        EXPECT_EQ(out.text, c.text) << c.typed;
        // ASSERT rather than EXPECT, because the next lines read through the optional.
        ASSERT_TRUE(out.report) << c.typed;
        EXPECT_EQ(out.report->text, c.report) << c.typed;
        EXPECT_EQ(out.report->stringId, c.reportId);
        EXPECT_EQ(out.report->kind, BoxKind::Information);
    }
}

TEST(DestinationFolder, PlainTextsPassWithoutReport)
{
    // An empty folder is fine here, while an empty source file is refused. The last text begins
    // with one double-byte character whose trail byte equals a backslash; its literal is split
    // because the "d" of "dir" would otherwise be read as another hex digit.
    for (const std::string typed : {"", "out", "a/b/",
                                    "\x81\x5C"
                                    "dir"}) {
        const FieldOutcome out = checkDestinationFolder("/MMC/", typed, DestinationRule::FileTransfer);
        EXPECT_TRUE(out.accepted()) << typed;
        EXPECT_EQ(out.text, typed);
        EXPECT_FALSE(out.report) << typed;
    }
}

TEST(DestinationFolder, RefusalsInOrderKeepReachedRepairs)
{
    struct Case {
        std::string root, typed;
        Message message;
        std::string text;
        bool hasReport;
    };
    // Wildcards are tested first, then forbidden characters, then come the repairs, and doubled
    // slashes last. So "a*b c" gets the wildcard message, and "\x?" comes back with its backslash.
    // "a\/b" turns into "a//b" before it is refused and therefore carries a report, while a typed
    // "a//b" needed no repair and has none.
    const Case cases[] = {
        {"/", "a*b", wildcardInFolderMessage(), "a*b", false},
        {"/", "\\x?", wildcardInFolderMessage(), "\\x?", false}, // before any repair
        {"/", "a b", forbiddenCharactersMessage(), "a b", false},
        {"/", "a*b c", wildcardInFolderMessage(), "a*b c", false},
        {"/r*/", "out", wildcardInFolderMessage(), "out", false}, // the full path is tested
        {"/", "a\\/b", doubledSlashMessage(), "a//b", true},
        {"/", "a//b", doubledSlashMessage(), "a//b", false},
    };
    for (const Case& c : cases) {
        const FieldOutcome out = checkDestinationFolder(c.root, c.typed, DestinationRule::FileTransfer);
        ASSERT_FALSE(out.accepted()) << c.typed;
        EXPECT_EQ(out.refusal->message, c.message) << c.typed;
        EXPECT_EQ(out.refusal->focus, Field::DestinationFolder);
        EXPECT_EQ(out.text, c.text) << c.typed;
        EXPECT_EQ(out.report.has_value(), c.hasReport) << c.typed;
    }
}

TEST(DestinationFolder, LengthRuleOfEachDialog)
{
    // Root "/" plus n bytes of folder.
    auto run = [](std::size_t n, DestinationRule rule, std::string tail = "") {
        return checkDestinationFolder("/", std::string(n, 'a') + tail, rule);
    };
    // The full path is 401 bytes here, so the limits of the other two rules do not apply to
    // FileTransfer.
    EXPECT_TRUE(run(400, DestinationRule::FileTransfer).accepted());

    // The root adds one byte: 247 + 1 = 248 is still accepted, and 248 + 1 = 249 is refused.
    EXPECT_TRUE(run(247, DestinationRule::DeviceTransfer).accepted());
    const FieldOutcome device = run(248, DestinationRule::DeviceTransfer);
    ASSERT_FALSE(device.accepted());
    EXPECT_EQ(device.refusal->message, sendFilePathTooLongMessage());

    // Trailing slashes do not count for a log/trace destination.
    EXPECT_TRUE(run(245, DestinationRule::LogTrace).accepted());
    // Counted in full this path has 1 + 245 + 1 = 247 bytes, over the limit of 246; without its
    // last slash it just fits.
    EXPECT_TRUE(run(245, DestinationRule::LogTrace, "/").accepted());
    const FieldOutcome log = run(246, DestinationRule::LogTrace);
    ASSERT_FALSE(log.accepted());
    EXPECT_EQ(log.refusal->message.text, gbk("传输目的文件夹与[/]一致,必须设定在半角246个字符以内。"));
    EXPECT_EQ(log.refusal->focus, Field::DestinationFolder);
}

TEST(DestinationFolder, LengthIsMeasuredAfterTheRepairs)
{
    // A full path of 249 bytes as typed, 247 once the two leading slashes go.
    const FieldOutcome out =
        checkDestinationFolder("/", "//" + std::string(246, 'a'), DestinationRule::DeviceTransfer);
    EXPECT_TRUE(out.accepted());
    EXPECT_EQ(out.text.size(), 246u);
}

TEST(SourceFile, WildcardsOnlyInTheFileName)
{
    // Wildcards after the last separator are allowed, even several, as long as no two asterisks
    // touch.
    for (const std::string typed : {"*.csv", "data/log?.csv", "a*b?.c*"}) {
        const FieldOutcome out = checkSourceFile("/MMC/", typed, false);
        EXPECT_TRUE(out.accepted()) << typed;
        EXPECT_EQ(out.text, typed);
    }
    // In the third text the backslash already counts as a separator for this rule, though it has
    // not been converted: the refusal comes before the repairs, so the text returns as typed and
    // without a report.
    for (const std::string typed : {"dir*/a.csv", "d?/x/a.csv", "d*\\a.csv"}) {
        const FieldOutcome out = checkSourceFile("/MMC/", typed, false);
        ASSERT_FALSE(out.accepted()) << typed;
        EXPECT_EQ(out.refusal->message, wildcardInFolderMessage()) << typed;
        EXPECT_EQ(out.text, typed) << typed;
        EXPECT_FALSE(out.report);
    }
}

TEST(SourceFile, RefusalsInOrder)
{
    struct Case {
        std::string typed;
        Message message;
        std::string text;
    };
    // Doubled asterisks come before forbidden characters, as "a**b c" shows. The rows from "/" on
    // depend on the repairs: "/" is emptied and then counts as missing, two backslashes become a
    // doubled slash, and "logs\" ends in a slash by the time the folder test sees it.
    const Case cases[] = {
        {"a**.csv", doubledAsteriskMessage(), "a**.csv"},
        {"a**b c", doubledAsteriskMessage(), "a**b c"},
        {"a b.csv", forbiddenCharactersMessage(), "a b.csv"},
        {"/", missingInputMessage(21090), ""},
        {"", missingInputMessage(21090), ""},
        {"a\\\\b", doubledSlashMessage(), "a//b"},
        {"logs/", folderNotAllowedMessage(), "logs/"},
        {"logs\\", folderNotAllowedMessage(), "logs/"},
    };
    for (const Case& c : cases) {
        const FieldOutcome out = checkSourceFile("/MMC/", c.typed, false);
        ASSERT_FALSE(out.accepted()) << c.typed;
        EXPECT_EQ(out.refusal->message, c.message) << c.typed;
        EXPECT_EQ(out.refusal->focus, Field::SourceFile);
        EXPECT_EQ(out.text, c.text) << c.typed;
    }
    // Ties the number 21090, used in the table above, to the source file's name in the text.
    EXPECT_EQ(missingInputMessage(21090).text, gbk("请输入传输源文件。"));
}

TEST(SourceFile, SingleSlashIsReportedThenMissing)
{
    const FieldOutcome out = checkSourceFile("/MMC/", "/", false);
    // The refusal does not discard the report: the user is told that the slash was removed as well
    // as that the input is missing.
    ASSERT_TRUE(out.report);
    EXPECT_EQ(out.report->text, gbk("传输源文件的开头字符 [/] 多余, 已经删除。") + "\r\n");
    ASSERT_FALSE(out.accepted());
    EXPECT_EQ(out.refusal->message.kind, BoxKind::Warning);
}

TEST(SourceFile, FullPathLimitNamesTheRoot)
{
    // "/MMC/" has 5 bytes, so 243 letters reach 248 and pass, and 244 make 249 and fail.
    EXPECT_TRUE(checkSourceFile("/MMC/", std::string(243, 'a'), false).accepted());
    const FieldOutcome put = checkSourceFile("/MMC/", std::string(244, 'a'), false);
    ASSERT_FALSE(put.accepted());
    EXPECT_EQ(put.refusal->message.text, gbk("传输源文件与[/MMC/]一致,必须设定在半角248个字符以内。"));

    // With the flag set the limit is the same: "/logs/" has 6 bytes, and 6 + 242 = 248 passes. The
    // message then names [/], not the root that was passed in.
    EXPECT_TRUE(checkSourceFile("/logs/", std::string(242, 'a'), true).accepted());
    const FieldOutcome get = checkSourceFile("/logs/", std::string(243, 'a'), true);
    ASSERT_FALSE(get.accepted());
    EXPECT_EQ(get.refusal->message.text, gbk("传输源文件与[/]一致,必须设定在半角248个字符以内。"));
}

TEST(SourceFile, TrailByteBackslashIsNoSeparator)
{
    // If the byte 0x5C were taken for a separator, it would be turned into a slash, which would
    // break the character and produce a report.
    const std::string typed = "\x81\x5C"
                              ".csv";
    const FieldOutcome out = checkSourceFile("/MMC/", typed, false);
    EXPECT_TRUE(out.accepted());
    EXPECT_EQ(out.text, typed);
    EXPECT_FALSE(out.report);
}

} // namespace
} // namespace wexftp::rules
