/*
 * Tests the checks on single server fields: address, user ID and password. An address is first
 * tried as four numbers with dots; only in that form is its value tested, and other text passes as
 * a host name if length and width allow. usesHostName applies the same distinction to all servers
 * of a record, once its function switch is on.
 */
#include "rules/server_fields.h"

#include "model/unit_param.h"
#include "rules/messages.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::rules {
namespace {

using test::gbk;

TEST(IpAddressForm, ValuesAndNonForms)
{
    struct Case {
        std::string text;
        std::optional<std::uint32_t> value;
    };
    const Case cases[] = {
        {"192.168.0.10", 0xC0A8000Au},
        {"0.0.0.0", 0u},
        {"255.255.255.255", 0xFFFFFFFFu},
        {"001.2.3.4", 0x01020304u},
        {"256.1.1.1", std::nullopt},
        {"1..2.3", std::nullopt},
        {"1.2.3.", std::nullopt},
        {".1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.4a", std::nullopt},
        {"", std::nullopt},
        {"1.2.3.99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ipAddressValue(c.text), c.value) << c.text;
        EXPECT_EQ(isIpAddressForm(c.text), c.value.has_value()) << c.text;
    }
}

TEST(AddressCheck, RefusedAddresses)
{
    for (const std::string a : {"0.0.0.0", "127.0.0.1", "224.0.0.0", "239.255.255.250", "255.255.255.255"}) {
        const auto m = checkAddress(a);
        ASSERT_TRUE(m) << a;
        EXPECT_EQ(*m, addressNotUsableMessage()) << a;
    }
}

TEST(AddressCheck, AcceptedAddressesAndHostNames)
{
    for (const std::string a : {"127.0.0.2", "223.255.255.255", "192.168.0.10", "256.1.1.1", "1..2.3",
                                "1.2.3.4.5", ".1.2.3", "", "ftp.example.com"})
        EXPECT_FALSE(checkAddress(a)) << a;
    EXPECT_FALSE(checkAddress(std::string(256, 'h')));
}

TEST(AddressCheck, LengthAndWidth)
{
    const Message expected{21089, gbk("请将地址设定在半角256个字符以内。"), BoxKind::Warning};
    EXPECT_EQ(checkAddress(std::string(257, 'h')), expected);
    // Three double-byte characters are far below 256 bytes, so this refusal is about width,
    // although it uses the message for length.
    EXPECT_EQ(checkAddress(gbk("服务器")), expected);
    EXPECT_EQ(checkAddress("a\x81"), std::nullopt) << "a lone lead byte is one character";
}

TEST(UserIdAndPassword, ThirtyTwoHalfWidth)
{
    EXPECT_FALSE(checkUserId(std::string(32, 'u')));
    EXPECT_FALSE(checkPassword(""));
    EXPECT_EQ(checkUserId(std::string(33, 'u'))->text, gbk("请将用户ID设定在半角32个字符以内。"));
    // One double-byte character is enough for a refusal, even though it needs only two of the 32
    // bytes.
    EXPECT_EQ(checkPassword(gbk("密"))->text, gbk("请将密码设定在半角32个字符以内。"));
    EXPECT_EQ(checkPassword(std::string(33, 'p'))->kind, BoxKind::Warning);
}

TEST(HostNameUse, OnlyWhenSwitchedOnAndAnAddressIsNoIp)
{
    FtpClientUnitParam rec = defaultRecord();
    setAddress(server(rec, 2), "ftp.local");
    EXPECT_FALSE(usesHostName(rec));
    rec.functionSwitch = 2; // any non-zero value is on
    EXPECT_TRUE(usesHostName(rec));
    // With this address numeric, no host name is left, so the default addresses of the other
    // servers do not count as one.
    setAddress(server(rec, 2), "10.0.0.1");
    EXPECT_FALSE(usesHostName(rec));
    setAddress(server(rec, 3), "1..2.3");
    EXPECT_TRUE(usesHostName(rec));
}

TEST(HostNameUse, AddressFieldWithoutNul)
{
    FtpClientUnitParam rec = defaultRecord();
    rec.functionSwitch = 1;
    // Fills the field to its last byte, so reading must stop at the size of the field and not look
    // for a NUL. The digits have no dots and thus count as a host name.
    std::fill(std::begin(server(rec, 0).address), std::end(server(rec, 0).address), '1');
    EXPECT_TRUE(usesHostName(rec));
}

} // namespace
} // namespace wexftp::rules
