#include "text/code_page_conversion.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <vector>

namespace wexftp::codepage {

namespace {

struct IconvCloser {
    void operator()(void* h) const { iconv_close(static_cast<iconv_t>(h)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle openIconv(const std::string& to, const std::string& from)
{
    iconv_t h = iconv_open(to.c_str(), from.c_str());
    if (h == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return IconvHandle(h);
}

// Converts bytes from one encoding to another; an input sequence that cannot
// be converted is replaced by `replacement` (in the target encoding) and skipped
// one unit at a time: unitSize bytes, or one UTF-8 character when unitSize is 0.
std::string convert(std::string_view in, const std::string& to, const std::string& from,
                    std::string_view replacement, std::size_t unitSize)
{
    std::string out;
    IconvHandle h = openIconv(to, from);
    if (!h) return out;
    auto* cd = static_cast<iconv_t>(h.get());
    std::vector<char> inBuf(in.begin(), in.end());
    char* inPtr = inBuf.data();
    std::size_t inLeft = inBuf.size();
    char buf[1024];
    while (inLeft > 0) {
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buf, static_cast<std::size_t>(outPtr - buf));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (truncated sequence at the end): replace one unit.
            out.append(replacement);
            std::size_t unit = unitSize;
            if (unit == 0) {
                unit = 1;
                while (unit < inLeft && (static_cast<unsigned char>(inPtr[unit]) & 0xC0) == 0x80) ++unit;
            }
            const std::size_t skip = std::min(unit, inLeft);
            inPtr += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buf, static_cast<std::size_t>(outPtr - buf));
    return out;
}

} // namespace

std::string toUtf8(std::string_view text, const std::string& name)
{
    return convert(text, "UTF-8", name, "?", 1);
}

std::string fromUtf8(std::string_view utf8, const std::string& name)
{
    return convert(utf8, name, "UTF-8", "?", 0);
}

std::u16string toUtf16(std::string_view text, const std::string& name)
{
    const std::string bytes = convert(text, "UTF-16LE", name, std::string_view("?\0", 2), 1);
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

std::string fromUtf16(std::u16string_view utf16, const std::string& name)
{
    std::string bytes;
    bytes.reserve(utf16.size() * 2);
    for (char16_t c : utf16) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return convert(bytes, name, "UTF-16LE", "?", 2);
}

} // namespace wexftp::codepage
