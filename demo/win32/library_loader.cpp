#include "demo/library_loader.h"

#include <filesystem>
#include <vector>

#include <windows.h>

namespace wexftp::demo {

void* loadSharedLibrary(const std::string& path, std::string& error)
{
    HMODULE module = LoadLibraryW(std::filesystem::path(path).c_str());
    if (!module) error = path + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(module);
}

void* findExport(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::string libraryBesideProgram()
{
    std::vector<wchar_t> self(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (n == 0) return {};
        if (n < self.size()) {
            const std::filesystem::path program(std::wstring(self.data(), n));
            return (program.parent_path() / "WexFTPClient.dll").string();
        }
        self.resize(self.size() * 2);
    }
}

} // namespace wexftp::demo
