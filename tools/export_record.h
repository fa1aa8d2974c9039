// What an export read, kept in its JSON ("exportedFrom": the SHA-256 of the
// settings file's bytes), so that an import over that file can tell whether
// someone has changed it since. A member of its own beside the settings: the
// settings' fields know nothing of it.
#pragma once

#include "tools/json_fields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wexftp::tools {

inline constexpr std::string_view kExportRecordKey = "exportedFrom";

struct ExportRecord {
    std::string sha256; // 64 lower-case hex digits
};

// json (an export's object) with the record of fileBytes as its last member.
Json withExportRecord(const Json& json, std::span<const std::uint8_t> fileBytes);

// Takes the record out of json, which then holds only the settings; nothing
// when json has none (written by hand) or is no object. Throws FieldError for
// a malformed record.
std::optional<ExportRecord> takeExportRecord(Json& json);

// Throws ToolError, naming both states, when output is an existing file that
// is not the file the export read and does not already hold newBytes.
void refuseStaleOutput(const std::string& output, const ExportRecord& record,
                       std::span<const std::uint8_t> newBytes);

} // namespace wexftp::tools
