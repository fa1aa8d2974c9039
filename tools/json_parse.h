// JSON text read into a document for import. Nesting deeper than a settings
// export's is refused before anything is built (the document of a deep enough
// text exhausts the stack and the memory), a key given twice is refused, and
// every error names the file, the place and the field.
#pragma once

#include "tools/json_fields.h"

#include <cstdint>
#include <span>
#include <string>

namespace wexftp::tools {

// Exports nest four levels (servers[0].raw.reserved1); room to spare for later versions.
inline constexpr int kMaxJsonDepth = 16;

// Throws ToolError naming shownName.
Json parseJson(std::span<const std::uint8_t> text, const std::string& shownName);

} // namespace wexftp::tools
