/*
 * Checks the message builders by table: a row holds a built message beside the number, text and
 * box kind it must have, and one loop compares them. The expected texts are written in UTF-8 and
 * pass through gbk(), because the builders return GBK bytes. The second test does the same for the
 * single lines of a repair report, which are plain strings with neither number nor kind.
 */
#include "rules/messages.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

namespace wexftp::rules {
namespace {

using test::gbk;

// The label is separate from id because several rows share a number: 21085, 21089 and 21126 appear
// twice each, and a failure must tell them apart.
struct Expected {
    const char* label;
    Message actual;
    int id;
    const char* utf8;
    BoxKind kind;
};

TEST(Messages, TextsKindsAndNumbers)
{
    // Some arguments are themselves string numbers that put a name into the sentence: in
    // tooLongMessage() 21018 gives the address and 21092 the send file name. rootLimitMessage()
    // takes two of them, the field and the root, so 21132 shows as [/] and 21133 as [/MMC/]. The
    // flag of destinationFilePathTooLongMessage() changes both the number and the root: false
    // gives 21130 with [/], true gives 21131 with [/MMC/].
    const Expected cases[] = {
        {"21085", forbiddenCharactersMessage(), 21085,
         "不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]", BoxKind::Information},
        {"21085 no icon", forbiddenCharactersMessage(BoxKind::NoIcon), 21085,
         "不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]", BoxKind::NoIcon},
        {"21086", doubledSlashMessage(), 21086, "连续的文件夹分割字符 [/]。", BoxKind::Information},
        {"21087", doubledAsteriskMessage(), 21087, "连续的通配符指定字符 [*]。", BoxKind::Information},
        {"21088", wildcardInFolderMessage(), 21088, "文件夹中无法使用通配符指定字符[*]和[?]。",
         BoxKind::Information},
        {"21089 address", tooLongMessage(21018, 256), 21089, "请将地址设定在半角256个字符以内。",
         BoxKind::Warning},
        {"21089 send name", tooLongMessage(21092, 16), 21089, "请将发送文件名设定在半角16个字符以内。",
         BoxKind::Warning},
        {"21091", missingInputMessage(21020), 21091, "请输入用户ID。", BoxKind::Warning},
        {"21093", integerRangeMessage(30, 300), 21093, "请输入如下范围的整数。\n30 - 300",
         BoxKind::Information},
        {"21094", invalidDeviceMessage(), 21094, "无效的软元件。", BoxKind::Warning},
        {"21095", deviceOutOfRangeMessage(), 21095, "获取软元件超出范围。", BoxKind::Warning},
        {"21096", rootTooLongMessage(), 21096,
         "根目录太长, 因此传输目的文件夹, 传输源文件或者发送文件路径长度超过了半角248个字符。",
         BoxKind::Warning},
        {"21097", addressNotUsableMessage(), 21097,
         "无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255", BoxKind::Warning},
        {"21112", sendFileNameCharactersMessage(), 21112,
         "发送文件名中不能使用如下字符。\n[\\], [ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [/], "
         "[?], [*], "
         "[|]",
         BoxKind::Information},
        {"21126", rootLimitMessage(21084, 21132, 246), 21126,
         "传输目的文件夹与[/]一致,必须设定在半角246个字符以内。", BoxKind::Warning},
        {"21126 card", rootLimitMessage(21090, 21133, 248), 21126,
         "传输源文件与[/MMC/]一致,必须设定在半角248个字符以内。", BoxKind::Warning},
        {"21127", sendFileNameMissingMessage(), 21127, "请设定发送文件名。", BoxKind::Warning},
        {"21128", sendFilePathTooLongMessage(), 21128,
         "请设定半角248个字符以内的发送文件路径([/]+传输目的文件夹+发送文件名)。", BoxKind::Warning},
        {"21129", folderNotAllowedMessage(), 21129, "无法指定文件夹。", BoxKind::Warning},
        {"21130", destinationFilePathTooLongMessage(false), 21130,
         "请设定半角248个字符以内的传输目的文件路径([/]+传输目的文件夹+传输源文件名)。", BoxKind::Warning},
        {"21131", destinationFilePathTooLongMessage(true), 21131,
         "请设定半角248个字符以内的传输目的文件路径([/MMC/]+传输目的文件夹+传输源文件名)。",
         BoxKind::Warning},
        {"21134", cardCharactersMessage(21136), 21134, "传输目的中包含了不能使用的字符。", BoxKind::Warning},
    };
    for (const Expected& e : cases) {
        // The comparison is byte for byte, so spaces, line breaks and punctuation in the table
        // count too.
        EXPECT_EQ(e.actual.text, gbk(e.utf8)) << e.label;
        EXPECT_EQ(e.actual.stringId, e.id) << e.label;
        EXPECT_EQ(e.actual.kind, e.kind) << e.label;
    }
}

TEST(Messages, ReportLines)
{
    // The argument names the field, here the root directory; 21084 below names the destination
    // folder. The returned lines carry no line break.
    EXPECT_EQ(backslashConvertedLine(21019), gbk("根目录的 [\\] 已经转换为 [/]。"));
    EXPECT_EQ(leadingSlashRemovedLine(21084), gbk("传输目的文件夹的开头字符 [/] 多余, 已经删除。"));
    EXPECT_EQ(slashAddedLine(SlashAdded::AtStart), gbk("开头中添加了 [/] 字符。"));
    EXPECT_EQ(slashAddedLine(SlashAdded::AtEnd), gbk("末尾中添加了 [/] 字符。"));
    // AtBoth has a sentence of its own; it is not the other two joined.
    EXPECT_EQ(slashAddedLine(SlashAdded::AtBoth), gbk("开头和末尾中添加了 [/] 字符。"));
}

} // namespace
} // namespace wexftp::rules
