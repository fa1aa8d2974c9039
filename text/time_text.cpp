#include "text/time_text.h"

#include <string>

namespace wexftp {

namespace {

// The value a two-digit directive shows, or -1 for any other directive.
int twoDigitValue(char directive, const std::tm& t)
{
    switch (directive) {
    case 'y': // years before 1 are signed by strftime
        return t.tm_year < -1900 ? -1 : (t.tm_year % 100 + 100) % 100;
    case 'm':
        return t.tm_mon + 1;
    case 'd':
        return t.tm_mday;
    case 'H':
        return t.tm_hour;
    case 'M':
        return t.tm_min;
    case 'S':
        return t.tm_sec;
    default:
        return -1;
    }
}

std::size_t formatWithLibrary(std::span<char> out, std::string_view format, const std::tm& t)
{
    if (out.empty()) return 0;
    const std::string fmt(format); // strftime wants a NUL-terminated format
    // strftime needs room for its NUL; a text that fills out exactly is written
    // through a larger buffer so that both paths accept the same lengths.
    std::string buffer(out.size() + 1, '\0');
    const std::size_t n = std::strftime(buffer.data(), buffer.size(), fmt.c_str(), &t);
    if (n == 0 || n > out.size()) return 0;
    buffer.copy(out.data(), n);
    return n;
}

} // namespace

std::size_t formatTime(std::span<char> out, std::string_view format, const std::tm& t)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            if (n == out.size()) return 0;
            out[n++] = c;
            continue;
        }
        // Out-of-range values are left to strftime, which signs and widens them.
        const int value = i + 1 < format.size() ? twoDigitValue(format[i + 1], t) : -1;
        if (value < 0 || value > 99) return formatWithLibrary(out, format, t);
        if (out.size() - n < 2) return 0;
        out[n++] = static_cast<char>('0' + value / 10);
        out[n++] = static_cast<char>('0' + value % 10);
        ++i;
    }
    return n;
}

} // namespace wexftp
