// The platform's steps of a safe replace: finding the file a path names,
// making the new file beside it, writing and flushing it, and putting it in
// the target's place. replace_file.cpp puts them in order; each platform
// folder implements them. A step that fails says why in errno.
#pragma once

#include "file/replace_file.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>

namespace wexftp::replace_steps {

// The file a save replaces, symbolic links followed.
struct Target {
    std::filesystem::path path;
    bool exists = false;
    // Of an existing target, in the platform's terms: the POSIX mode, owner
    // and group, or the Win32 file attributes.
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t attributes = 0;
};

// Follows links from requested to the file they name: Ok also for a file that
// is not there yet, BrokenLink for a link in a loop or to no file.
ReplaceResult resolve(const std::filesystem::path& requested, Target& target);

// 0 when an existing target may be opened for writing, else the errno that
// opening it would give (a folder, a device, a write-protected file).
int writeRefusal(const Target& target);

// The target's folder and file name, UTF-8.
struct Place {
    std::string folder;
    std::string name;
};
Place placeOf(const Target& target);

// The new file beside the target, open for writing until closed.
class NewFile {
public:
    // Created empty in place.folder under a temporary name made from
    // place.name, readable and writable by its owner only.
    static NewFile createBeside(const Place& place);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    NewFile(NewFile&& other) noexcept
        : handle_(std::exchange(other.handle_, kNone)), path_(std::move(other.path_))
    {
    }
    NewFile& operator=(NewFile&&) = delete;
    ~NewFile();

    bool valid() const { return handle_ != kNone; }
    // UTF-8, as the temp file watch is told it.
    const std::string& path() const { return path_; }
    // What an existing target's users rely on passes to the new file where
    // the platform does not carry it over in putInPlace: mode, owner, group.
    void takeOver(const Target& old);
    bool write(std::span<const std::uint8_t> bytes);
    // To the disk, so that a crash after putInPlace never finds a broken file.
    bool flush();
    // Closes now; false when the close reports a deferred write error.
    bool close();

private:
    // A descriptor or a HANDLE; both platforms' "none" is -1.
    static constexpr std::intptr_t kNone = -1;
    NewFile(std::intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}

    std::intptr_t handle_;
    std::string path_;
};

// The written and closed file takes the target's place.
bool putInPlace(const NewFile& file, const Target& target);
// The new file removed after a failure.
void removeNewFile(const NewFile& file);

} // namespace wexftp::replace_steps
