#include "text/code_page_conversion.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

#include <windows.h>

namespace wexftp::codepage {

namespace {

struct NamedCodePage {
    std::string_view name;
    UINT id;
};

// The iconv names the library and its callers use, with their Windows numbers.
constexpr NamedCodePage kNames[] = {
    {"GBK", 936},       {"GB2312", 936},    {"CP936", 936},         {"BIG5", 950},    {"CP950", 950},
    {"SHIFT_JIS", 932}, {"SJIS", 932},      {"CP932", 932},         {"EUC-KR", 949},  {"CP949", 949},
    {"UHC", 949},       {"UTF-8", CP_UTF8}, {"WINDOWS-1252", 1252}, {"CP1252", 1252},
};

std::optional<UINT> codePageId(const std::string& name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    for (const NamedCodePage& n : kNames)
        if (upper == n.name) return n.id;
    // "CPnnn" and "WINDOWS-nnn" for the others.
    std::string_view digits = upper;
    for (const std::string_view prefix : {std::string_view("CP"), std::string_view("WINDOWS-")})
        if (digits.starts_with(prefix)) digits.remove_prefix(prefix.size());
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto id = static_cast<UINT>(std::strtoul(std::string(digits).c_str(), nullptr, 10));
    if (!IsValidCodePage(id)) return std::nullopt;
    return id;
}

// Bytes of the character that starts text: a lead byte takes the next byte.
std::size_t charBytes(UINT cp, std::string_view text)
{
    if (cp == CP_UTF8 || text.size() < 2) return 1;
    return IsDBCSLeadByteEx(cp, static_cast<BYTE>(text[0])) ? 2 : 1;
}

// Converts bytes that all convert; false when one of them does not.
bool decodeStrict(UINT cp, std::string_view text, std::u16string& out)
{
    if (text.empty()) return true;
    const int n =
        MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) return false;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n));
    return MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                               reinterpret_cast<wchar_t*>(out.data() + at), n) == n;
}

// Code page bytes to UTF-16; a byte that starts no character becomes '?' and
// the next character starts after it, as iconv goes on.
std::u16string decode(UINT cp, std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    if (decodeStrict(cp, text, out)) return out;
    out.clear();
    while (!text.empty()) {
        const std::size_t len = charBytes(cp, text);
        if (!decodeStrict(cp, text.substr(0, len), out)) {
            out += u'?';
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(len);
    }
    return out;
}

// UTF-16 to code page bytes; a unit or pair without a counterpart becomes '?'
// (no nearest-looking character: a text must not change its meaning).
std::string encode(UINT cp, std::u16string_view text)
{
    std::string out;
    if (text.empty()) return out;
    const DWORD flags = cp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* fallback = cp == CP_UTF8 ? nullptr : "?";
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int n =
        WideCharToMultiByte(cp, flags, wide, static_cast<int>(text.size()), nullptr, 0, fallback, nullptr);
    if (n <= 0) return out;
    out.resize(static_cast<std::size_t>(n));
    const int written =
        WideCharToMultiByte(cp, flags, wide, static_cast<int>(text.size()), out.data(), n, fallback, nullptr);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// UTF-8 to UTF-16; a byte that starts no character becomes '?' with the
// continuation bytes that follow it, as iconv goes on.
std::u16string decodeUtf8(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t len = b < 0x80                 ? 1
                          : b >= 0xC2 && b <= 0xDF ? 2
                          : b >= 0xE0 && b <= 0xEF ? 3
                          : b >= 0xF0 && b <= 0xF4 ? 4
                                                   : 0;
        char32_t c = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
        bool ok = len != 0 && i + len <= utf8.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto t = static_cast<unsigned char>(utf8[i + k]);
            ok = isContinuation(t);
            c = (c << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        ok = ok && !(len == 3 && c < 0x800) && !(len == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
             !(c >= 0xD800 && c <= 0xDFFF);
        if (!ok) {
            out += u'?';
            ++i;
            while (i < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[i]))) ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

// UTF-16 with its lone surrogates as '?', as iconv takes them.
std::u16string withoutLoneSurrogates(std::u16string_view text)
{
    std::u16string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char16_t c = out[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        if (high || low) out[i] = u'?';
    }
    return out;
}

} // namespace

std::string toUtf8(std::string_view text, const std::string& name)
{
    const auto cp = codePageId(name);
    if (!cp) return {};
    return encode(CP_UTF8, decode(*cp, text));
}

std::string fromUtf8(std::string_view utf8, const std::string& name)
{
    const auto cp = codePageId(name);
    if (!cp) return {};
    return encode(*cp, decodeUtf8(utf8));
}

std::u16string toUtf16(std::string_view text, const std::string& name)
{
    const auto cp = codePageId(name);
    if (!cp) return {};
    return decode(*cp, text);
}

std::string fromUtf16(std::u16string_view utf16, const std::string& name)
{
    const auto cp = codePageId(name);
    if (!cp) return {};
    return encode(*cp, withoutLoneSurrogates(utf16));
}

} // namespace wexftp::codepage
