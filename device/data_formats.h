// The data format list of the device panel and what the selected format
// decides: the word count range and how the word count spin steps.
#pragma once

#include "device/device_kind.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wexftp::device {

inline constexpr std::uint8_t kAsciiFormat = 6;

// Codes 0 to 6 for a type with word formats, else 1, 3 and 5.
std::span<const std::uint8_t> offeredFormats(bool hasWordFormats);

// The items of the data format list: the offered codes and, with keep set, the
// stored code as one extra last item when it is not offered, so that opening
// and OK store the format that was stored. selected: the stored code's item,
// else the first.
struct FormatItems {
    std::vector<std::uint8_t> codes;
    std::size_t selected = 0;
    bool hasExtra = false;
};
FormatItems formatItems(bool hasWordFormats, std::uint8_t stored, bool keepUnoffered);

// The text of an item: the format's name, or the code's digits for a code
// that has no name.
std::string formatItemText(std::uint8_t code);

// The list holds other codes than those offered (an extra item aside).
bool needsRefill(std::span<const std::uint8_t> listed, bool hasWordFormats);

// The item to select after a refill: the first new item whose text begins
// with the text of the old selection, unless that was the first item, which
// is never carried over.
std::size_t refillSelection(std::span<const std::uint8_t> oldCodes, std::optional<std::size_t> oldSelected,
                            std::span<const std::uint8_t> newCodes);

struct CountRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;

    bool contains(std::int64_t v) const { return v >= lowest && v <= highest; }
    std::int64_t clamp(std::int64_t v) const { return v < lowest ? lowest : (v > highest ? highest : v); }
    friend bool operator==(const CountRange&, const CountRange&) = default;
};

// Word count range of the selected format (nothing: none selected, 0 to 0).
// A code the format table does not know keeps the widest range, 1 to 64.
CountRange wordCountRange(std::optional<std::uint8_t> format, DeviceKind kind);

// Steps for a position change request of the word count spin: with format 6
// on a double-word device the count moves between even numbers only, an odd
// position going to the next or previous even one.
std::int32_t wordCountStep(std::int64_t position, std::int32_t steps, std::optional<std::uint8_t> format,
                           DeviceKind kind);

} // namespace wexftp::device
