// Which device types an entry offers, and the types the number box reads in
// their own way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wexftp::device {

// The two kinds of device entry of the device panel.
enum class RowSet { Send = 0, Reference = 1 };

// The type codes an entry lists, in list order.
std::span<const std::uint8_t> rowSetTypes(RowSet set);

// A number the host cannot parse is read as a plain decimal number.
bool isDecimalFallbackType(std::uint8_t type); // 32, 34
// Typed and shown as plain decimal numbers in the alternative notation.
bool isAltDecimalType(std::uint8_t type); // 17, 18

// The items of a type combo that shows `shown`: the row set's types, and
// `shown` as one extra last item when the row set does not list it, so that
// a stored type stays what it is until the user picks another.
struct TypeItems {
    std::vector<std::uint8_t> types;
    std::size_t selected = 0;
    bool hasExtra = false;
};
TypeItems typeItems(RowSet set, std::uint8_t shown);

} // namespace wexftp::device
