/*
 * Loads the client library and resolves its exports by name into a table of typed function
 * pointers. A name the library lacks leaves its pointer null instead of failing the load, so a
 * caller must test a pointer before calling through it. The default paths are built separately, in
 * the order in which they should be tried.
 */
#include "demo/client_library.h"

#include "demo/library_loader.h"

namespace wexftp::demo {

namespace {

// Fn is deduced from the field, so the cast follows the field's declared type; nothing compares it
// with the export's real signature.
template <class Fn> void lookUp(void* handle, const char* name, Fn& fn)
{
    fn = reinterpret_cast<Fn>(findExport(handle, name));
}

} // namespace

std::optional<ClientLibrary> ClientLibrary::open(const std::string& path, std::string& error)
{
    // The handle is never closed: the library keeps its application object
    // (and with it the UI toolkit) until the process ends.
    void* handle = loadSharedLibrary(path, error);
    if (!handle) return std::nullopt;
    ClientLibrary lib;
    lib.path_ = path;
    ClientExports& e = lib.exports_;
    lookUp(handle, "dllFTPClientSetGFunction", e.setGFunction);
    lookUp(handle, "dllFTPClientSetData", e.setData);
    lookUp(handle, "dllFTPClientGetData", e.getData);
    lookUp(handle, "dllFTPClientShowDlg", e.showDlg);
    lookUp(handle, "dllFTPClientGetPrintLetters", e.getPrintLetters);
    lookUp(handle, "dllFTPClientReleasePrintLetters", e.releasePrintLetters);
    lookUp(handle, "dllFTPClientGetDetailLetters", e.getDetailLetters);
    lookUp(handle, "dllFTPClientReleaseDetailLetters", e.releaseDetailLetters);
    return lib;
}

std::vector<std::string> defaultLibraryPaths()
{
    std::vector<std::string> paths;
    if (std::string beside = libraryBesideProgram(); !beside.empty()) paths.push_back(std::move(beside));
#ifdef WEXFTP_DEMO_LIBRARY_PATH
    paths.emplace_back(WEXFTP_DEMO_LIBRARY_PATH);
#endif
    return paths;
}

} // namespace wexftp::demo
