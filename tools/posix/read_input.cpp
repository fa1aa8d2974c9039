#include "tools/file_io.h"

#include "file/posix/file_descriptor.h"
#include "tools/tool_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::tools {
namespace {

[[noreturn]] void failSystem(const std::string& shown, const std::string& what)
{
    fail(shown, what + ": " + std::strerror(errno));
}

// A named pipe is opened as cat opens it, waiting for its writer; anything else
// without waiting, so that a device is refused before it can block.
FileDescriptor openInput(const std::string& path, const std::string& shown, struct stat& st)
{
    const bool stream = path == "-";
    const bool pipe = !stream && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (pipe ? 0 : O_NONBLOCK);
    FileDescriptor fd(stream ? ::dup(STDIN_FILENO) : ::open(path.c_str(), flags));
    if (!fd.valid()) failSystem(shown, "cannot open");
    if (::fstat(fd.get(), &st) != 0) failSystem(shown, "cannot read");
    if (stream) return fd;
    if (S_ISDIR(st.st_mode)) fail(shown, "is a directory, not a file");
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) fail(shown, "not a regular file");
    // Became a pipe after the look: read it blocking all the same.
    if (!pipe && S_ISFIFO(st.st_mode)) ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

FileContents readFileCapped(const std::string& path, std::size_t maxSize)
{
    const std::string shown = shownName(path);
    struct stat st {};
    const FileDescriptor fd = openInput(path, shown, st);

    FileContents out;
    std::uint8_t chunk[16384];
    while (out.bytes.size() <= maxSize) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failSystem(shown, "cannot read");
        if (n == 0) break;
        const std::size_t keep = std::min(static_cast<std::size_t>(n), maxSize + 1 - out.bytes.size());
        out.bytes.insert(out.bytes.end(), chunk, chunk + keep);
    }
    const bool regular = S_ISREG(st.st_mode);
    out.size = regular ? static_cast<std::uint64_t>(st.st_size) : out.bytes.size();
    if (out.size < out.bytes.size()) out.size = out.bytes.size(); // grew while being read
    out.sizeKnown = regular || out.bytes.size() <= maxSize;
    return out;
}

} // namespace wexftp::tools
