// The one failure type of the tool: a message for the user that already names
// the file and the problem. Commands end with exit status 2 on it.
#pragma once

#include <stdexcept>
#include <string>

namespace wexftp::tools {

class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "file: problem".
[[noreturn]] void fail(const std::string& file, const std::string& problem);

} // namespace wexftp::tools
