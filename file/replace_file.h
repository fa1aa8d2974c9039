// Writing a whole file so that a failure never destroys what was there: the
// bytes go to a new file beside the target, are flushed to the disk, and only
// then take the target's place. The folder itself is not flushed: a crash
// right after the rename may bring back the old file, but never a broken one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace wexftp {

enum class ReplaceResult {
    Ok,
    // Nothing was written: the folder takes no new file, or the target is not
    // a regular file (a directory, a device) or is write-protected.
    OpenFailed,
    // Writing, flushing or renaming failed; the target is as it was.
    WriteFailed,
};

// A symbolic link as target is followed: the file it names is replaced and the
// link stays. An existing target's permission bits (and owner, where allowed)
// carry over to the new file. On failure errno says why.
ReplaceResult replaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace wexftp
