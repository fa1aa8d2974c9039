// The connection values of the server detail dialog, as read from its edits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/message.h"

namespace wexftp::rules {

// A signed decimal integer (leading blanks, an optional sign, digits only);
// nothing for any other text or a value beyond 32 bits.
std::optional<std::int32_t> parseSignedDecimal(std::string_view text);

// Largest retry interval for a unit: 3600 seconds (0), 1440 minutes (1),
// 24 hours (2). Any other unit gets the smallest bound, 24, which is valid
// in every unit.
std::int32_t retryIntervalUpperBound(int unit);

struct DetailTexts {
    std::string_view timeout;
    std::string_view retryCount;
    std::string_view retryInterval;
    std::string_view portNumber;
};

// The first field out of its range, with kIntegerRange giving that field's bounds.
std::optional<Refusal> checkDetailValues(const DetailTexts& texts, int retryIntervalUnit);

} // namespace wexftp::rules
