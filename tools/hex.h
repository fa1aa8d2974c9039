// Byte runs as lower-case hex text, for the parts of a record that are not plain fields.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp::tools {

std::string toHex(std::span<const std::uint8_t> bytes);
std::string toHex(std::span<const char> bytes);
// Two hex digits per byte, either case, nothing else; nothing for any other text.
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text);

} // namespace wexftp::tools
