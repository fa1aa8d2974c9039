// A folder tree for a test server's home, written as a list of paths: one
// ending with "/" is a folder, any other a small file (its folders made too).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace wexftp::net::test {

void makeTree(const std::filesystem::path& home, std::initializer_list<std::string_view> paths);

} // namespace wexftp::net::test
