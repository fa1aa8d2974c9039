#include "net/name_pattern.h"

#include "rules/path_text.h"
#include "text/code_page.h"

#include <cstddef>
#include <vector>

namespace wexftp::net {
namespace {

// Bytes of the character at pos. A lead byte takes the next byte only when
// that can be its trail byte: a name from a server may hold a stray lead byte,
// which must not swallow the "." or "*" after it.
std::size_t characterLength(const CodePage& cp, std::string_view text, std::size_t pos)
{
    const std::size_t n = cp.charLength(text, pos);
    if (n == 2 && !cp.isTrailByte(static_cast<unsigned char>(text[pos + 1]))) return 1;
    return n;
}

// Offsets of the characters of text, and its size at the end.
std::vector<std::size_t> characterStarts(std::string_view text)
{
    const CodePage& cp = activeCodePage();
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size(); pos += characterLength(cp, text, pos)) starts.push_back(pos);
    starts.push_back(text.size());
    return starts;
}

std::string_view character(std::string_view text, const std::vector<std::size_t>& starts, std::size_t i)
{
    return text.substr(starts[i], starts[i + 1] - starts[i]);
}

} // namespace

bool hasWildcard(std::string_view pattern) { return !rules::passesWildcardTest(pattern); }

bool matchesNamePattern(std::string_view pattern, std::string_view name)
{
    // Characters, not bytes: a trail byte is never a wildcard, and "?" takes
    // a double-byte character whole.
    const std::vector<std::size_t> p = characterStarts(pattern);
    const std::vector<std::size_t> n = characterStarts(name);
    const std::size_t pCount = p.size() - 1;
    const std::size_t nCount = n.size() - 1;
    std::size_t pi = 0;
    std::size_t ni = 0;
    // The last "*" seen and the name position it was tried at: on a mismatch
    // it takes one more character (linear backtracking, no recursion).
    std::size_t starAt = pCount;
    std::size_t starName = 0;
    while (ni < nCount) {
        if (pi < pCount) {
            const std::string_view pc = character(pattern, p, pi);
            if (pc == "*") {
                starAt = pi++;
                starName = ni;
                continue;
            }
            if (pc == "?" || pc == character(name, n, ni)) {
                ++pi;
                ++ni;
                continue;
            }
        }
        if (starAt == pCount) return false;
        pi = starAt + 1;
        ni = ++starName;
    }
    while (pi < pCount && character(pattern, p, pi) == "*") ++pi;
    return pi == pCount;
}

} // namespace wexftp::net
