// The file name part of a GET source as the unit reads it: "*" stands for any
// run of characters, "?" for exactly one (a double-byte character is one; a
// lead byte without a trail byte after it is one on its own).
// Matched here against names from a listing; the pattern itself is never sent.
#pragma once

#include <string_view>

namespace wexftp::net {

// Case is compared as written: a server that folds case may find more.
bool matchesNamePattern(std::string_view pattern, std::string_view name);

// Whether the pattern holds "*" or "?".
bool hasWildcard(std::string_view pattern);

} // namespace wexftp::net
