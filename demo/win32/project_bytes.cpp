#include "demo/project_bytes.h"

#include "file/win32/win32_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace wexftp::demo {

namespace {

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(win32::errnoOfLastError());
}

} // namespace

std::optional<ProjectBytes> readProjectBytes(const std::string& path, std::size_t maxSize, std::string& error)
{
    const std::filesystem::path file(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = path + ": not a regular file";
        return std::nullopt;
    }
    const win32::FileHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        error = systemError(path + ": cannot open");
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
        error = path + ": not a regular file";
        return std::nullopt;
    }
    if (!GetFileSizeEx(handle.get(), &size)) {
        error = systemError(path + ": cannot read");
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > maxSize) {
        error = path + ": too large to be a project file";
        return std::nullopt;
    }
    ProjectBytes bytes{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size.QuadPart)),
                       static_cast<std::size_t>(size.QuadPart)};
    std::size_t filled = 0;
    while (filled < bytes.size) {
        DWORD n = 0;
        if (!ReadFile(handle.get(), bytes.data.get() + filled, static_cast<DWORD>(bytes.size - filled), &n,
                      nullptr)) {
            error = systemError(path + ": cannot read");
            return std::nullopt;
        }
        if (n == 0) break; // shrank since: the bytes there are the file
        filled += n;
    }
    bytes.size = filled;
    return bytes;
}

} // namespace wexftp::demo
