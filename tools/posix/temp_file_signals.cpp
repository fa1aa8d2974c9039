/*
 * Removes the temporary file of an unfinished write when SIGINT, SIGTERM or SIGHUP ends the
 * program. created() stores the path and arms the handler, gone() disarms it, and the handler
 * unlinks the file if armed before the signal takes its default action.
 */
#include "tools/temp_file_signals.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace wexftp::tools {
namespace {

constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

// What the handler may read: a fixed buffer and a flag, nothing that allocates.
char tempPath[PATH_MAX];
volatile std::sig_atomic_t armed = 0;

// Only async-signal-safe calls: unlink, sigaction, raise.
void onSignal(int sig)
{
    if (armed) ::unlink(tempPath);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(sig, &fallback, nullptr);
    // Delivered once the handler returns, with the default action.
    ::raise(sig);
}

class SignalCleanup final : public TempFileWatch {
public:
    SignalCleanup()
    {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // Holds the other two signals back while one is being handled.
        for (const int sig : kSignals) sigaddset(&action.sa_mask, sig);
        // A signal that was already ignored, as under nohup, stays ignored.
        for (const int sig : kSignals) {
            struct sigaction old {};
            if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
            ::sigaction(sig, &action, nullptr);
        }
    }

    void created(const char* path) noexcept override
    {
        const std::size_t n = std::strlen(path);
        if (n >= sizeof tempPath) return;
        std::memcpy(tempPath, path, n + 1);
        // Keeps the compiler from setting the flag before the path is complete, or the handler
        // could unlink a half-copied name.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        armed = 1;
    }

    void gone() noexcept override
    {
        armed = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
};

} // namespace

TempFileWatch& signalCleanup()
{
    static SignalCleanup cleanup;
    return cleanup;
}

// A write past the file size limit then fails with EFBIG instead of killing the program.
void failWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace wexftp::tools
