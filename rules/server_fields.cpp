/*
 * Checks the address, user ID and password texts and recognises dotted IPv4 addresses. The three
 * cell checks share checkHalfWidthLimit; checkAddress then also looks at the number that
 * ipAddressValue yields. usesHostName relies on the same parser, so a non-empty address that does
 * not parse counts as a host name.
 */
#include "rules/server_fields.h"

#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/messages.h"
#include "rules/string_ids.h"
#include "text/code_page.h"

#include <algorithm>

namespace wexftp::rules {

namespace {

// The limit is in bytes. Text that is not half-width gets the same message as text that is too
// long.
std::optional<Message> checkHalfWidthLimit(std::string_view text, std::size_t limit, int fieldNameId)
{
    if (text.size() > limit || !activeCodePage().isHalfWidth(text)) return tooLongMessage(fieldNameId, limit);
    return std::nullopt;
}

bool refusedAddressValue(std::uint32_t v) { return v == 0 || v == 0x7F000001u || v >= 0xE0000000u; }

} // namespace

std::optional<std::uint32_t> ipAddressValue(std::string_view text)
{
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    if (text.empty() || text.front() == '.' || std::count(text.begin(), text.end(), '.') != 3)
        return std::nullopt;

    std::uint32_t value = 0;
    int parts = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t dot = std::min(text.find('.', pos), text.size());
        const std::string_view part = text.substr(pos, dot - pos);
        pos = dot + 1;
        // Skipped parts are missing from the count below, so "1..2.3" has its three dots but ends
        // with 3 parts and yields nothing.
        if (part.empty()) continue;
        unsigned n = 0;
        for (char c : part) {
            n = n * 10 + static_cast<unsigned>(c - '0');
            // Testing after each digit keeps n from overflowing on long digit runs. Leading zeros
            // do no harm: "010" reads as 10.
            if (n > 255) return std::nullopt;
        }
        value = (value << 8) | n;
        ++parts;
    }
    if (parts != 4) return std::nullopt;
    return value;
}

bool isIpAddressForm(std::string_view text) { return ipAddressValue(text).has_value(); }

std::optional<Message> checkAddress(std::string_view text)
{
    if (auto m = checkHalfWidthLimit(text, kAddressLimit, sid::kAddress)) return m;
    if (const auto v = ipAddressValue(text); v && refusedAddressValue(*v)) return addressNotUsableMessage();
    return std::nullopt;
}

std::optional<Message> checkUserId(std::string_view text)
{
    return checkHalfWidthLimit(text, kUserIdLimit, sid::kUserId);
}

std::optional<Message> checkPassword(std::string_view text)
{
    return checkHalfWidthLimit(text, kPasswordLimit, sid::kPassword);
}

bool usesHostName(const FtpClientUnitParam& rec)
{
    if (rec.functionSwitch == 0) return false;
    for (int s = 0; s < kServerCount; ++s) {
        const std::string_view a = address(server(rec, s));
        if (!a.empty() && !isIpAddressForm(a)) return true;
    }
    return false;
}

} // namespace wexftp::rules
