#include "common/scratch_dir.h"

#include <random>
#include <stdexcept>

namespace wexftp::test {

ScratchDir::ScratchDir()
{
    // A random name made anew until one is free: creating the folder is what
    // claims it, so it is unique even when test programs run side by side.
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "wexftp-test-";
        for (int i = 0; i < 10; ++i) name += kDigits[random() % (sizeof kDigits - 1)];
        std::error_code ec;
        if (std::filesystem::create_directory(base / name, ec)) {
            std::filesystem::permissions(base / name, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ec);
            root_ = base / name;
            return;
        }
        if (ec) break;
    }
    throw std::runtime_error("cannot make a scratch folder in " + base.string());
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
