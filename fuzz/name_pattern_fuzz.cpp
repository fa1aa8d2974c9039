// The transfer check's reading of a listing and its match of a GET source's
// name part: names without line ends, a pattern without wildcards matching
// only itself, "*" matching every name, and no input that takes long.
// Input: one byte n, then n bytes of pattern, then a listing.
#include "net/listing_names.h"
#include "net/name_pattern.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace wexftp::net;

void check(bool ok)
{
    if (!ok) __builtin_trap();
}

void checkNames(const std::vector<std::string>& names, std::string_view pattern)
{
    for (const std::string& name : names) {
        check(!name.empty() && name.find_first_of("\r\n") == std::string::npos);
        check(matchesNamePattern("*", name));
        check(matchesNamePattern(name, name) || hasWildcard(name));
        if (!hasWildcard(pattern)) check(matchesNamePattern(pattern, name) == (pattern == name));
        (void)matchesNamePattern(pattern, name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view pattern = input.substr(0, std::min<std::size_t>(data[0], input.size()));
    const std::string_view listing = input.substr(pattern.size());
    checkNames(mlsdFileNames(listing), pattern);
    checkNames(nlstNames(listing), pattern);
    check(matchesNamePattern(pattern, pattern) || hasWildcard(pattern));
    return 0;
}
