// The word count and continuous count boxes of the device panel: how their
// texts are read, the continuous count limit and the span of the devices sent.
// Every sum and product is taken in 64 bits, so full 32-bit ranges neither
// wrap nor reverse a comparison.
#pragma once

#include "device/data_formats.h"
#include "device/device_kind.h"
#include "host/host_services.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wexftp::device {

inline constexpr std::int64_t kMaxContinuousCount = 10000;
inline constexpr CountRange kContinuousCountRange{1, kMaxContinuousCount};

// A box read as a signed number (leading blanks, an optional sign, digits,
// 32 bits); nothing for any other text.
std::optional<std::int64_t> readSignedBox(std::string_view text);
// The same read as an unsigned number: a negative one is no number.
std::optional<std::int64_t> readUnsignedBox(std::string_view text);

// The word count box clamped into the range of the selected format; a box
// without a number counts as 0 before the clamp.
std::int64_t clampedWordCount(std::string_view text, CountRange range);

// How many devices may follow the send device: the rest of its range in
// words, divided by the word count (bit devices count numbers), at most
// 10000 and at least 1. Nothing when no format is selected, the word count
// box holds no number or the type has no range.
std::optional<std::int64_t> continuousCountLimit(std::string_view wordCountText,
                                                 std::optional<std::uint8_t> format, DeviceKind kind,
                                                 std::optional<DevRange> range, std::uint32_t number);

// The continuous count box clamped into 1 .. limit; no number counts as 0.
std::int64_t clampedContinuousCount(std::string_view text, std::int64_t limit);

// Device numbers the transfer covers from the send number: continuous count
// times word count (halved for double words, rounded down), at least 1.
std::int64_t deviceSpan(std::int64_t continuousCount, std::int64_t wordCount, DeviceKind kind);
// The span from number stays within the range (0 .. 0 when there is none).
bool spanFits(std::uint32_t number, std::int64_t span, std::optional<DevRange> range);

} // namespace wexftp::device
