/*
 * Checks conversion and character counting in a double-byte code page, the string table's texts,
 * and the filling of format directives.
 */
#include "text/code_page.h"
#include "text/string_table.h"

#include <gtest/gtest.h>

namespace wexftp {
namespace {

TEST(CodePage, RoundTripsChineseThroughGbk)
{
    const CodePage& cp = activeCodePage();
    const std::string gbk = cp.fromUtf8("根目录");
    // Three characters of two bytes each.
    EXPECT_EQ(gbk.size(), 6u);
    EXPECT_EQ(cp.toUtf8(gbk), "根目录");
    EXPECT_EQ(cp.charCount(gbk), 3u);
    EXPECT_FALSE(cp.isHalfWidth(gbk));
}

TEST(CodePage, TrailByteBackslashBelongsToItsCharacter)
{
    const CodePage& cp = activeCodePage();
    const std::string s = "\x81\x5C/"; // a double-byte character whose trail byte is 0x5C
    EXPECT_EQ(cp.charLength(s, 0), 2u);
    // The pair 0x81 0x5C and the slash; a bytewise scan would count three.
    EXPECT_EQ(cp.charCount(s), 2u);
    EXPECT_EQ(cp.charLength("\x81", 0), 1u); // lead byte at the end stands alone
}

TEST(StringTable, TextsComeInTheCodePage)
{
    EXPECT_EQ(loadStringUtf8(21010), "FTP客户端设定工具");
    EXPECT_EQ(activeCodePage().toUtf8(loadString(21093)), "请输入如下范围的整数。\n%d - %d");
    EXPECT_EQ(loadStringUtf8(21078), "%s的 [\\] 已经转换为 [/]。");
    EXPECT_EQ(loadStringUtf8(21115), "地址: ");
    EXPECT_TRUE(loadString(99999).empty());
}

TEST(Format, FillsDirectivesSafely)
{
    EXPECT_EQ(format("%d - %d", {30, 300}), "30 - 300");
    // An inserted text is not searched for directives, so its own %s survives.
    EXPECT_EQ(format("%s:%d%%", {std::string_view("a%s"), 5}), "a%s:5%");
    // Directives without an argument yield nothing, which leaves the space between them.
    EXPECT_EQ(format("%d %s", {}), " ");
}

} // namespace
} // namespace wexftp
