// The GET source's name part against names from a listing, on our side.
#include "net/name_pattern.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

using wexftp::test::gbk;

TEST(NamePattern, StarAndQuestionMarkAsTheEntriesUseThem)
{
    struct Case {
        std::string pattern;
        std::string name;
        bool matches;
    };
    const Case cases[] = {
        {"a.csv", "a.csv", true},
        {"a.csv", "A.csv", false}, // case as written
        {"a.csv", "a.csvx", false},
        {"*", "anything", true},
        {"*", "", true},
        {"*.csv", "log1.csv", true},
        {"*.csv", "log1.csv.bak", false},
        {"log?.csv", "log1.csv", true},
        {"log?.csv", "log.csv", false},
        {"log?.csv", "log12.csv", false},
        {"log*1.csv", "log_a_1.csv", true},
        {"log*1.csv", "log_a_12.csv", false},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b*", "xxbxxaxx", false},
        {"??", "ab", true},
        {"??", "a", false},
        {"a*", "a", true},
        // "?" takes a double-byte character whole; its trail byte is no wildcard.
        {"?.csv", gbk("日") + ".csv", true},
        {"??.csv", gbk("日") + ".csv", false},
        {gbk("日志") + "*.csv", gbk("日志") + "1.csv", true},
        {gbk("日志") + "?.csv", gbk("日本") + "1.csv", false},
        // A lead byte whose next byte cannot be its trail byte is a character
        // of its own and keeps the "." after it.
        {"*.csv", "\x81.csv", true},
        {"?.csv", "\x81.csv", true},
        {"??csv", "\x81.csv", true},
        {"*.csv", "a\xfe.csv", true},
        {"*.csv", "\x81\x7f.csv", true}, // 0x7F is no trail byte either
        {"*.csv", "\x81", false},
        {"\x81*", "\x81.csv", true}, // also in the pattern: its "*" stays a wildcard
        {"?csv",
         "\x81\x40"
         "csv",
         true}, // 0x40 is a trail byte: one character
        {"??csv",
         "\x81\x40"
         "csv",
         false},
        {"[ab].csv", "a.csv", false}, // no brackets: only "*" and "?"
        {"[ab].csv", "[ab].csv", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesNamePattern(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST(NamePattern, ManyStarsStayLinear)
{
    const std::string pattern = std::string(100, '*') + "b";
    EXPECT_FALSE(matchesNamePattern(pattern, std::string(5000, 'a')));
    EXPECT_TRUE(matchesNamePattern(pattern, std::string(5000, 'a') + "b"));
}

TEST(NamePattern, WildcardIsStarOrQuestionMark)
{
    EXPECT_TRUE(hasWildcard("a*"));
    EXPECT_TRUE(hasWildcard("a?"));
    EXPECT_FALSE(hasWildcard("a.csv"));
}

} // namespace
} // namespace wexftp::net
