// The system's loader of shared libraries, as the reference host uses it: one
// implementation per platform (dlopen; LoadLibraryW).
#pragma once

#include <string>

namespace wexftp::demo {

// Loads the library at path and never unloads it (it keeps its application
// object until the process ends); nothing, with the loader's message, when it fails.
void* loadSharedLibrary(const std::string& path, std::string& error);
// The address of the export called name, or nothing.
void* findExport(void* library, const char* name);
// Where a library built beside this program lies: its folder and the file name.
std::string libraryBesideProgram();

} // namespace wexftp::demo
