#include "tools/terminal_text.h"

#include "tools/hex.h"

namespace wexftp::tools {
namespace {

bool isControl(unsigned char b) { return b < 0x20 || b == 0x7F; }

// Bytes of the UTF-8 sequence that lead begins.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return lead >= 0xC0 ? 2 : 1;
}

// Whether utf8, converted from a character of bytes at or above 0x80, is one
// character and printable: not C1 and not the '?' of a failed conversion.
bool isPlainCharacter(std::string_view utf8)
{
    if (utf8.empty()) return false;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0xC0 || sequenceLength(lead) != utf8.size()) return false;
    return !(lead == 0xC2 && static_cast<unsigned char>(utf8[1]) < 0xA0);
}

void appendEscaped(std::string& out, char byte) { out += "\\x" + toHex(std::span<const char>(&byte, 1)); }

} // namespace

std::string terminalText(std::string_view text, const CodePage& codePage)
{
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto first = static_cast<unsigned char>(text[pos]);
        if (first < 0x80) {
            if (isControl(first))
                appendEscaped(out, text[pos]);
            else
                out += text[pos];
            ++pos;
            continue;
        }
        const std::size_t n = codePage.charLength(text, pos);
        const std::string utf8 = codePage.toUtf8(text.substr(pos, n));
        if (isPlainCharacter(utf8)) {
            out += utf8;
            pos += n;
        } else {
            // Only this byte: the next may begin a character of its own.
            appendEscaped(out, text[pos]);
            ++pos;
        }
    }
    return out;
}

} // namespace wexftp::tools
