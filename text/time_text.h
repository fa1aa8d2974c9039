// Local date and time written by a strftime format, as std::strftime writes it.
// The send file name formats hold only two-digit fields (%y %m %d %H %M %S),
// which are written here directly; any other format goes to std::strftime.
#pragma once

#include <ctime>
#include <span>
#include <string_view>

namespace wexftp {

// Writes the text into out and returns its length: 0 when it does not fit
// (as std::strftime). The text is not NUL-terminated.
std::size_t formatTime(std::span<char> out, std::string_view format, const std::tm& t);

} // namespace wexftp
