// A fresh, empty folder of its own for one test, removed with everything in it
// afterwards (also when a test took its permissions away).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wexftp::test {

class ScratchDir {
public:
    ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir();

    const std::filesystem::path& root() const { return root_; }
    // A path in the folder, as text.
    std::string path(std::string_view name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

} // namespace wexftp::test
