/*
 * Checks that a growing text buffer holds the same bytes as a std::string fed with the same
 * pieces. The tests append many small pieces, one large piece and pieces at shifting offsets, then
 * compare the whole content. The last one reuses a buffer after clearing it.
 */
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

// Pieces of every short length, at every alignment, keep every byte in place.
TEST(TextBuffer, CopiesPiecesOfEveryLengthExactly)
{
    std::string source(200, '\0');
    // Since 7 is odd, i * 7 + 1 gives 200 different byte values, so a shifted or swapped byte
    // shows up.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>(i * 7 + 1);
    for (std::size_t lead = 0; lead < 17; ++lead) {
        TextBuffer buffer;
        std::string expected(lead, '.');
        buffer += expected;
        for (std::size_t n = 0; n <= 130; ++n) {
            // The start moves through 13 offsets; the furthest end is 12 + 129 = 141, inside the
            // 200 source bytes.
            const std::string_view piece(source.data() + n % 13, n);
            buffer += piece;
            expected += piece;
        }
        ASSERT_EQ(buffer.view(), expected) << "lead " << lead;
    }
}

TEST(TextBuffer, ClearedBufferStartsAgain)
{
    TextBuffer buffer;
    buffer += std::string(1000, 'x');
    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    buffer += "ab";
    // The explicit length keeps the NUL inside the piece, which a plain literal would end at.
    buffer += std::string_view("c\0d", 3);
    EXPECT_EQ(buffer.view(), std::string_view("abc\0d", 5));
}

} // namespace
} // namespace wexftp
