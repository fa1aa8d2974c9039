// A settings file as the tool holds it: the record plus the bytes in front of
// it, kept as read so that export and import reproduce a file byte for byte.
#pragma once

#include "WexFTPClient.h"
#include "file/settings_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace wexftp::tools {

// File head (16 bytes) and data head (42 bytes).
using FileHeads = std::array<std::uint8_t, kSettingsFileRecordOffset>;

struct SettingsImage {
    FileHeads heads{};
    FtpClientUnitParam record{};
};

// The heads as the writer writes them, around the default record.
SettingsImage defaultImage();
SettingsFileBytes fileBytes(const SettingsImage& image);

// Throws ToolError naming the file: unreadable, wrong size, not a settings file.
SettingsImage loadSettings(const std::string& path);
// Replaces path in one step; on failure (ToolError) the old file is untouched.
void saveSettings(const std::string& path, const SettingsImage& image);

} // namespace wexftp::tools
