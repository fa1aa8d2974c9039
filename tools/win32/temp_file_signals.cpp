#include "tools/temp_file_signals.h"

#include <atomic>
#include <cstring>

#include <windows.h>

namespace wexftp::tools {
namespace {

// What the console handler reads: a fixed buffer and a flag. The handler runs
// on a thread of its own, so it may convert and delete as any code may.
char tempPath[4 * MAX_PATH];
std::atomic<bool> armed{false};

// Ctrl+C, Ctrl+Break, the console closing, the session ending: the temporary
// file goes, then the default handler ends the process as it would have.
BOOL WINAPI onConsoleEvent(DWORD)
{
    if (armed.load()) {
        wchar_t wide[4 * MAX_PATH];
        if (MultiByteToWideChar(CP_UTF8, 0, tempPath, -1, wide, static_cast<int>(std::size(wide))) > 0)
            DeleteFileW(wide);
    }
    return FALSE;
}

class ConsoleCleanup final : public TempFileWatch {
public:
    ConsoleCleanup() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

    void created(const char* path) noexcept override
    {
        const std::size_t n = std::strlen(path);
        if (n >= sizeof tempPath) return;
        std::memcpy(tempPath, path, n + 1);
        armed.store(true);
    }

    void gone() noexcept override { armed.store(false); }
};

} // namespace

TempFileWatch& signalCleanup()
{
    static ConsoleCleanup cleanup;
    return cleanup;
}

// Windows has no file size limit signal.
void failWritesPastTheSizeLimit() {}

} // namespace wexftp::tools
