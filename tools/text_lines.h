// The lines of a message or detail text, which come with LF or CR LF ends.
#pragma once

#include <string_view>

namespace wexftp::tools {

// Calls fn with each line, its CR LF or LF cut off; a final line end adds no
// empty line, so an empty text has none.
template <class Fn> void forEachLine(std::string_view text, Fn&& fn)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        fn(line);
        start = end + 1;
    }
}

} // namespace wexftp::tools
