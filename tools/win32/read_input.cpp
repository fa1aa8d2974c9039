/*
 * Opens a path, or standard input for "-", and reads it up to one byte past a cap.
 * readFileCapped() gets its handle from openInput(), which also reports whether the source is a
 * disk file; that flag later decides if the system can be asked for the size. Failures leave
 * through fail(), directly or by way of failSystem(), and do not return.
 */
#include "tools/file_io.h"

#include "file/win32/win32_file.h"
#include "tools/tool_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace wexftp::tools {
namespace {

[[noreturn]] void failSystem(const std::string& shown, const std::string& what)
{
    // Takes the thread's last Win32 error, so it must run before another call replaces that.
    errno = win32::errnoOfLastError();
    fail(shown, what + ": " + std::strerror(errno));
}

// A pipe or standard input is read to its end; a device (NUL, CON, a port) is
// refused before it can block, as on other systems.
win32::FileHandle openInput(const std::string& path, const std::string& shown, bool& regular)
{
    if (path == "-") {
        HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
        HANDLE own = INVALID_HANDLE_VALUE;
        // The duplicate can be closed without closing the process's own standard input.
        if (in == nullptr || in == INVALID_HANDLE_VALUE ||
            !DuplicateHandle(GetCurrentProcess(), in, GetCurrentProcess(), &own, 0, FALSE,
                             DUPLICATE_SAME_ACCESS))
            failSystem(shown, "cannot open");
        regular = GetFileType(own) == FILE_TYPE_DISK;
        return win32::FileHandle(own);
    }
    const std::filesystem::path file = pathOf(path);
    // CreateFileW would refuse a directory with a mere access error, so it is told apart first.
    // Unreadable attributes are left for the open to report.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        fail(shown, "is a directory, not a file");
    win32::FileHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) failSystem(shown, "cannot open");
    const DWORD type = GetFileType(handle.get());
    if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) fail(shown, "not a regular file");
    regular = type == FILE_TYPE_DISK;
    return handle;
}

} // namespace

FileContents readFileCapped(const std::string& path, std::size_t maxSize)
{
    const std::string shown = shownName(path);
    bool regular = false;
    const win32::FileHandle handle = openInput(path, shown, regular);

    FileContents out;
    std::uint8_t chunk[16384];
    // One byte beyond the cap shows that there is more: with maxSize 10 and 16 bytes of input, 11
    // are kept and the loop ends.
    while (out.bytes.size() <= maxSize) {
        DWORD n = 0;
        if (!ReadFile(handle.get(), chunk, sizeof chunk, &n, nullptr)) {
            // The writer of a pipe closing is its end, not an error.
            if (GetLastError() == ERROR_BROKEN_PIPE) break;
            failSystem(shown, "cannot read");
        }
        if (n == 0) break;
        const std::size_t keep = std::min(static_cast<std::size_t>(n), maxSize + 1 - out.bytes.size());
        out.bytes.insert(out.bytes.end(), chunk, chunk + keep);
    }
    LARGE_INTEGER size{};
    out.size = regular && GetFileSizeEx(handle.get(), &size) ? static_cast<std::uint64_t>(size.QuadPart)
                                                             : out.bytes.size();
    if (out.size < out.bytes.size()) out.size = out.bytes.size(); // grew while being read
    // A pipe that filled maxSize + 1 bytes may hold more, so its size is then only a lower bound.
    out.sizeKnown = regular || out.bytes.size() <= maxSize;
    return out;
}

} // namespace wexftp::tools
