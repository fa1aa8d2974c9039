/*
 * Loads a shared library with the dynamic linker, finds its exports by name and builds the path of
 * the client library next to the running program.
 */
#include "demo/library_loader.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace wexftp::demo {

void* loadSharedLibrary(const std::string& path, std::string& error)
{
    // RTLD_NOW resolves the library's functions here, so a missing one fails the load and not a
    // later call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading dlerror() clears it, so the text is fetched once and kept.
        const char* why = ::dlerror();
        error = why ? why : (path + ": cannot be loaded");
    }
    return handle;
}

void* findExport(void* library, const char* name) { return ::dlsym(library, name); }

std::string libraryBesideProgram()
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (self.parent_path() / "libWexFTPClient.so").string();
}

} // namespace wexftp::demo
