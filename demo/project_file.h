// The sample host's project file: the FTP-capable units of a project, each
// with its name, what the host attaches to it and its 10264-byte record.
//
// Layout, numbers little-endian:
//   8 bytes   magic "WXFTPPRJ"
//   u32       format version (1)
//   u32       unit count (0 to 1024)
//   per unit, in ascending unit number order:
//     i32       unit number
//     i16       attached number
//     3 x i32   attached values
//     u16       name length in bytes (at most 1024), then the name (GBK, no NUL)
//     u16       attached text length in bytes (at most 1024), then the text
//     10264     the unit settings record, in the host's device codes
//   u32       CRC-32 (IEEE 802.3) of every byte before it
// Nothing follows the checksum.
#pragma once

#include "demo/project.h"

#include <optional>
#include <string>
#include <string_view>

namespace wexftp::demo {

inline constexpr std::string_view kProjectMagic = "WXFTPPRJ";
inline constexpr std::uint32_t kProjectVersion = 1;
inline constexpr std::uint32_t kMaxProjectUnits = 1024;
inline constexpr std::size_t kMaxProjectText = 1024;

// CRC-32 (IEEE 802.3) as the file's checksum uses it.
std::uint32_t projectChecksum(std::string_view bytes);

// The file's bytes; empty with problem set when the project cannot be
// written (names and units differ in number, a text is too long).
std::string encodeProject(const Project& project, std::string& problem);
// The project held by bytes, or nullopt with problem saying what is wrong.
std::optional<Project> decodeProject(std::string_view bytes, std::string& problem);

// Reads a project file; error names the file and the problem.
std::optional<Project> readProjectFile(const std::string& path, std::string& error);
// Writes through a temporary file beside path that replaces path only once it
// is complete, so a failed write leaves path as it was. error names the file.
bool writeProjectFile(const std::string& path, const Project& project, std::string& error);

} // namespace wexftp::demo
