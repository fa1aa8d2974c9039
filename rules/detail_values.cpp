/*
 * Checks the numeric texts of the detail dialog against their ranges. Each text is parsed strictly
 * into 32 bits, and the first that is no number or lies outside its bounds becomes a refusal
 * carrying those bounds and the field to focus.
 */
#include "rules/detail_values.h"

#include "rules/messages.h"

#include <array>
#include <charconv>

namespace wexftp::rules {

std::optional<std::int32_t> parseSignedDecimal(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" must be refused at
    // this point, since from_chars would go on to read -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end test refuses trailing text such as "30s" or "30 "; the error code covers missing
    // digits and overflow such as 2147483648.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::int32_t retryIntervalUpperBound(int unit)
{
    switch (unit) {
    case 0:
        return 3600;
    case 1:
        return 1440;
    default:
        return 24;
    }
}

std::optional<Refusal> checkDetailValues(const DetailTexts& texts, int retryIntervalUnit)
{
    struct Rule {
        std::string_view text;
        std::int32_t lowest;
        std::int32_t highest;
        Field focus;
    };
    // The order of the rows decides which field is reported when several are wrong. Bounds are
    // inclusive: with unit 2, an interval of 24 passes and 25 is refused with 1 to 24.
    const std::array<Rule, 4> rules{{
        {texts.timeout, 30, 300, Field::Timeout},
        {texts.retryCount, 0, 3, Field::RetryCount},
        {texts.retryInterval, 1, retryIntervalUpperBound(retryIntervalUnit), Field::RetryInterval},
        {texts.portNumber, 1, 65535, Field::PortNumber},
    }};
    for (const Rule& r : rules) {
        const auto v = parseSignedDecimal(r.text);
        if (!v || *v < r.lowest || *v > r.highest)
            return Refusal{integerRangeMessage(r.lowest, r.highest), r.focus};
    }
    return std::nullopt;
}

} // namespace wexftp::rules
