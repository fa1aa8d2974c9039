// Rules of the address, user ID and password cells of the server table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "WexFTPClient.h"
#include "rules/message.h"

namespace wexftp::rules {

// The 32-bit value when the text is an IPv4 address in dotted form, else nothing.
std::optional<std::uint32_t> ipAddressValue(std::string_view text);
bool isIpAddressForm(std::string_view text);

// Each returns the message of its refusal, or nothing when the text is accepted
// unchanged. Any text that is not an IP address, empty included, is accepted
// as a host name.
std::optional<Message> checkAddress(std::string_view text);
std::optional<Message> checkUserId(std::string_view text);
std::optional<Message> checkPassword(std::string_view text);

// The unit uses the FTP client function and names a server by host name.
bool usesHostName(const FtpClientUnitParam& rec);

} // namespace wexftp::rules
