// One line of a detail text: the label as the string table has it, the value
// and CR LF.
#pragma once

#include "text/string_table.h"

#include <string>
#include <string_view>

namespace wexftp {

inline void appendLine(std::string& out, int labelId, std::string_view value)
{
    out += loadString(labelId);
    out += value;
    out += "\r\n";
}

} // namespace wexftp
