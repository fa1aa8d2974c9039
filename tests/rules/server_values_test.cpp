/*
 * Tests two checks that stop at the first problem and say where it is. checkCompleteness goes
 * through the servers in order and reports the first one that has only one of address and user ID.
 * checkDetailValues parses the texts of four numeric fields, with parseSignedDecimal covered
 * separately, and returns the field to focus together with its allowed range.
 */
#include "rules/detail_values.h"
#include "rules/server_completeness.h"

#include "model/unit_param.h"
#include "rules/messages.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

namespace wexftp::rules {
namespace {

using test::gbk;

TEST(Completeness, FirstHalfFilledServer)
{
    FtpClientUnitParam rec = defaultRecord();
    EXPECT_FALSE(checkCompleteness(rec, true));
    // Server 0 is complete with address and user ID; no password is needed. Servers 2 and 3 each
    // lack one of the two, and the lower number is reported first.
    setAddress(server(rec, 0), "10.0.0.1");
    setUserId(server(rec, 0), "u");
    setUserId(server(rec, 2), "u");
    setAddress(server(rec, 3), "h");

    const auto first = checkCompleteness(rec, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->server, 2);
    EXPECT_EQ(first->missing, ServerField::Address);
    EXPECT_EQ(first->message.text, gbk("请输入地址。"));
    EXPECT_EQ(first->message.kind, BoxKind::Warning);

    // Emptying the user ID leaves server 2 without either field, which is allowed, so the search
    // goes on to server 3.
    setUserId(server(rec, 2), "");
    const auto next = checkCompleteness(rec, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->server, 3);
    EXPECT_EQ(next->missing, ServerField::UserId);
    EXPECT_EQ(next->message.text, gbk("请输入用户ID。"));

    // Server 3 is still half filled; the false argument alone switches the check off.
    EXPECT_FALSE(checkCompleteness(rec, false)) << "disabled page or read-only window";
}

TEST(ParseSignedDecimal, Forms)
{
    EXPECT_EQ(parseSignedDecimal("60"), 60);
    EXPECT_EQ(parseSignedDecimal("  -5"), -5);
    EXPECT_EQ(parseSignedDecimal("+7"), 7);
    EXPECT_EQ(parseSignedDecimal("007"), 7);
    // Spaces are accepted in front but not behind, and at most one sign. The last text is too
    // large for a 32-bit number and gives no value instead of a wrapped one.
    for (const char* bad : {"", "   ", "-", "+", "+-1", "1a", "1 ", "0x10", "99999999999"})
        EXPECT_EQ(parseSignedDecimal(bad), std::nullopt) << bad;
}

TEST(DetailValues, BoundsByField)
{
    const DetailTexts good{"60", "3", "15", "21"};
    EXPECT_FALSE(checkDetailValues(good, 1));

    struct Case {
        DetailTexts texts;
        int unit;
        Field focus;
        int lowest, highest;
    };
    // The upper limit of the retry interval depends on the unit: 3600 for 0, 1440 for 1 and 24 for
    // 2. The unknown unit 9 is treated like 2. Text that is no number gets the same range message
    // as a number out of range.
    const Case cases[] = {
        {{"29", "3", "15", "21"}, 1, Field::Timeout, 30, 300},
        {{"301", "3", "15", "21"}, 1, Field::Timeout, 30, 300},
        {{"", "3", "15", "21"}, 1, Field::Timeout, 30, 300},
        {{"60", "4", "15", "21"}, 1, Field::RetryCount, 0, 3},
        {{"60", "-1", "15", "21"}, 1, Field::RetryCount, 0, 3},
        {{"60", "3", "0", "21"}, 1, Field::RetryInterval, 1, 1440},
        {{"60", "3", "3601", "21"}, 0, Field::RetryInterval, 1, 3600},
        {{"60", "3", "1441", "21"}, 1, Field::RetryInterval, 1, 1440},
        {{"60", "3", "25", "21"}, 2, Field::RetryInterval, 1, 24},
        {{"60", "3", "25", "21"}, 9, Field::RetryInterval, 1, 24},
        {{"60", "3", "15", "0"}, 1, Field::PortNumber, 1, 65535},
        {{"60", "3", "15", "65536"}, 1, Field::PortNumber, 1, 65535},
        {{"60", "3", "15", ""}, 1, Field::PortNumber, 1, 65535},
        {{"1", "9", "0", "0"}, 1, Field::Timeout, 30, 300}, // the first field wins
    };
    for (const Case& c : cases) {
        const auto r = checkDetailValues(c.texts, c.unit);
        ASSERT_TRUE(r) << static_cast<int>(c.focus);
        EXPECT_EQ(r->focus, c.focus);
        EXPECT_EQ(r->message, integerRangeMessage(c.lowest, c.highest));
    }
    EXPECT_EQ(checkDetailValues({"60", "3", "15", ""}, 1)->message.text,
              gbk("请输入如下范围的整数。\n1 - 65535"));
    // Both ends of each range are allowed: these two calls use upper and lower limits, with the
    // interval at the maximum of its unit.
    EXPECT_FALSE(checkDetailValues({"300", "0", "3600", "65535"}, 0));
    EXPECT_FALSE(checkDetailValues({"30", "3", "24", "1"}, 2));
}

} // namespace
} // namespace wexftp::rules
