// The POSIX steps of a safe replace.
#include "file/replace_steps.h"

#include "file/temp_files.h"

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::replace_steps {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinkHops = 40;

int descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

void keep(Target& target, const struct stat& st)
{
    target.exists = true;
    target.mode = st.st_mode;
    target.owner = st.st_uid;
    target.group = st.st_gid;
}

} // namespace

// A link that leads in a loop or to no file is refused rather than replaced by
// a file of its own or followed into a folder nobody meant to write to.
ReplaceResult resolve(const fs::path& requested, Target& target)
{
    target.path = requested;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.path.c_str(), &st) != 0) {
            if (errno == ENOENT && hops == 0) return ReplaceResult::Ok; // a new file
            return errno == ENOENT || errno == ELOOP ? ReplaceResult::BrokenLink : ReplaceResult::OpenFailed;
        }
        if (!S_ISLNK(st.st_mode)) {
            keep(target, st);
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

// The owner's write bit answers without looking the path up again, as does
// the super-user; anyone else asks the system (groups, access lists).
int writeRefusal(const Target& target)
{
    if (!S_ISREG(target.mode)) return S_ISDIR(target.mode) ? EISDIR : EINVAL;
    const uid_t user = ::geteuid();
    if (user == 0) return 0;
    if (target.owner != user) return ::access(target.path.c_str(), W_OK) == 0 ? 0 : errno;
    return (target.mode & S_IWUSR) != 0 ? 0 : EACCES;
}

// Plain text, not path arithmetic: it is a good part of a save's own work.
Place placeOf(const Target& target)
{
    const std::string& full = target.path.native();
    const auto slash = full.rfind('/');
    if (slash == std::string::npos) return {".", full};
    return {full.substr(0, slash == 0 ? 1 : slash), full.substr(slash + 1)};
}

NewFile NewFile::createBeside(const Place& place)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string created = place.folder;
        if (!created.ends_with('/')) created += '/';
        created += tempFileName(place.name);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return NewFile(fd, std::move(created));
    }
    return NewFile(kNone, {});
}

NewFile::~NewFile()
{
    if (valid()) ::close(descriptor(handle_));
}

// Best effort: a user who may not give the file away keeps owning it.
void NewFile::takeOver(const Target& old)
{
    const int fd = descriptor(handle_);
    struct stat now {};
    if (::fstat(fd, &now) != 0) return;
    if (now.st_uid != old.owner || now.st_gid != old.group) {
        [[maybe_unused]] const int owned = ::fchown(fd, old.owner, old.group);
    }
    if ((now.st_mode & 07777) != (old.mode & 07777)) ::fchmod(fd, old.mode & 07777);
}

bool NewFile::write(std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(descriptor(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

bool NewFile::flush() { return ::fsync(descriptor(handle_)) == 0; }

bool NewFile::close() { return ::close(descriptor(std::exchange(handle_, kNone))) == 0; }

bool putInPlace(const NewFile& file, const Target& target)
{
    return ::rename(file.path().c_str(), target.path.c_str()) == 0;
}

void removeNewFile(const NewFile& file) { ::unlink(file.path().c_str()); }

} // namespace wexftp::replace_steps
