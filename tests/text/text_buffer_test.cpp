#include "text/text_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp {
namespace {

TEST(TextBuffer, KeepsEveryByteWhileItGrows)
{
    TextBuffer buffer;
    std::string expected;
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.view(), "");
    for (std::size_t n = 0; n < 300; ++n) {
        const std::string piece(n % 37, static_cast<char>('a' + n % 26));
        buffer += piece;
        expected += piece;
    }
    const std::string large(5000, '\xB0');
    buffer += large;
    expected += large;
    EXPECT_EQ(buffer.view(), expected);
    EXPECT_EQ(buffer.str(), expected);
}

TEST(TextBuffer, ClearedBufferStartsAgain)
{
    TextBuffer buffer;
    buffer += std::string(1000, 'x');
    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    buffer += "ab";
    buffer += std::string_view("c\0d", 3);
    EXPECT_EQ(buffer.view(), std::string_view("abc\0d", 5));
}

} // namespace
} // namespace wexftp
