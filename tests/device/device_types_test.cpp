/*
 * Checks which types the send and reference lists offer and in what order, how a stored type is
 * found or added to them, and which types count as decimal fallback or alternative decimal.
 */
#include "device/device_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace wexftp::device {
namespace {

std::vector<std::uint8_t> listed(RowSet set)
{
    // Copied into a vector so that EXPECT_EQ can compare the contents and print them.
    const auto types = rowSetTypes(set);
    return {types.begin(), types.end()};
}

TEST(TypeItems, RowSetsInListOrder)
{
    EXPECT_EQ(listed(RowSet::Send), (std::vector<std::uint8_t>{0, 27, 17, 18, 6, 23, 25, 44, 28}));
    EXPECT_EQ(listed(RowSet::Reference), (std::vector<std::uint8_t>{6, 23, 25, 44, 28, 7, 8, 32, 34}));
}

TEST(TypeItems, ListedTypeIsSelected)
{
    const TypeItems items = typeItems(RowSet::Reference, 32);
    EXPECT_EQ(items.types, listed(RowSet::Reference));
    // Type 32 is the eighth of the nine reference types, so its index is 7.
    EXPECT_EQ(items.selected, 7u);
    EXPECT_FALSE(items.hasExtra);
}

TEST(TypeItems, StoredTypeTheRowSetLacksIsKeptAsExtraItem)
{
    // A send device type 4 is not in the send row set: it is shown, not item 0.
    const TypeItems items = typeItems(RowSet::Send, 4);
    // The nine send types plus the stored one; the extra item goes to the end, at index 9, and the
    // others keep their places.
    ASSERT_EQ(items.types.size(), 10u);
    EXPECT_TRUE(items.hasExtra);
    EXPECT_EQ(items.selected, 9u);
    EXPECT_EQ(items.types[items.selected], 4);
    // Type 32 is a reference type only.
    EXPECT_EQ(typeItems(RowSet::Send, 32).types.back(), 32);
    EXPECT_TRUE(typeItems(RowSet::Send, 255).hasExtra);
}

TEST(TypeSets, FallbackAndAlternativeDecimalTypes)
{
    // The counter is an int because a std::uint8_t goes from 255 back to 0 and the loop would not
    // end.
    for (int t = 0; t < 256; ++t) {
        const auto type = static_cast<std::uint8_t>(t);
        EXPECT_EQ(isDecimalFallbackType(type), t == 32 || t == 34) << t;
        EXPECT_EQ(isAltDecimalType(type), t == 17 || t == 18) << t;
    }
}

} // namespace
} // namespace wexftp::device
