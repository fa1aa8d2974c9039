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
    // Nothing was written: the target is a symbolic link that leads in a loop
    // (errno ELOOP) or to no file (errno ENOENT).
    BrokenLink,
    // Writing, flushing or renaming failed; the target is as it was.
    WriteFailed,
};

// Told the name of the temporary file once it exists, and told again when it
// is gone (in the target's place or removed), so that a program can remove it
// when a signal ends the process mid-save. Both calls come from the saving thread.
class TempFileWatch {
public:
    virtual void created(const char* tempPath) noexcept = 0;
    virtual void gone() noexcept = 0;

protected:
    ~TempFileWatch() = default;
};

// A symbolic link as target is followed: the file it names is replaced and the
// link stays. A new file is readable by its owner only (it holds passwords);
// an existing target's permission bits, owner and group carry over to the new
// file (owner and group where allowed). Temporary files that earlier writers
// killed mid-save left in the folder are removed (see removeStaleTempFiles).
// On failure errno says why.
ReplaceResult replaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          TempFileWatch* watch = nullptr);

} // namespace wexftp
