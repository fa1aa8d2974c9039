// URLs of a server's directory and files, built so that nothing stored in a
// record changes what is sent: the host must be a plain host, the path is
// percent-encoded whole and texts with control characters are refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wexftp::net {

// The URL form of an address: a host name or dotted IPv4 address as it is, an
// IPv6 address in brackets (given bare or bracketed). Nothing when the address
// cannot name a host (empty, other characters, a zone index).
std::optional<std::string> urlHost(std::string_view address);

// A name in the reserved "invalid" domain, which never resolves and is
// answered without asking a name server.
bool isReservedInvalidName(std::string_view host);

// Any byte below 0x20 or 0x7F: the line end of a command among them.
bool hasControlCharacter(std::string_view text);

// Every byte but the unreserved ones as %XX.
std::string percentEncoded(std::string_view bytes);

// The root directory as a directory path: "/" for an empty one, "/" appended
// where it lacks one (else its last part would be taken for a file).
std::string directoryPath(std::string_view rootDirectory);

// "ftp://host:port/" and the path percent-encoded. The path is taken whole,
// absolute when it begins with "/", and changed to in one step.
std::string ftpUrl(std::string_view host, std::uint16_t port, std::string_view path);

} // namespace wexftp::net
