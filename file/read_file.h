// Reading a regular file whole, as the settings file reader needs it: a named
// pipe or a device is refused without waiting on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace wexftp {

enum class ReadFileResult {
    Ok,
    // Cannot be opened, or not a regular file.
    OpenFailed,
    // Longer than the most the caller takes; nothing was read.
    TooLarge,
    // Reading failed or the file shrank while being read.
    ReadFailed,
};

// bytes holds the whole file when the result is Ok.
ReadFileResult readRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                               std::vector<std::uint8_t>& bytes);

} // namespace wexftp
