/*
 * Checks the format list and the word count rules that depend on it. The device being word or bit
 * decides which codes are offered; a stored code outside them can be appended as an extra item,
 * and when the offered codes change the list is refilled with the selection carried over by code.
 * The chosen format and the device kind then set the word count's range and the size of a spin
 * step. Selections are positions in the list, formats are codes, and the two differ as soon as the
 * list is not 0 to 6.
 */
#include "device/data_formats.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <vector>

namespace wexftp::device {
namespace {

using test::gbk;

constexpr DeviceKind kWord{};
constexpr DeviceKind kBit{.bit = true};
constexpr DeviceKind kDouble{.doubleWord = true};

// Copies the codes into a vector so that they can be compared, and printed on failure, as a whole.
std::vector<std::uint8_t> offered(bool word)
{
    const auto codes = offeredFormats(word);
    return {codes.begin(), codes.end()};
}

TEST(DataFormats, OfferedCodes)
{
    EXPECT_EQ(offered(true), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(offered(false), (std::vector<std::uint8_t>{1, 3, 5}));
}

TEST(DataFormats, ItemTextsAreTheFormatNames)
{
    // The Chinese name goes through gbk() before the comparison; names of plain ASCII characters
    // compare as they are.
    EXPECT_EQ(formatItemText(0), gbk("10进制数16BIT"));
    EXPECT_EQ(formatItemText(6), "ASCII16BIT");
    EXPECT_EQ(formatItemText(7), "FLOAT");
    EXPECT_EQ(formatItemText(9), "9"); // a code without a name still shows
}

TEST(DataFormats, StoredFormatTheListLacksIsKept)
{
    // selected is the position in codes, not the code itself, and extra says whether the stored
    // code had to be added at the end.
    struct Case {
        bool word;
        std::uint8_t stored;
        bool keep;
        std::vector<std::uint8_t> codes;
        std::size_t selected;
        bool extra;
    };
    // A bit device with stored format 0 shows the difference: the offered codes are 1, 3 and 5, so
    // 0 is appended and selected at position 3. With keep false the list stays as offered and the
    // first item is selected.
    const Case cases[] = {
        {true, 4, true, {0, 1, 2, 3, 4, 5, 6}, 4, false},
        {false, 5, true, {1, 3, 5}, 2, false},
        {false, 0, true, {1, 3, 5, 0}, 3, true},
        {true, 7, true, {0, 1, 2, 3, 4, 5, 6, 7}, 7, true},
        {true, 200, true, {0, 1, 2, 3, 4, 5, 6, 200}, 7, true},
        // A bit device stores format 0 whatever is shown: nothing to keep.
        {false, 0, false, {1, 3, 5}, 0, false},
    };
    for (const Case& c : cases) {
        const FormatItems items = formatItems(c.word, c.stored, c.keep);
        // Without the cast the 8-bit code would be printed as a character.
        EXPECT_EQ(items.codes, c.codes) << int(c.stored);
        EXPECT_EQ(items.selected, c.selected) << int(c.stored);
        EXPECT_EQ(items.hasExtra, c.extra) << int(c.stored);
    }
}

TEST(DataFormats, RefillOnlyWhenTheOfferedCodesChange)
{
    const std::vector<std::uint8_t> seven{0, 1, 2, 3, 4, 5, 6};
    const std::vector<std::uint8_t> three{1, 3, 5};
    EXPECT_FALSE(needsRefill(seven, true));
    EXPECT_TRUE(needsRefill(seven, false));
    EXPECT_FALSE(needsRefill(three, false));
    EXPECT_TRUE(needsRefill(three, true));
    // An empty list has to be filled even though no device change came before.
    EXPECT_TRUE(needsRefill({}, false));
    // An extra item for a kept format does not count as another list.
    EXPECT_FALSE(needsRefill(std::vector<std::uint8_t>{1, 3, 5, 0}, false));
    // The same codes in another order count as a different list, since selections are positions.
    EXPECT_TRUE(needsRefill(std::vector<std::uint8_t>{3, 1, 5}, false));
}

TEST(DataFormats, RefillKeepsTheSelectionExceptTheFirstItem)
{
    const std::vector<std::uint8_t> seven{0, 1, 2, 3, 4, 5, 6};
    const std::vector<std::uint8_t> three{1, 3, 5};
    // The position is turned into a code and looked up in the new list: position 1 of the three is
    // code 3, which stands at position 3 of the seven.
    EXPECT_EQ(refillSelection(three, 1, seven), 3u); // "±10进制数32BIT" stays
    EXPECT_EQ(refillSelection(three, 2, seven), 5u); // "16进制数32BIT" stays
    EXPECT_EQ(refillSelection(three, 0, seven), 0u); // "10进制数32BIT" is the first item: not kept
    EXPECT_EQ(refillSelection(seven, 6, three), 0u); // ASCII is not offered: first item
    // Code 5 is the last of the three offered codes, hence position 2.
    EXPECT_EQ(refillSelection(seven, 5, three), 2u);
    EXPECT_EQ(refillSelection(seven, std::nullopt, three), 0u);
    // A position beyond the old list counts as no selection and gives the first item.
    EXPECT_EQ(refillSelection(seven, 40, three), 0u);
}

TEST(DataFormats, WordCountRangePerFormatAndKind)
{
    struct Case {
        std::optional<std::uint8_t> format;
        DeviceKind kind;
        CountRange range;
    };
    // Only format 6 leaves the user a choice. Its smallest count is 2 for double-word devices,
    // whose numbers hold two words, and for bit devices it is fixed at 1. Code 9, which has no
    // name, gets the wide range 1 to 64, and no format at all gives 0 to 0 for either kind.
    const Case cases[] = {
        {std::nullopt, kWord, {0, 0}},
        {0, kWord, {1, 1}},
        {2, kDouble, {1, 1}},
        {4, kWord, {1, 1}},
        {1, kWord, {2, 2}},
        {3, kDouble, {2, 2}},
        {5, kWord, {2, 2}},
        {7, kWord, {2, 2}},
        {6, kWord, {1, 64}},
        {6, kDouble, {2, 64}},
        {6, kBit, {1, 1}},
        {0, kBit, {1, 1}},
        {std::nullopt, kBit, {0, 0}},
        {9, kWord, {1, 64}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordCountRange(c.format, c.kind), c.range) << int(c.format.value_or(255));
}

TEST(DataFormats, DoubleWordAsciiStepsBetweenEvenCounts)
{
    // moved is the distance to go from position, not the new position.
    struct Case {
        std::int64_t position;
        std::int32_t steps;
        std::int32_t moved;
    };
    // From 5, two steps go to 6 and then to 8, so the distance is 3. From 3 the first step only
    // reaches the even neighbour, 4 or 2.
    const Case cases[] = {
        {2, 1, 2}, {4, -1, -2}, {64, 1, 2}, // the spin's range stops it at 64
        {3, 1, 1}, {3, -1, -1},             // an odd count goes to the next or previous even one, not 3 -> 6
        {5, 2, 3}, {2, 0, 0},   {0, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordCountStep(c.position, c.steps, kAsciiFormat, kDouble), c.moved)
            << c.position << " " << c.steps;
    // Any other format or kind steps as asked.
    EXPECT_EQ(wordCountStep(3, 1, kAsciiFormat, kWord), 1);
    EXPECT_EQ(wordCountStep(2, 1, 5, kDouble), 1);
    // A kind flagged as both bit and double-word steps by one: the bit flag takes precedence.
    EXPECT_EQ(wordCountStep(2, 1, kAsciiFormat, DeviceKind{true, true}), 1);
    EXPECT_EQ(wordCountStep(2, 1, std::nullopt, kDouble), 1);
}

} // namespace
} // namespace wexftp::device
