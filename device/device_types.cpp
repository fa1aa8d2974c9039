/*
 * Builds the item list of a type combo from one of two fixed code tables. The tables' order is the
 * order on screen, so an index found in the copied list serves directly as the selection.
 */
#include "device/device_types.h"

#include <algorithm>
#include <array>

namespace wexftp::device {

namespace {

constexpr std::array<std::uint8_t, 9> kSendTypes{0, 27, 17, 18, 6, 23, 25, 44, 28};
constexpr std::array<std::uint8_t, 9> kReferenceTypes{6, 23, 25, 44, 28, 7, 8, 32, 34};

} // namespace

std::span<const std::uint8_t> rowSetTypes(RowSet set)
{
    return set == RowSet::Send ? std::span<const std::uint8_t>(kSendTypes)
                               : std::span<const std::uint8_t>(kReferenceTypes);
}

bool isDecimalFallbackType(std::uint8_t type) { return type == 32 || type == 34; }

bool isAltDecimalType(std::uint8_t type) { return type == 17 || type == 18; }

TypeItems typeItems(RowSet set, std::uint8_t shown)
{
    const auto listed = rowSetTypes(set);
    TypeItems items{{listed.begin(), listed.end()}, 0, false};
    const auto it = std::find(items.types.begin(), items.types.end(), shown);
    if (it != items.types.end()) {
        items.selected = static_cast<std::size_t>(it - items.types.begin());
        return items;
    }
    // With the Send set, 6 is found at index 4 and nothing is added, while 7 is not listed, lands
    // at index 9 and sets hasExtra.
    items.types.push_back(shown);
    items.selected = items.types.size() - 1;
    items.hasExtra = true;
    return items;
}

} // namespace wexftp::device
