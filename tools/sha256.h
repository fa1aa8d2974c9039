// SHA-256 of a byte run, for telling whether a file is still the one a command read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace wexftp::tools {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::span<const std::uint8_t> bytes);
// The digest as 64 lower-case hex digits.
std::string sha256Hex(std::span<const std::uint8_t> bytes);

} // namespace wexftp::tools
