// How a string table format is read: literal runs, "%%" for a percent sign, any
// other "%x" kept as it is, and %d / %s each taking the next argument. Shared
// by appendFormat and the text templates, so both read a format alike.
#pragma once

#include <cstddef>
#include <string_view>

namespace wexftp {

enum class FormatDirective : char { number = 'd', text = 's' };

// Calls onText(std::string_view) for every literal piece and
// onArgument(std::size_t index, FormatDirective) for every %d or %s that has
// an argument left of argCount; a directive without one gives nothing.
template <class OnText, class OnArgument>
void walkFormat(std::string_view fmt, std::size_t argCount, OnText&& onText, OnArgument&& onArgument)
{
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < fmt.size()) {
        const std::size_t pct = fmt.find('%', i);
        if (pct == std::string_view::npos || pct + 1 == fmt.size()) {
            onText(fmt.substr(i));
            return;
        }
        if (pct > i) onText(fmt.substr(i, pct - i));
        const char d = fmt[pct + 1];
        i = pct + 2;
        if (d == '%') {
            onText(fmt.substr(pct, 1));
        } else if (d != 'd' && d != 's') {
            onText(fmt.substr(pct, 2));
        } else if (next < argCount) {
            onArgument(next++, static_cast<FormatDirective>(d));
        }
    }
}

} // namespace wexftp
