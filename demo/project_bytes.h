// A project file's bytes, read whole by the system's calls: one implementation
// per platform.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace wexftp::demo {

struct ProjectBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// The whole file, if it is a regular file of at most maxSize bytes; otherwise
// nothing, and error says "<path>: " and why (cannot open, not a regular file,
// cannot read, too large to be a project file).
std::optional<ProjectBytes> readProjectBytes(const std::string& path, std::size_t maxSize,
                                             std::string& error);

} // namespace wexftp::demo
