// Runs the built wexftp-settings program and collects what it says, and makes
// the settings files it works on.
#pragma once

#include "WexFTPClient.h"
#include "common/scratch_dir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wexftp::tools::test {

struct ToolRun {
    int status = -1; // exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

ToolRun runSettingsTool(const std::vector<std::string>& args, const std::string& input = {});

using wexftp::test::ScratchDir;

std::vector<std::uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void writeText(const std::string& path, const std::string& text);
// A settings file as the settings window writes it.
std::vector<std::uint8_t> settingsFileOf(const FtpClientUnitParam& rec);
void writeSettingsFile(const std::string& path, const FtpClientUnitParam& rec);

inline bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A unit with two servers (one by host name), transfers of every kind and a
// log/trace entry, texts in GBK: every check passes.
FtpClientUnitParam sampleRecord();

} // namespace wexftp::tools::test
