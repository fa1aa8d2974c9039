#include "file/replace_file.h"

#include "file/file_descriptor.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp {

namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path followLinks(fs::path p)
{
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        fs::path link = fs::read_symlink(p, ec);
        if (ec) break;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return p;
}

std::string uniqueSuffix()
{
    static std::atomic<unsigned> counter{0};
    const auto ticks =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%ld.%llx.%u.tmp", static_cast<long>(::getpid()), ticks, counter++);
    return buf;
}

// Creates a new, empty file beside target; returns its descriptor and path.
FileDescriptor createBeside(const fs::path& target, fs::path& created)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = "." + target.filename().string();
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = folder / (stem + uniqueSuffix());
        FileDescriptor fd(::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid() || errno != EEXIST) return fd;
    }
    return FileDescriptor(-1);
}

ReplaceResult refused(int why)
{
    errno = why;
    return ReplaceResult::OpenFailed;
}

} // namespace

ReplaceResult replaceFile(const fs::path& requested, std::span<const std::uint8_t> bytes)
{
    const fs::path target = followLinks(requested);
    if (target.filename().empty()) return refused(EISDIR);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Refuse what opening the target itself for writing would refuse.
    if (exists && !S_ISREG(old.st_mode)) return refused(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (exists && ::access(target.c_str(), W_OK) != 0) return refused(errno);

    fs::path temp;
    FileDescriptor fd = createBeside(target, temp);
    if (!fd.valid()) return ReplaceResult::OpenFailed;
    if (exists) {
        // Best effort: a user who may not give the file away keeps owning it.
        [[maybe_unused]] const int owned = ::fchown(fd.get(), old.st_uid, old.st_gid);
        ::fchmod(fd.get(), old.st_mode & 07777);
    }

    bool done = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    int why = errno;
    if (!fd.close() && done) {
        done = false;
        why = errno;
    }
    if (done && ::rename(temp.c_str(), target.c_str()) != 0) {
        done = false;
        why = errno;
    }
    if (done) return ReplaceResult::Ok;
    ::unlink(temp.c_str());
    errno = why;
    return ReplaceResult::WriteFailed;
}

} // namespace wexftp
