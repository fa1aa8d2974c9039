/*
 * Joins file and problem into one message and throws it.
 */
#include "tools/tool_error.h"

namespace wexftp::tools {

void fail(const std::string& file, const std::string& problem) { throw ToolError(file + ": " + problem); }

} // namespace wexftp::tools
