#include "demo/project_bytes.h"

#include "file/posix/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::demo {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

} // namespace

std::optional<ProjectBytes> readProjectBytes(const std::string& path, std::size_t maxSize, std::string& error)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        error = systemError(path + ": cannot open");
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = systemError(path + ": cannot read");
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxSize) {
        error = path + ": too large to be a project file";
        return std::nullopt;
    }
    // Read straight into a buffer of the file's size, one byte more to see a
    // file that grew since; grown further should it still not end. Not zero
    // filled first: only the bytes read are ever looked at.
    std::size_t room = static_cast<std::size_t>(st.st_size) + 1;
    auto buffer = std::make_unique_for_overwrite<char[]>(room);
    std::size_t filled = 0;
    for (;;) {
        if (filled == room) {
            room = std::min(maxSize + 1, 2 * room);
            auto bigger = std::make_unique_for_overwrite<char[]>(room);
            std::memcpy(bigger.get(), buffer.get(), filled);
            buffer = std::move(bigger);
        }
        const ssize_t n = ::read(fd.get(), buffer.get() + filled, room - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = systemError(path + ": cannot read");
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
        if (filled > maxSize) {
            error = path + ": too large to be a project file";
            return std::nullopt;
        }
    }
    return ProjectBytes{std::move(buffer), filled};
}

} // namespace wexftp::demo
