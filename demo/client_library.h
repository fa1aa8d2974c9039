// libWexFTPClient loaded at run time, with its exports looked up by name.
#pragma once

#include "WexFTPClient.h"

#include <optional>
#include <string>
#include <vector>

namespace wexftp::demo {

struct ClientExports {
    decltype(&dllFTPClientSetGFunction) setGFunction = nullptr;
    decltype(&dllFTPClientSetData) setData = nullptr;
    decltype(&dllFTPClientGetData) getData = nullptr;
    decltype(&dllFTPClientShowDlg) showDlg = nullptr;
    decltype(&dllFTPClientGetPrintLetters) getPrintLetters = nullptr;
    decltype(&dllFTPClientReleasePrintLetters) releasePrintLetters = nullptr;
    decltype(&dllFTPClientGetDetailLetters) getDetailLetters = nullptr;
    decltype(&dllFTPClientReleaseDetailLetters) releaseDetailLetters = nullptr;
};

class ClientLibrary {
public:
    // dlopen's the library at path; error holds the loader's message.
    static std::optional<ClientLibrary> open(const std::string& path, std::string& error);

    const std::string& path() const { return path_; }
    const ClientExports& exports() const { return exports_; }

private:
    std::string path_;
    ClientExports exports_;
};

// Where the library is looked for without --library: beside this program,
// then where the build put it.
std::vector<std::string> defaultLibraryPaths();

} // namespace wexftp::demo
