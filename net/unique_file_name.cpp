#include "net/unique_file_name.h"

#include <random>

namespace wexftp::net {

std::string uniqueFileName(std::string_view stem)
{
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string name(stem);
    for (int i = 0; i < 16; ++i) name += "0123456789abcdef"[digit(random)];
    return name + ".txt";
}

} // namespace wexftp::net
