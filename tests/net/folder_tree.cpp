/*
 * Creates the listed folders and one-byte files below a test's home folder.
 */
#include "net/folder_tree.h"

#include <fstream>

namespace wexftp::net::test {

void makeTree(const std::filesystem::path& home, std::initializer_list<std::string_view> paths)
{
    for (const std::string_view p : paths) {
        // The leading slash is removed because joining an absolute path would replace home instead
        // of extending it.
        const std::filesystem::path path = home / std::filesystem::path(p).relative_path();
        if (p.ends_with('/')) {
            std::filesystem::create_directories(path);
            continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "x";
    }
}

} // namespace wexftp::net::test
