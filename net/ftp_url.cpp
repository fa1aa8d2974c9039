#include "net/ftp_url.h"

#include "net/ipv6_address.h"

#include <algorithm>

namespace wexftp::net {
namespace {

bool isHostNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

bool isUnreserved(char c) { return isHostNameChar(c) || c == '~'; }

// What an IPv6 address may hold, an embedded IPv4 one included; inet_pton
// would stop at a NUL and take what came before it.
bool isIpv6Char(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::optional<std::string> urlHost(std::string_view address)
{
    if (address.empty()) return std::nullopt;
    if (address.find(':') != std::string_view::npos) {
        std::string_view bare = address;
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']')
            bare = bare.substr(1, bare.size() - 2);
        if (!std::all_of(bare.begin(), bare.end(), isIpv6Char)) return std::nullopt;
        if (!isIpv6Address(bare)) return std::nullopt;
        return "[" + std::string(bare) + "]";
    }
    if (!std::all_of(address.begin(), address.end(), isHostNameChar)) return std::nullopt;
    return std::string(address);
}

// Compares whole labels, ignoring case and trailing dots: "a.INVALID." is cut to "a.INVALID" and
// matches, while "notinvalid" fails because a "t" and not a dot precedes the tail.
bool isReservedInvalidName(std::string_view host)
{
    while (host.ends_with('.')) host.remove_suffix(1);
    constexpr std::string_view kDomain = "invalid";
    if (host.size() < kDomain.size()) return false;
    const std::string_view tail = host.substr(host.size() - kDomain.size());
    const bool isDomain =
        std::equal(tail.begin(), tail.end(), kDomain.begin(), [](char a, char b) { return lower(a) == b; });
    return isDomain && (host.size() == kDomain.size() || host[host.size() - kDomain.size() - 1] == '.');
}

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20
        // without this cast.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

std::string percentEncoded(std::string_view bytes)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    // Three output bytes for each input byte is the worst case.
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (isUnreserved(c)) {
            out += c;
            continue;
        }
        // Unsigned, so that both halves index kHex within 0 to 15: 0xE9 gives "%E9".
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
    }
    return out;
}

std::string directoryPath(std::string_view rootDirectory)
{
    std::string path(rootDirectory);
    if (!path.ends_with('/')) path += '/';
    return path;
}

std::string ftpUrl(std::string_view host, std::uint16_t port, std::string_view path)
{
    // The slash after the port only separates; a slash of the path itself is encoded, so "/pub/"
    // on port 21 ends in ":21/%2Fpub%2F".
    return "ftp://" + std::string(host) + ":" + std::to_string(port) + "/" + percentEncoded(path);
}

} // namespace wexftp::net
