// SHA-256 against published digests and against lengths around its block ends.
#include "tools/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wexftp::tools {
namespace {

// Compares sha256Hex with known digests written as 64 lower-case hex digits. One test passes text
// through digestOf, which views its characters as bytes, and the other passes generated bytes
// whose lengths lie where the padding starts to need another block.
std::string digestOf(const std::string& text)
{
    return sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(Sha256, PublishedDigests)
{
    EXPECT_EQ(digestOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(digestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000000 is exactly 15625 blocks of 64 bytes, so the padding falls in a block of its own
    // after a long run.
    EXPECT_EQ(digestOf(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, LengthsAroundTheBlockEndsAndASettingsFile)
{
    // Bytes (7i + 3) mod 256; digests from another implementation.
    struct Case {
        std::size_t size;
        std::string digest;
    };
    // Padding adds at least 9 bytes, a marker and an 8-byte length. 55 + 9 = 64 still fits one
    // block while 56 needs a second; likewise 119 + 9 = 128 fits two and 120 needs a third.
    const Case cases[] = {
        {55, "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
        {56, "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
        {63, "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
        {64, "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
        {65, "aacca6ff74fdbb296d165a45cecfa04e5127bc008770fbbdd48006f2d2fae95e"},
        {119, "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
        {120, "7836b787757e95e58b3ca5aec90b1b004e8deba1e50e9675af9cabf1a13a04b5"},
        {10322, "c9848dc841198e0dd9d42d216a0e6f76adb89383ec8ed218a818cdcd618c2ccf"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(c.size);
        // The bytes start 3, 10, 17 and wrap after 255: at i = 37, 262 mod 256 gives 6.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>((i * 7 + 3) % 256);
        EXPECT_EQ(sha256Hex(bytes), c.digest) << c.size;
    }
}

} // namespace
} // namespace wexftp::tools
