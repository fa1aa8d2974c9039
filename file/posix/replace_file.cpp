#include "file/replace_file.h"

#include "file/posix/file_descriptor.h"
#include "file/temp_files.h"

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinkHops = 40;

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

struct Target {
    fs::path path;
    bool exists = false;
    struct stat st {};
};

// Follows symbolic links to the file they name. A link that leads in a loop or
// to no file is refused rather than replaced by a file of its own or followed
// into a folder nobody meant to write to.
ReplaceResult resolve(const fs::path& requested, Target& target)
{
    target.path = requested;
    for (int hops = 0;; ++hops) {
        if (::lstat(target.path.c_str(), &target.st) != 0) {
            if (errno == ENOENT && hops == 0) return ReplaceResult::Ok; // a new file
            return errno == ENOENT || errno == ELOOP ? ReplaceResult::BrokenLink : ReplaceResult::OpenFailed;
        }
        if (!S_ISLNK(target.st.st_mode)) {
            target.exists = true;
            return ReplaceResult::Ok;
        }
        if (hops == kMaxLinkHops) {
            errno = ELOOP;
            return ReplaceResult::BrokenLink;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(target.path.c_str(), link, sizeof link);
        if (n < 0) return ReplaceResult::OpenFailed;
        if (static_cast<std::size_t>(n) == sizeof link) {
            errno = ENAMETOOLONG;
            return ReplaceResult::OpenFailed;
        }
        const fs::path next(std::string(link, static_cast<std::size_t>(n)));
        target.path = next.is_absolute() ? next : target.path.parent_path() / next;
    }
}

// Creates a new, empty file beside target, readable and writable by its owner only.
FileDescriptor createBeside(const std::string& folder, std::string_view name, std::string& created)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = folder;
        if (!created.ends_with('/')) created += '/';
        created += tempFileName(name);
        FileDescriptor fd(::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.valid() || errno != EEXIST) return fd;
    }
    return FileDescriptor(-1);
}

// Gives the new file the old one's mode, owner and group. Best effort: a user
// who may not give the file away keeps owning it.
void takeOver(int fd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0) return;
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
    }
    if ((now.st_mode & 07777) != (old.st_mode & 07777)) ::fchmod(fd, old.st_mode & 07777);
}

// Whether opening the target for writing would be allowed. The owner's write
// bit answers that without looking the path up again, as does the super-user;
// anyone else asks the system (groups, access lists).
bool mayWrite(const fs::path& path, const struct stat& st)
{
    const uid_t user = ::geteuid();
    if (user == 0) return true;
    if (st.st_uid != user) return ::access(path.c_str(), W_OK) == 0;
    if ((st.st_mode & S_IWUSR) != 0) return true;
    errno = EACCES;
    return false;
}

ReplaceResult refused(int why)
{
    errno = why;
    return ReplaceResult::OpenFailed;
}

} // namespace

ReplaceResult replaceFile(const fs::path& requested, std::span<const std::uint8_t> bytes,
                          TempFileWatch* watch)
{
    if (requested.filename().empty()) return refused(EISDIR);
    Target target;
    if (const ReplaceResult r = resolve(requested, target); r != ReplaceResult::Ok) return r;
    const struct stat& old = target.st;
    // Refuse what opening the target itself for writing would refuse.
    if (target.exists && !S_ISREG(old.st_mode)) return refused(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (target.exists && !mayWrite(target.path, old)) return refused(errno);

    // Plain text, not path arithmetic: it is a good part of a save's own work.
    const std::string& full = target.path.native();
    const auto slash = full.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : full.substr(0, slash == 0 ? 1 : slash);
    const std::string_view name = std::string_view(full).substr(slash == std::string::npos ? 0 : slash + 1);
    // Before the new file is made: stale files may be what fills the disk.
    removeStaleTempFiles(folder);
    std::string temp;
    FileDescriptor fd = createBeside(folder, name, temp);
    if (!fd.valid()) return ReplaceResult::OpenFailed;
    if (watch) watch->created(temp.c_str());
    if (target.exists) takeOver(fd.get(), old);

    bool done = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    int why = errno;
    if (!fd.close() && done) {
        done = false;
        why = errno;
    }
    if (done && ::rename(temp.c_str(), target.path.c_str()) != 0) {
        done = false;
        why = errno;
    }
    if (!done) ::unlink(temp.c_str());
    if (watch) watch->gone();
    if (done) return ReplaceResult::Ok;
    errno = why;
    return ReplaceResult::WriteFailed;
}

} // namespace wexftp
