#include "file/read_file.h"

#include "file/posix/file_descriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp {

ReadFileResult readRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                               std::vector<std::uint8_t>& bytes)
{
    // Non-blocking so that a named pipe cannot stall the caller; it is refused
    // below like every other file that is not a regular one.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return ReadFileResult::OpenFailed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ReadFileResult::OpenFailed;
    if (static_cast<std::uint64_t>(st.st_size) > maxSize) return ReadFileResult::TooLarge;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(fd.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadFileResult::ReadFailed;
        done += static_cast<std::size_t>(n);
    }
    return ReadFileResult::Ok;
}

} // namespace wexftp
