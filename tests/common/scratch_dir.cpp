/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "common/scratch_dir.h"

#include <stdexcept>
#include <stdlib.h>

namespace wexftp::test {

ScratchDir::ScratchDir()
{
    // mkdtemp: unique even when test programs run side by side.
    std::string pattern = (std::filesystem::temp_directory_path() / "wexftp-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
    root_ = pattern;
}

ScratchDir::~ScratchDir()
{
    // The error code overloads report failures without throwing, which a destructor must not do.
    // Owner rights come back first so that the folder can be listed and emptied.
    std::error_code ec;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(root_, ec);
}

} // namespace wexftp::test
