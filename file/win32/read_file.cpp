#include "file/read_file.h"

#include "file/win32/win32_file.h"

#include <cerrno>

namespace wexftp {

ReadFileResult readRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                               std::vector<std::uint8_t>& bytes)
{
    // A folder does not open without backup semantics; a pipe or a device is
    // refused by its type before anything is read.
    win32::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        errno = win32::errnoOfLastError();
        return ReadFileResult::OpenFailed;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size))
        return ReadFileResult::OpenFailed;
    if (static_cast<std::uint64_t>(size.QuadPart) > maxSize) return ReadFileResult::TooLarge;
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        const auto want = static_cast<DWORD>(bytes.size() - done);
        if (!ReadFile(file.get(), bytes.data() + done, want, &n, nullptr) || n == 0) {
            errno = win32::errnoOfLastError();
            return ReadFileResult::ReadFailed;
        }
        done += n;
    }
    return ReadFileResult::Ok;
}

} // namespace wexftp
