/*
 * Checks how the texts of the count boxes become numbers within their limits. A box text is read
 * as a number and the word count is clamped into its format's range; that count, the device kind
 * and the numbers left in the device range give the limit of the continuous count, which in turn
 * clamps the second box. The span tests go the other way, from the two counts to the devices
 * covered, and ask whether these fit the range. Many cases sit at the edge of 32 bits, where sums
 * have to be done in a wider type.
 */
#include "device/counts.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::device {
namespace {

// Members that are not named stay false, so a word device is the kind with neither flag set.
constexpr DeviceKind kWord{};
constexpr DeviceKind kBit{.bit = true};
constexpr DeviceKind kDouble{.doubleWord = true};
// Holds 2^32 numbers, one more than a 32-bit count can express.
constexpr DevRange kFull{0, UINT32_MAX};

TEST(BoxReads, SignedAndUnsignedNumbers)
{
    EXPECT_EQ(readSignedBox("12"), 12);
    EXPECT_EQ(readSignedBox(" -3"), -3);
    EXPECT_EQ(readSignedBox("+7"), 7);
    // The text must be a number as a whole: "1a" and "0x10" fail although they begin with digits.
    // The last entry has 20 digits, too many for a signed 64-bit number.
    for (const char* bad : {"", "abc", "0x10", "1a", "--1", "+", "\xD6\xD0", "99999999999999999999"})
        EXPECT_FALSE(readSignedBox(bad)) << bad;
    EXPECT_FALSE(readUnsignedBox("-1"));
    EXPECT_EQ(readUnsignedBox("0"), 0);
}

TEST(WordCountUpdate, BoxClampedIntoTheFormatsRange)
{
    // A text that is no number ends at the smallest count, just as a number below the range does.
    const CountRange ascii{2, 64};
    EXPECT_EQ(clampedWordCount("1", ascii), 2);
    EXPECT_EQ(clampedWordCount("65", ascii), 64);
    EXPECT_EQ(clampedWordCount("-4", ascii), 2);
    EXPECT_EQ(clampedWordCount("text", ascii), 2);
    EXPECT_EQ(clampedWordCount("5", CountRange{0, 0}), 0); // no format selected
}

TEST(ContinuousCountLimit, ByKindRangeAndWordCount)
{
    struct Case {
        const char* name;
        const char* wordCount;
        std::optional<std::uint8_t> format;
        DeviceKind kind;
        std::optional<DevRange> range;
        std::uint32_t number;
        std::optional<std::int64_t> limit;
    };
    // The limit is the numbers left, largest - number + 1, divided by the numbers one item takes,
    // rounded down and kept within 1 to 10000. "ascii words" leaves 50 numbers, and 50 / 7 gives
    // 7. A double-word number holds two words: "double word ascii" leaves 3 numbers or 6 words,
    // and 6 / 4 gives 1. "word count clamped first" turns 100 into 64 before dividing 128 by it,
    // which gives 2. Without a format, a readable word count or a range there is no limit.
    const Case cases[] = {
        {"bit rest", "1", 0, kBit, DevRange{0, 1023}, 1000, 24},
        {"bit capped", "1", 0, kBit, DevRange{0, 20000}, 0, 10000},
        {"word per word", "1", 0, kWord, DevRange{0, 12287}, 12280, 8},
        {"two words each", "2", 1, kWord, DevRange{0, 12287}, 12280, 4},
        {"ascii words", "7", 6, kWord, DevRange{0, 99}, 50, 7},
        {"double word counts two", "2", 1, kDouble, DevRange{0, 255}, 250, 6},
        {"double word ascii", "4", 6, kDouble, DevRange{0, 255}, 253, 1},
        {"word count clamped first", "100", 6, kWord, DevRange{0, 127}, 0, 2},
        {"last number", "1", 0, kWord, DevRange{0, 9}, 9, 1},
        {"none left: at least 1", "2", 1, kWord, DevRange{0, 9}, 9, 1},
        {"number beyond the range", "1", 0, kWord, DevRange{0, 9}, 50, 1},
        // 32-bit arithmetic would wrap the full range's count to 0 and give 1.
        {"full 32-bit range, bit", "1", 0, kBit, kFull, 0, 10000},
        {"full 32-bit range, double word", "2", 1, kDouble, kFull, 0, 10000},
        {"one number", "1", 0, kWord, DevRange{7, 7}, 7, 1},
        {"above 2^31", "1", 0, kBit, DevRange{0x80000000u, 0x80000010u}, 0x80000000u, 17},
        {"no format", "1", std::nullopt, kWord, DevRange{0, 9}, 0, std::nullopt},
        {"no number", "", 0, kWord, DevRange{0, 9}, 0, std::nullopt},
        {"letters", "x", 0, kWord, DevRange{0, 9}, 0, std::nullopt},
        {"no range", "1", 0, kWord, std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(continuousCountLimit(c.wordCount, c.format, c.kind, c.range, c.number), c.limit) << c.name;
}

TEST(ContinuousCountUpdate, BoxClampedIntoOneToLimit)
{
    EXPECT_EQ(clampedContinuousCount("50", 10), 10);
    EXPECT_EQ(clampedContinuousCount("0", 10), 1);
    EXPECT_EQ(clampedContinuousCount("7", 10), 7);
    EXPECT_EQ(clampedContinuousCount("-7", 10), 1);
    EXPECT_EQ(clampedContinuousCount("", 10), 1);
    // Forty digits cannot be read, so the result is 1 and not the limit, unlike "50" above, which
    // is readable and too large.
    EXPECT_EQ(clampedContinuousCount(std::string(40, '9'), 10000), 1);
    // The lower bound wins over a limit of 0.
    EXPECT_EQ(clampedContinuousCount("5", 0), 1);
}

TEST(DeviceSpan, WordsPerDeviceAndBitDevices)
{
    // A span is continuous count times word count, halved for double-word devices: 3 * 6 words are
    // 9 numbers. Bit devices leave the word count out, so even a word count of 0 keeps the 16.
    EXPECT_EQ(deviceSpan(16, 1, kBit), 16);
    EXPECT_EQ(deviceSpan(16, 0, kBit), 16); // a bit device counts devices alone
    EXPECT_EQ(deviceSpan(10, 2, kWord), 20);
    EXPECT_EQ(deviceSpan(3, 6, kDouble), 9);
    EXPECT_EQ(deviceSpan(1, 1, kDouble), 1); // half a number is at least one
    EXPECT_EQ(deviceSpan(10000, 64, kWord), 640000);
    EXPECT_EQ(deviceSpan(1, 1, DeviceKind{true, true}), 1);
}

TEST(DeviceSpan, FitsWithoutWrapping)
{
    // The last number covered is number + span - 1: ten devices from 0 end at 9 and fit, eleven
    // end at 10 and do not.
    EXPECT_TRUE(spanFits(0, 10, DevRange{0, 9}));
    EXPECT_FALSE(spanFits(0, 11, DevRange{0, 9}));
    EXPECT_TRUE(spanFits(9, 1, DevRange{0, 9}));
    // number + span - 1 beyond 2^32 would wrap to a small number in 32 bits.
    EXPECT_FALSE(spanFits(0xFFFFFFF0u, 0x20, kFull));
    // 0xFFFFFFF0 + 0x10 - 1 is exactly 0xFFFFFFFF, the last number there is.
    EXPECT_TRUE(spanFits(0xFFFFFFF0u, 0x10, kFull));
    EXPECT_FALSE(spanFits(UINT32_MAX, 2, kFull));
    // Without a range only number 0 with a span of 1 fits.
    EXPECT_TRUE(spanFits(0, 1, std::nullopt));
    EXPECT_FALSE(spanFits(0, 2, std::nullopt));
}

} // namespace
} // namespace wexftp::device
