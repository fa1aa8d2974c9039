/*
 * Decides which data formats a device type is offered, which list item is selected, and what word
 * counts the selected format permits. A panel builds its list with formatItems, asks needsRefill
 * when the type changes, and carries the selection over with refillSelection. The functions keep
 * no state; each works from its arguments and the two fixed code tables.
 */
#include "device/data_formats.h"

#include "text/string_table.h"
#include "text/transfer_text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace wexftp::device {

namespace {

constexpr std::array<std::uint8_t, 7> kWordFormats{0, 1, 2, 3, 4, 5, 6};
constexpr std::array<std::uint8_t, 3> kLongFormats{1, 3, 5};

} // namespace

std::span<const std::uint8_t> offeredFormats(bool hasWordFormats)
{
    return hasWordFormats ? std::span<const std::uint8_t>(kWordFormats)
                          : std::span<const std::uint8_t>(kLongFormats);
}

FormatItems formatItems(bool hasWordFormats, std::uint8_t stored, bool keepUnoffered)
{
    const auto offered = offeredFormats(hasWordFormats);
    // Item 0 stays selected if the stored code is neither offered nor kept. With codes 1, 3, 5 and
    // a stored 2 to keep, the list becomes 1, 3, 5, 2 and item 3 is selected.
    FormatItems items{{offered.begin(), offered.end()}, 0, false};
    const auto it = std::find(items.codes.begin(), items.codes.end(), stored);
    if (it != items.codes.end()) {
        items.selected = static_cast<std::size_t>(it - items.codes.begin());
    } else if (keepUnoffered) {
        items.codes.push_back(stored);
        items.selected = items.codes.size() - 1;
        items.hasExtra = true;
    }
    return items;
}

std::string formatItemText(std::uint8_t code)
{
    const std::string& name = dataFormatName(code);
    return name.empty() ? std::string(DecimalText(code).view()) : name;
}

bool needsRefill(std::span<const std::uint8_t> listed, bool hasWordFormats)
{
    const auto offered = offeredFormats(hasWordFormats);
    // One surplus item may be the kept extra code. The size test must come first, since the
    // comparison below reads as many listed items as are offered.
    if (listed.size() < offered.size() || listed.size() > offered.size() + 1) return true;
    return !std::equal(offered.begin(), offered.end(), listed.begin());
}

std::size_t refillSelection(std::span<const std::uint8_t> oldCodes, std::optional<std::size_t> oldSelected,
                            std::span<const std::uint8_t> newCodes)
{
    // A missing or outdated index also falls back to the first item, before it could be used to
    // read a code.
    if (!oldSelected || *oldSelected == 0 || *oldSelected >= oldCodes.size()) return 0;
    const std::string remembered = formatItemText(oldCodes[*oldSelected]);
    for (std::size_t i = 0; i < newCodes.size(); ++i)
        if (std::string_view(formatItemText(newCodes[i])).starts_with(remembered)) return i;
    return 0;
}

CountRange wordCountRange(std::optional<std::uint8_t> format, DeviceKind kind)
{
    if (!format) return {0, 0};
    if (kind.bit) return {1, 1};
    switch (*format) {
    case 0:
    case 2:
    case 4:
        return {1, 1};
    case 1:
    case 3:
    case 5:
    case 7:
        return {2, 2};
    case kAsciiFormat:
        return {kind.doubleWord ? 2 : 1, 64};
    default:
        return {1, 64};
    }
}

std::int32_t wordCountStep(std::int64_t position, std::int32_t steps, std::optional<std::uint8_t> format,
                           DeviceKind kind)
{
    if (!(countsDoubleWords(kind) && format == kAsciiFormat) || steps == 0) return steps;
    std::int64_t target = position + steps;
    // From 4, one step up aims at 5 and goes on to 6, a move of 2; from 3 it lands on 4, a move of
    // 1. The test is against 0 because the remainder of a negative odd number is -1.
    if (target % 2 != 0) target += steps > 0 ? 1 : -1;
    const std::int64_t moved = target - position;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace wexftp::device
