#include "tools/file_io.h"

#include "file/replace_file.h"
#include "tools/tool_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::tools {
namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string shownName(const std::string& path) { return path == "-" ? "(standard input)" : path; }

FileContents readFileCapped(const std::string& path, std::size_t maxSize)
{
    const std::string shown = shownName(path);
    Fd fd(path == "-" ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) fail(shown, std::string("cannot open: ") + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fail(shown, std::string("cannot read: ") + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) fail(shown, "is a directory, not a file");

    FileContents out;
    std::uint8_t chunk[16384];
    while (out.bytes.size() <= maxSize) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(shown, std::string("cannot read: ") + std::strerror(errno));
        if (n == 0) break;
        const std::size_t keep =
            std::min<std::size_t>(static_cast<std::size_t>(n), maxSize + 1 - out.bytes.size());
        out.bytes.insert(out.bytes.end(), chunk, chunk + keep);
    }
    out.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : out.bytes.size();
    if (out.size < out.bytes.size()) out.size = out.bytes.size(); // grew while being read
    return out;
}

void writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    switch (replaceFile(path, bytes)) {
    case ReplaceResult::Ok:
        return;
    case ReplaceResult::OpenFailed:
        fail(path, "cannot write: the folder takes no new file, or the file is not a writable regular file");
    case ReplaceResult::WriteFailed:
        fail(path, "writing failed; the file was left as it was");
    }
}

} // namespace wexftp::tools
