/*
 * Turns the texts of the two count boxes into numbers and works out how far a transfer reaches.
 * The readers return nothing for a text that is no number; the clamping functions take that as 0
 * and then force it into range. continuousCountLimit and deviceSpan undo each other, so both must
 * treat bit and double-word devices alike.
 */
#include "device/counts.h"

#include "rules/detail_values.h"

#include <algorithm>

namespace wexftp::device {

std::optional<std::int64_t> readSignedBox(std::string_view text)
{
    const auto v = rules::parseSignedDecimal(text);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<std::int64_t> readUnsignedBox(std::string_view text)
{
    const auto v = readSignedBox(text);
    if (!v || *v < 0) return std::nullopt;
    return v;
}

std::int64_t clampedWordCount(std::string_view text, CountRange range)
{
    return range.clamp(readSignedBox(text).value_or(0));
}

std::optional<std::int64_t> continuousCountLimit(std::string_view wordCountText,
                                                 std::optional<std::uint8_t> format, DeviceKind kind,
                                                 std::optional<DevRange> range, std::uint32_t number)
{
    if (!format) return std::nullopt;
    const auto typed = readSignedBox(wordCountText);
    if (!typed || !range) return std::nullopt;
    const std::int64_t wordCount = wordCountRange(format, kind).clamp(*typed);
    // The 1 counts the start number itself. A start beyond the range gives 0 or less, which the
    // final clamp raises to 1.
    const std::int64_t rest = static_cast<std::int64_t>(range->largest) - number + 1;
    std::int64_t limit = rest;
    if (!kind.bit) {
        // Double words, numbers 90 to 99, word count 2: rest is 10, words 20, limit 10. deviceSpan
        // turns that back into 10 * 2 / 2 = 10 numbers.
        const std::int64_t words = kind.doubleWord ? 2 * rest : rest;
        // Formats always ask for at least one word; the guard keeps a zero away.
        limit = wordCount > 0 ? words / wordCount : words;
    }
    return std::clamp<std::int64_t>(limit, 1, kMaxContinuousCount);
}

std::int64_t clampedContinuousCount(std::string_view text, std::int64_t limit)
{
    // Raising the limit to 1 keeps the range from being reversed.
    return CountRange{1, std::max<std::int64_t>(limit, 1)}.clamp(readUnsignedBox(text).value_or(0));
}

std::int64_t deviceSpan(std::int64_t continuousCount, std::int64_t wordCount, DeviceKind kind)
{
    std::int64_t span = continuousCount * (kind.bit ? 1 : wordCount);
    if (countsDoubleWords(kind)) span /= 2;
    return std::max<std::int64_t>(span, 1);
}

bool spanFits(std::uint32_t number, std::int64_t span, std::optional<DevRange> range)
{
    const std::int64_t largest = range ? range->largest : 0;
    return static_cast<std::int64_t>(number) + span - 1 <= largest;
}

} // namespace wexftp::device
