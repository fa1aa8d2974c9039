// A settings file as JSON with readable field names: texts in UTF-8 (GBK in
// the record), enumerations by name, flags as named switches. Whatever is not
// a plain field (reserved bytes, block heads, stray flag bits, text fields
// holding more than one NUL-ended text) goes into "raw" members, written only
// when they differ from what a new record holds, so that import(export(file))
// gives the file back byte for byte.
#pragma once

#include "tools/json_fields.h"
#include "tools/settings_image.h"

namespace wexftp::tools {

inline constexpr std::string_view kJsonFormatName = "WexFTPClient settings";
inline constexpr int kJsonFormatVersion = 1;

struct JsonExportOptions {
    // Write every "raw" member, default or not (diff compares them all).
    bool allRaw = false;
};

Json settingsToJson(const SettingsImage& image, JsonExportOptions options = {});
// Throws FieldError naming the first bad field.
SettingsImage settingsFromJson(const Json& json);

} // namespace wexftp::tools
