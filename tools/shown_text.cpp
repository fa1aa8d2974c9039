#include "tools/shown_text.h"

#include "text/code_page.h"
#include "tools/hex.h"

#include <span>

namespace wexftp::tools {

std::string shownReply(std::string_view reply)
{
    std::string out;
    for (const char& c : reply) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F)
            out += c;
        else
            out += "\\x" + toHex(std::span<const char>(&c, 1));
    }
    return out;
}

std::string shownText(std::string_view codePageText)
{
    return shownReply(activeCodePage().toUtf8(codePageText));
}

} // namespace wexftp::tools
