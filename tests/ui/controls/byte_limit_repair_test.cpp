// What an over-long change keeps, byte by byte, in the GBK code page.
#include "text/code_page.h"
#include "ui/controls/byte_limit_repair.h"

#include <gtest/gtest.h>

namespace wexftp::ui {
namespace {

const CodePage gbk("GBK");

// Each Chinese character in these tests becomes two bytes, which is how the carets and limits
// below are counted.
std::string cp(std::string_view utf8) { return gbk.fromUtf8(utf8); }

struct Case {
    const char* what;
    std::string previous, changed;
    std::size_t caret, limit;
    std::string want;
    std::size_t wantCaret;
};

TEST(ByteLimitRepairTest, KeepsWhatFitsOfTheInput)
{
    const std::string a15(15, 'a');
    const std::string a14(14, 'a');
    const std::string a16(16, 'a');
    // In "inserted in the middle", XYZ ends at caret 5. The old text takes 4 of the 5 bytes, so
    // only X fits and the caret lands after it, at 3. In the carriage return case two bytes are
    // free, but "d\r" would end on the return, so only d stays. In the last case the caret alone
    // tells which of the equal letters are new: the first two, of which one is kept.
    const Case cases[] = {
        {"a double-byte character where one byte is left", a15, a15 + cp("中"), 17, 16, a15, 15},
        {"pasting abc with two bytes left", a14, a14 + "abc", 17, 16, a14 + "ab", 16},
        {"pasting two double-byte characters with two bytes left", a14, a14 + cp("中文"), 18, 16,
         a14 + cp("中"), 16},
        {"no room at all", a16, a16 + "x", 17, 16, a16, 16},
        {"inserted in the middle", "abcd", "abXYZcd", 5, 5, "abXcd", 3},
        {"inserted at the start", "abcd", "XYZabcd", 3, 6, "XYabcd", 2},
        {"never ends on a carriage return", "abc", "abcd\r\ne", 7, 5, "abcd", 4},
        {"a kept line feed is fine", "abc", "ab\r\nc", 4, 5, "ab\r\nc", 4},
        {"several carriage returns", "a", "a\r\r\r", 4, 3, "a", 1},
        {"a trail byte that looks like a lead byte", cp("中"), cp("中文字"), 6, 5, cp("中文"), 4},
        {"replacing a selection with a longer text", "abcd", "aXYZcd", 4, 5, "aXYcd", 3},
        {"replacing everything", "abcd", "0123456789", 10, 6, "012345", 6},
        {"a deletion from a text already over its limit", "abcdefgh", "abcdefg", 7, 4, "abcd", 4},
        {"an insertion into a text already over its limit", "abcdefgh", "abcdXefgh", 5, 4, "abcd", 4},
        {"a text over its limit is cut between characters", cp("中文字"), cp("中文字x"), 7, 5, cp("中文"), 4},
        {"the caret does not match the change", "abcd", "abcdXYZ", 0, 5, "abcdX", 5},
        {"a repeated character at the caret", "aa", "aaaa", 2, 3, "aaa", 1},
    };
    for (const Case& c : cases) {
        const RepairedText r = repairOverLimit(gbk, c.previous, c.changed, c.caret, c.limit);
        EXPECT_EQ(c.want, r.text) << c.what;
        EXPECT_EQ(c.wantCaret, r.caret) << c.what;
        EXPECT_LE(r.text.size(), c.limit) << c.what;
    }
}

TEST(ByteLimitRepairTest, NeverSplitsADoubleByteCharacter)
{
    // Every room from 0 to the whole input: the kept part ends on a character boundary.
    const std::string previous = cp("根目录");
    const std::string input = cp("传a输源b文件");
    // The old text takes 6 bytes and the input 12, so the limits run from 6 to 17 and the whole
    // never fits. At limit 10 four bytes are free: 传 and a use three, 输 needs two, so the text
    // ends at 9 bytes.
    for (std::size_t limit = previous.size(); limit < previous.size() + input.size(); ++limit) {
        const RepairedText r =
            repairOverLimit(gbk, previous, previous + input, previous.size() + input.size(), limit);
        ASSERT_LE(r.text.size(), limit);
        // Neither text contains a question mark, so one found here can only come from converting a
        // broken character.
        EXPECT_EQ(gbk.toUtf8(r.text).find('?'), std::string::npos) << limit;
        EXPECT_EQ(0u, r.text.compare(0, previous.size(), previous));
        // What is kept must be the beginning of the input, with nothing skipped to fill the last
        // byte: a later one-byte letter may not take the place of a character that did not fit.
        EXPECT_EQ(input.compare(0, r.text.size() - previous.size(), r.text, previous.size()), 0) << limit;
        EXPECT_EQ(r.text.size(), r.caret);
    }
}

} // namespace
} // namespace wexftp::ui
