#include "file/temp_file_system.h"

#include "file/temp_files.h"

#include <atomic>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp {

namespace {

// getpid() is a system call on every save otherwise; a forked child learns its own.
std::atomic<long> cachedPid{0};

struct CloseDir {
    void operator()(DIR* d) const { ::closedir(d); }
};

} // namespace

long ownProcessId()
{
    long pid = cachedPid.load(std::memory_order_relaxed);
    if (pid == 0) {
        static const bool registered = [] {
            ::pthread_atfork(nullptr, nullptr, [] { cachedPid.store(0, std::memory_order_relaxed); });
            return true;
        }();
        (void)registered;
        pid = static_cast<long>(::getpid());
        cachedPid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

void removeStaleTempFilesIn(const std::string& folder)
{
    const std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) return;
    const int dirFd = ::dirfd(dir.get());
    const long self = ownProcessId();
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir.get())) {
        const long writer = tempFileWriter(entry->d_name);
        if (writer == 0 || writer == self) continue;
        // A writer that still runs, or one this user may not signal, keeps its file.
        if (::kill(static_cast<pid_t>(writer), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != user) continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
}

} // namespace wexftp
