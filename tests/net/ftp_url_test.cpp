// URLs built from stored texts: no stored byte may change what is sent.
#include "net/ftp_url.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

// IPv6 addresses come out in brackets whether or not they were stored with them, since a URL needs
// these to tell the address from the port. Half a pair is refused, and so is "host:21", because
// the port is passed separately.
TEST(UrlHost, TakesHostNamesAndAddressesAndNothingElse)
{
    struct Case {
        std::string_view address;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {"192.168.0.10", "192.168.0.10"},
        {"ftp.example.com", "ftp.example.com"},
        {"plc_srv-1", "plc_srv-1"},
        {"::1", "[::1]"},
        {"[::1]", "[::1]"},
        {"fe80::1", "[fe80::1]"},
        {"", std::nullopt},
        {"user@host", std::nullopt},
        {"host/path", std::nullopt},
        {"host:21", std::nullopt},
        {"a b", std::nullopt},
        {"host?x", std::nullopt},
        {"host#x", std::nullopt},
        {"host%41", std::nullopt},
        {"host\r\nPASS", std::nullopt},
        {"\xB7\xFE\xCE\xF1\xC6\xF7", std::nullopt}, // a GBK name
        {"fe80::1%eth0", std::nullopt},
        {"[::1", std::nullopt},
        {"::1]", std::nullopt},
        {"::ffff:192.168.0.1", "[::ffff:192.168.0.1]"},
        // inet_pton stops at a NUL: what follows it must not ride along.
        {std::string_view("::1\0@evil", 10), std::nullopt},
        {std::string_view("[::1\0]", 6), std::nullopt},
        {"::1 ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(urlHost(c.address), c.host) << c.address;
}

// "invalid" must be the whole last label, in any case and with or without a final dot, so
// "notinvalid" does not match.
TEST(ReservedInvalidName, IsTheInvalidDomainOnly)
{
    for (std::string_view name : {"invalid", "unit.invalid", "a.b.INVALID", "x.Invalid."})
        EXPECT_TRUE(isReservedInvalidName(name)) << name;
    for (std::string_view name :
         {"invalid.example.com", "notinvalid", "xinvalid", "invali", "", "192.168.0.1"})
        EXPECT_FALSE(isReservedInvalidName(name)) << name;
}

TEST(ControlCharacter, IsAnyByteBelowSpaceAndDelete)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the length, so the text with a NUL is tested with all three characters;
    // a plain literal would end at the "a".
    for (std::string_view text : {"a\rb"sv, "a\nb"sv, "a\0b"sv, "\t"sv, "x\x7F"sv})
        EXPECT_TRUE(hasControlCharacter(text));
    // Bytes from 0x80 up are negative where char is signed, so a plain comparison with the space
    // would wrongly catch "\xC3\xDC".
    for (std::string_view text : {"", "/data/", "p:@w", "\xC3\xDC", "~!#$%^&*()"})
        EXPECT_FALSE(hasControlCharacter(text)) << text;
}

// The first slash after the port only separates, so the path's own leading slash is sent as %2F to
// stay absolute. A stored percent sign is encoded too: "%0D" becomes "%250D" and decodes to the
// same three characters, not to a line break.
TEST(FtpUrl, EncodesThePathWhole)
{
    EXPECT_EQ(ftpUrl("192.168.0.10", 21, "/"), "ftp://192.168.0.10:21/%2F");
    EXPECT_EQ(ftpUrl("[::1]", 2121, "/data/"), "ftp://[::1]:2121/%2Fdata%2F");
    EXPECT_EQ(ftpUrl("h", 21, "/a;type=d/"), "ftp://h:21/%2Fa%3Btype%3Dd%2F");
    EXPECT_EQ(ftpUrl("h", 21, "/%0D%0A?#@ x/"), "ftp://h:21/%2F%250D%250A%3F%23%40%20x%2F");
    EXPECT_EQ(ftpUrl("h", 21, "/\xC3\xDC/"), "ftp://h:21/%2F%C3%DC%2F");
    EXPECT_EQ(ftpUrl("h", 21, "rel-dir_1.~/"), "ftp://h:21/rel-dir_1.~%2F");
}

// An empty path means the root, and a slash is added only where none ends the text.
TEST(DirectoryPath, EndsWithASlash)
{
    EXPECT_EQ(directoryPath(""), "/");
    EXPECT_EQ(directoryPath("/"), "/");
    EXPECT_EQ(directoryPath("/data/"), "/data/");
    EXPECT_EQ(directoryPath("/data"), "/data/");
}

} // namespace
} // namespace wexftp::net
